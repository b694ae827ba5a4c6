#include "toolkit/qt/memo_widget.h"

#include "toolkit/controls/memo.h"
#include "toolkit/qt/deferred_text_layout.h"
#include "toolkit/rules/paragraph_breaks.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <string_view>
#include <utility>
#include <vector>

namespace tcm::toolkit {

MemoWidget::MemoWidget(TMemo& memo, QWidget* parent) : QPlainTextEdit(parent), memo_(memo)
{
    // The text is laid out when the box first shows, not when it is loaded.
    auto* ownDocument = new QTextDocument(this);
    layout_ = new DeferredTextLayout(ownDocument);
    ownDocument->setDocumentLayout(layout_);
    setDocument(ownDocument);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(2);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setFocusPolicy(Qt::StrongFocus);
    // Text starts right inside the border: each stored disclaimer line is
    // as wide as its box allows (180 of 181 pixels), and 65 lines of the
    // 13-pixel window font fit the article's box, 4 the disclaimer's.
    document()->setDocumentMargin(0);
    // Lines wrap at the box's width, so the text never scrolls sideways; only
    // a line's trailing blanks may reach past the right edge, unseen.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (maximum != 0)
            horizontalScrollBar()->setRange(0, 0);
    });
    hideUnfocusedSelection();
}

// The memo goes with its widget.
MemoWidget::~MemoWidget()
{
    delete &memo_;
}

TControl& MemoWidget::control()
{
    return memo_;
}

// The box shows the new text from its first line, the insertion point at the
// start and nothing selected, which is also how it first appears.
void MemoWidget::setText(const std::string& utf8)
{
    setPlainText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    setRevision_ = document()->revision();
}

bool MemoWidget::edited() const
{
    return document()->revision() != setRevision_;
}

// Every block but the last, which is the box's last display line, ends in CR LF.
std::u16string MemoWidget::editedText() const
{
    std::u16string edited;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        edited.append(reinterpret_cast<const char16_t*>(line.utf16()), static_cast<std::size_t>(line.size()));
        if (block.next().isValid())
            edited += u"\r\n";
    }
    return edited;
}

// Pasted text (Ctrl+V, Shift+Insert, the context menu, the X11 selection)
// makes no paragraph longer than Qt can lay out at once on every key press:
// a longer pasted line is broken as pastedParagraphBreaks says.
void MemoWidget::insertFromMimeData(const QMimeData* source)
{
    const QString text = source->hasText() ? source->text() : QString();
    const int start = textCursor().selectionStart();
    const int end = textCursor().selectionEnd();
    const QTextBlock last = document()->findBlock(end);
    const auto column = static_cast<std::size_t>(start - document()->findBlock(start).position());
    const auto after = static_cast<std::size_t>(last.position() + last.length() - 1 - end);
    const std::vector<std::size_t> breaks = pastedParagraphBreaks(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())),
        column, after);
    if (breaks.empty()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString shown;
    shown.reserve(text.size() + static_cast<qsizetype>(breaks.size()));
    qsizetype from = 0;
    for (const std::size_t at : breaks) {
        shown.append(QStringView(text).mid(from, static_cast<qsizetype>(at) - from)).append(u'\n');
        from = static_cast<qsizetype>(at);
    }
    shown.append(QStringView(text).mid(from));
    QMimeData broken;
    broken.setText(shown);
    QPlainTextEdit::insertFromMimeData(&broken);
}

// Tab and Shift+Tab only ever move the focus; when no other control can take
// it they do nothing, and no tab character goes into the text. Enter, with
// Shift or without, starts a new line.
void MemoWidget::keyPressEvent(QKeyEvent* event)
{
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tabKey && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
    }
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enterKey && (event->modifiers() & Qt::ShiftModifier)) {
        // Qt would insert a soft line separator, which is no line of the held text.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// A context menu opening over the box leaves it the focus in effect: the
// selection it acts on stays shown.
// The boxes take part in no drag-and-drop. A press on selected text starts a
// new selection there instead of a drag of the selected text, and nothing
// dragged from elsewhere is taken.
void MemoWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier) &&
        textCursor().hasSelection())
        setTextCursor(cursorForPosition(event->position().toPoint()));
    QPlainTextEdit::mousePressEvent(event);
}

void MemoWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void MemoWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
}

void MemoWidget::dropEvent(QDropEvent* event)
{
    event->ignore();
}

void MemoWidget::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::PopupFocusReason) {
        event->accept();
        return;
    }
    QPlainTextEdit::focusOutEvent(event);
}

// Only whole display lines show: a line that the box's bottom edge would cut
// is left blank (unless it is the top one, so a very low box still shows text).
void MemoWidget::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    const int bottom = viewport()->height();
    const QPointF offset = contentOffset();
    bool topLine = true;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QPointF blockTop = blockBoundingGeometry(block).translated(offset).topLeft();
        if (blockTop.y() >= bottom)
            return;
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).rect().translated(blockTop);
            if (line.bottom() <= 0)
                continue;  // scrolled out above
            if (std::exchange(topLine, false))
                continue;
            if (line.bottom() > bottom) {
                QPainter(viewport()).fillRect(QRectF(0, line.top(), viewport()->width(), bottom - line.top()),
                                              palette().base());
                return;
            }
        }
    }
}

void MemoWidget::showEvent(QShowEvent* event)
{
    layout_->release();
    QPlainTextEdit::showEvent(event);
}

void MemoWidget::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        hideUnfocusedSelection();
}

// A selection shows only while the box has the focus: Qt draws the selection
// of an unfocused box in the inactive highlight colours, which are made the
// box's own background and text colours.
void MemoWidget::hideUnfocusedSelection()
{
    QPalette pal = palette();
    const QBrush base = pal.brush(QPalette::Active, QPalette::Base);
    const QBrush text = pal.brush(QPalette::Active, QPalette::Text);
    if (pal.brush(QPalette::Inactive, QPalette::Highlight) == base
        && pal.brush(QPalette::Inactive, QPalette::HighlightedText) == text)
        return;
    pal.setBrush(QPalette::Inactive, QPalette::Highlight, base);
    pal.setBrush(QPalette::Inactive, QPalette::HighlightedText, text);
    setPalette(pal);
}

}  // namespace tcm::toolkit
