// The disclaimer and the article in their text boxes on the real window:
// held text, wrapping, scrolling without scroll bars, editing keys, the state
// a box shows first, the context menu, and selections only while focused.

#include "main_form_fixture.h"

#include "text/held_text.h"
#include "toolkit/controls/memo.h"
#include "toolkit/rules/exceptions.h"
#include "toolkit/rules/paragraph_breaks.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace tcm::test {
namespace {

using toolkit::TMemo;

// The stored lines of a content text file.
std::vector<std::string> contentLines(const std::string& name)
{
    std::ifstream in(std::string(TCM_CONTENT_DIR) + "/texts/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// What a box shows for held text: the text decoded, one block per line.
QString shownText(const std::string& held, const std::string& codeset)
{
    return QString::fromStdString(text::heldToUtf8(held, codeset)).replace("\r\n", "\n");
}

// Whether any pixel of the widget has the colour.
bool showsColour(QWidget* w, const QColor& colour)
{
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST_F(MainFormTest, BoxesHoldTheirTextsInTheLocaleCharacterSetWithCrLfAfterEveryLine)
{
    EXPECT_EQ(form->Memo1->heldText(),
              "For reference only, for \r\nthe misuse of personal and property \r\n"
              "damage caused shall not be \r\nresponsible, hereby declare.\r\n");
    EXPECT_EQ(form->Memo1->heldText().size(), 123u);

    const std::string& codeset = form->Memo2->codeset();
    std::string article;
    for (const std::string& line : contentLines("article.txt"))
        text::appendHeldLine(article, text::heldFromUtf8(line, codeset));
    EXPECT_EQ(form->Memo2->heldText(), article);

    // Each held line is a line of its own, and the empty last line follows.
    for (TMemo* memo : {form->Memo1, form->Memo2}) {
        EXPECT_EQ(textBox(memo)->toPlainText(), shownText(memo->heldText(), memo->codeset()));
        EXPECT_EQ(textBox(memo)->document()->lastBlock().text(), "");
    }
    EXPECT_EQ(textBox(form->Memo1)->document()->blockCount(), 5);
    EXPECT_EQ(textBox(form->Memo2)->document()->blockCount(), 92);
}

// The boxes take part in no drag-and-drop: a press on selected text starts a
// new selection, and text or files dropped from other programs are refused.
TEST_F(MainFormTest, TextBoxesNeitherDragNorTakeDrops)
{
    form->SpeedButton3Click(nullptr);
    for (TMemo* memo : {form->Memo1, form->Memo2}) {
        SCOPED_TRACE(textBox(memo)->objectName().toStdString());
        textBox(memo)->setFocus(Qt::MouseFocusReason);
        const QString before = textBox(memo)->toPlainText();
        QTextCursor selection(textBox(memo)->document());
        selection.setPosition(0);
        selection.setPosition(12, QTextCursor::KeepAnchor);
        textBox(memo)->setTextCursor(selection);
        const QPoint onSelection = textBox(memo)->cursorRect(QTextCursor(textBox(memo)->document()->findBlockByNumber(0))).center() +
                                   QPoint(20, 0);
        const QPoint below = textBox(memo)->cursorRect(QTextCursor(textBox(memo)->document()->findBlockByNumber(2))).center();
        QTest::mousePress(textBox(memo)->viewport(), Qt::LeftButton, {}, onSelection);
        // Pressed inside the selection, the old selection is gone: no drag can start.
        ASSERT_FALSE(textBox(memo)->textCursor().hasSelection());
        QTest::mouseMove(textBox(memo)->viewport(), below);
        QTest::mouseRelease(textBox(memo)->viewport(), Qt::LeftButton, {}, below);
        EXPECT_EQ(textBox(memo)->toPlainText(), before);
        EXPECT_EQ(textBox(memo)->textCursor().anchor(), textBox(memo)->cursorForPosition(onSelection).position());
        EXPECT_EQ(textBox(memo)->textCursor().position(), textBox(memo)->cursorForPosition(below).position());

        EXPECT_FALSE(textBox(memo)->acceptDrops());
        EXPECT_FALSE(textBox(memo)->viewport()->acceptDrops());
        QMimeData dropped;
        dropped.setText("dropped text");
        dropped.setUrls({QUrl::fromLocalFile("/tmp/a file.txt")});
        QDragEnterEvent enter(onSelection, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(textBox(memo)->viewport(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(QPointF(onSelection), Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(textBox(memo)->viewport(), &drop);
        EXPECT_FALSE(drop.isAccepted());
        EXPECT_EQ(textBox(memo)->toPlainText(), before);
    }
}

TEST_F(MainFormTest, EachDisclaimerLineIsOneDisplayLine)
{
    const QTextDocument* doc = textBox(form->Memo1)->document();
    ASSERT_LE(textBox(form->Memo1)->viewport()->width(), 181);
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(doc->findBlockByNumber(line).layout()->lineCount(), 1) << doc->findBlockByNumber(line).text().toStdString();
    EXPECT_EQ(QFontMetrics(textBox(form->Memo1)->font()).height(), 13);
}

TEST_F(MainFormTest, DisclaimerWrapsAtABlankWhereALineIsWiderThanTheBox)
{
    // A box narrower than "the misuse of personal and property ".
    form->Memo1->setBounds({8, 8, 120, 65});
    QCoreApplication::processEvents();
    const QTextDocument* doc = textBox(form->Memo1)->document();
    const int width = textBox(form->Memo1)->viewport()->width();
    const QTextBlock second = doc->findBlockByNumber(1);
    ASSERT_GE(second.layout()->lineCount(), 2);
    const QTextLine first = second.layout()->lineAt(0);
    EXPECT_EQ(second.text().at(first.textStart() + first.textLength() - 1), ' ');
    for (int i = 0; i < second.layout()->lineCount(); ++i)
        EXPECT_LE(second.layout()->lineAt(i).naturalTextWidth(), width);
}

// The display lines of a box from the top, as rectangles in its viewport.
std::vector<QRect> displayLines(TMemo* memo)
{
    std::vector<QRect> lines;
    for (QTextBlock b = textBox(memo)->document()->begin(); b.isValid(); b = b.next()) {
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            QTextCursor at(b);
            at.setPosition(b.position() + b.layout()->lineAt(i).textStart());
            QRect r = textBox(memo)->cursorRect(at);
            r.setLeft(0);
            lines.push_back(r);
        }
    }
    return lines;
}

TEST_F(MainFormTest, BoxesShowOnlyWholeDisplayLines)
{
    form->SpeedButton3Click(nullptr);
    const struct {
        TMemo* memo;
        int wholeLines;  // at the window's 13-pixel line height
    } boxes[] = {{form->Memo1, 4}, {form->Memo2, 65}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(textBox(box.memo)->objectName().toStdString());
        QWidget* view = textBox(box.memo)->viewport();
        QApplication::processEvents();  // lets the newly shown box lay out its text
        const std::vector<QRect> lines = displayLines(box.memo);
        const auto cut = std::ranges::find_if(lines, [view](const QRect& r) { return r.bottom() >= view->height(); });
        ASSERT_NE(cut, lines.end()) << "the text runs past the bottom";
        EXPECT_EQ(cut - lines.begin(), box.wholeLines);
        const QImage image = view->grab().toImage();
        const QColor base = textBox(box.memo)->palette().color(QPalette::Base);
        int lastInked = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != base)
                    lastInked = y;
        EXPECT_GT(lastInked, cut[-1].top());  // the last whole line is drawn
        EXPECT_LT(lastInked, cut->top());     // the cut one is not
    }
}

TEST_F(MainFormTest, NoScrollBarHoweverLongTheTextAndNoLengthLimit)
{
    QString longText;
    for (int i = 0; i < 400; ++i)
        longText += QString("line %1 of a long pasted text, with words enough to wrap more than once\n").arg(i);
    longText += QString(3000, 'x');  // one word far wider than the box
    form->SpeedButton3Click(nullptr);
    for (TMemo* memo : {form->Memo1, form->Memo2}) {
        SCOPED_TRACE(textBox(memo)->objectName().toStdString());
        const std::size_t before = memo->heldText().size();
        QApplication::clipboard()->setText(longText);
        textBox(memo)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(textBox(memo), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(memo->heldText().size(), before + static_cast<std::size_t>(longText.size()) + 400);
        EXPECT_FALSE(textBox(memo)->verticalScrollBar()->isVisible());
        EXPECT_FALSE(textBox(memo)->horizontalScrollBar()->isVisible());
        // The text scrolled up to the insertion point, never sideways.
        EXPECT_GT(textBox(memo)->verticalScrollBar()->value(), 0);
        EXPECT_EQ(textBox(memo)->horizontalScrollBar()->maximum(), 0);
    }
}

// A paste joins the paragraph it lands in, with the text before the caret and
// the text after it (or after the selection it replaces): wherever it lands,
// no paragraph it makes runs past the limit, and nothing but line breaks is
// added.
TEST_F(MainFormTest, APasteIntoALineOfTextMakesNoParagraphPastTheLimitWhereverTheCaretStands)
{
    const auto words = [](int length) {
        QString text;
        while (text.size() < length)
            text += QStringLiteral("word ");
        return text.left(length);
    };
    const QString line = words(8'000);
    const struct {
        const char* where;
        int start, end;  // the selection the paste replaces; equal for a caret
        int pasted;
    } cases[] = {
        {"at the start of the line", 0, 0, 5'000},
        {"in the middle of the line", 4'000, 4'000, 5'000},
        {"at the end of the line", 8'000, 8'000, 5'000},
        {"over a selection inside the line", 2'000, 6'000, 9'000},
    };
    form->SpeedButton3Click(nullptr);
    TMemo* memo = form->Memo2;
    textBox(memo)->setFocus(Qt::TabFocusReason);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        textBox(memo)->setPlainText(QStringLiteral("before\n") + line + QStringLiteral("\nafter"));
        const int lineStart = textBox(memo)->document()->findBlockByNumber(1).position();
        QTextCursor cursor = textBox(memo)->textCursor();
        cursor.setPosition(lineStart + c.start);
        cursor.setPosition(lineStart + c.end, QTextCursor::KeepAnchor);
        textBox(memo)->setTextCursor(cursor);
        const QString pasted = words(c.pasted);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(textBox(memo), Qt::Key_V, Qt::ControlModifier);

        int longest = 0;
        for (QTextBlock b = textBox(memo)->document()->begin(); b.isValid(); b = b.next())
            longest = std::max(longest, b.length() - 1);
        EXPECT_LE(longest, static_cast<int>(toolkit::pastedParagraphLimit));
        const QString expected = QStringLiteral("before\n") + line.left(c.start) + pasted + line.mid(c.end) +
                                 QStringLiteral("\nafter");
        EXPECT_EQ(textBox(memo)->toPlainText().remove(u'\n'), QString(expected).remove(u'\n'));
    }
}

TEST_F(MainFormTest, EnterStartsALineAndTabMovesTheFocusInEveryView)
{
    for (int view = 1; view <= 3; ++view) {
        SCOPED_TRACE(view);
        view == 1 ? form->SpeedButton1Click(nullptr)
                  : view == 2 ? form->SpeedButton2Click(nullptr) : form->SpeedButton3Click(nullptr);
        std::vector<TMemo*> boxes{form->Memo1};
        if (view == 3)
            boxes.push_back(form->Memo2);
        for (TMemo* memo : boxes) {
            textBox(memo)->setFocus(Qt::TabFocusReason);
            textBox(memo)->moveCursor(QTextCursor::Start);
            const std::string before = memo->heldText();
            QTest::keyClick(textBox(memo), Qt::Key_Return);
            QTest::keyClick(textBox(memo), Qt::Key_Return, Qt::ShiftModifier);  // a line break too
            EXPECT_EQ(memo->heldText(), "\r\n\r\n" + before);
            QTest::keyClick(textBox(memo), Qt::Key_Tab);
            // Only view 3 shows a second box to go to.
            TMemo* next = view == 3 && memo == form->Memo1 ? form->Memo2 : form->Memo1;
            EXPECT_EQ(QApplication::focusWidget(), textBox(next));
            EXPECT_FALSE(textBox(memo)->toPlainText().contains('\t'));
        }
    }
}

TEST_F(MainFormTest, Memo2KeepsItsEditCaretAndScrollAcrossViewSwitches)
{
    form->SpeedButton3Click(nullptr);
    TMemo* memo = form->Memo2;
    textBox(memo)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(textBox(memo), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(textBox(memo), "edited");
    const QString shown = textBox(memo)->toPlainText();
    const int caret = textBox(memo)->textCursor().position();
    const int scroll = textBox(memo)->verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);
    form->SpeedButton1Click(nullptr);
    form->SpeedButton3Click(nullptr);
    EXPECT_TRUE(shown.endsWith("edited"));
    EXPECT_EQ(textBox(memo)->toPlainText(), shown);
    EXPECT_TRUE(memo->heldText().ends_with("\r\nedited"));
    EXPECT_EQ(textBox(memo)->textCursor().position(), caret);
    EXPECT_EQ(textBox(memo)->verticalScrollBar()->value(), scroll);
}

TEST_F(MainFormTest, EachBoxFirstShowsItsTextFromTheStart)
{
    // Memo1 shows with the window; Memo2 only with view 3.
    EXPECT_FALSE(textBox(form->Memo2)->isVisible());
    form->SpeedButton3Click(nullptr);
    for (TMemo* memo : {form->Memo1, form->Memo2}) {
        SCOPED_TRACE(textBox(memo)->objectName().toStdString());
        EXPECT_EQ(textBox(memo)->textCursor().position(), 0);
        EXPECT_FALSE(textBox(memo)->textCursor().hasSelection());
        EXPECT_EQ(textBox(memo)->verticalScrollBar()->value(), 0);
        EXPECT_EQ(textBox(memo)->cursorForPosition(QPoint(4, 4)).blockNumber(), 0);  // the first line shows at the top
    }
}

// Laying out the article opens the CJK font; neither is needed before view 3.
TEST_F(MainFormTest, TheArticleIsLaidOutWhenView3FirstShows)
{
    auto laidOutLines = [](TMemo* memo) {
        int lines = 0;
        for (QTextBlock block = textBox(memo)->document()->begin(); block.isValid(); block = block.next())
            lines += block.layout()->lineCount();
        return lines;
    };
    // Setting the text of a box not yet shown lays out nothing (in a window
    // later font changes clear what was laid out, so a box of its own shows it).
    ControlHost host;
    TMemo& unshown = *new TMemo(host);
    unshown.setHeldText(form->Memo2->heldText());
    EXPECT_EQ(laidOutLines(&unshown), 0);

    formWindow(*form)->grab();
    EXPECT_GT(laidOutLines(form->Memo1), 0);
    EXPECT_EQ(laidOutLines(form->Memo2), 0);
    form->SpeedButton3Click(nullptr);
    formWindow(*form)->grab();
    EXPECT_GT(laidOutLines(form->Memo2), 0);
}

TEST_F(MainFormTest, RightClickFocusesTheBoxThenOpensTheStandardContextMenu)
{
    form->SpeedButton3Click(nullptr);
    ASSERT_EQ(QApplication::focusWidget(), textBox(form->Memo1));
    TMemo* memo = form->Memo2;
    textBox(memo)->selectAll();
    const int caret = textBox(memo)->textCursor().position();
    const QColor highlight = textBox(memo)->palette().color(QPalette::Active, QPalette::Highlight);
    bool opened = false;
    bool selectionShownWhileOpen = false;
    bool isMenu = false;
    QWidget* focusWhileOpen = nullptr;
    QStringList actions;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* open = QApplication::activePopupWidget()) {
            opened = true;
            focusWhileOpen = QApplication::focusWidget();
            selectionShownWhileOpen = showsColour(textBox(memo)->viewport(), highlight);
            auto* menu = qobject_cast<QMenu*>(open);
            isMenu = menu != nullptr;
            if (menu)
                for (QAction* a : menu->actions())
                    actions << a->text().remove('&');
            open->close();  // the box deletes its menu once closed
            poll.stop();
        }
    });
    poll.start();
    const QPoint at = textBox(memo)->viewport()->mapTo(formWindow(*form), QPoint(40, 20));
    QTest::mouseClick(formWindow(*form)->windowHandle(), Qt::RightButton, {}, at);
    QTRY_VERIFY_WITH_TIMEOUT(opened, 3000);
    poll.stop();
    EXPECT_TRUE(isMenu);
    EXPECT_EQ(focusWhileOpen, textBox(memo));
    // The menu acts on the box's selection, which stays shown meanwhile.
    EXPECT_TRUE(selectionShownWhileOpen);
    // The box keeps the window's focus once the menu has gone. (Whether the
    // window is active again at once is the platform's affair: under load the
    // offscreen platform sometimes leaves no window active after a popup.)
    EXPECT_EQ(formWindow(*form)->focusWidget(), textBox(memo));
    for (const char* name : {"Copy", "Paste", "Select All"})
        EXPECT_TRUE(std::ranges::any_of(actions, [name](const QString& a) { return a.startsWith(name); }))
            << name << " in " << actions.join(", ").toStdString();
    // The click moved no insertion point.
    EXPECT_EQ(textBox(memo)->textCursor().position(), caret);
}

TEST_F(MainFormTest, ASelectionShowsOnlyWhileItsBoxHasTheFocus)
{
    form->SpeedButton3Click(nullptr);
    TMemo* memo = form->Memo1;
    const QColor highlight = textBox(memo)->palette().color(QPalette::Active, QPalette::Highlight);
    textBox(memo)->selectAll();
    ASSERT_TRUE(textBox(memo)->hasFocus());
    EXPECT_TRUE(showsColour(textBox(memo)->viewport(), highlight));
    textBox(form->Memo2)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(textBox(memo)->textCursor().hasSelection());
    EXPECT_FALSE(showsColour(textBox(memo)->viewport(), highlight));
    textBox(memo)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(showsColour(textBox(memo)->viewport(), highlight));
}

// A box loaded under an ASCII locale: wide strings lose what the set lacks,
// 8-bit strings stay byte for byte, and the box shows what it holds.
TEST(TMemoLines, StringsFollowTheLocaleCharacterSet)
{
    const char* old = std::getenv("LC_ALL");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("LC_ALL", "C", 1);
    ControlHost host;
    TMemo& memo = *new TMemo(host);
    saved ? ::setenv("LC_ALL", saved->c_str(), 1) : ::unsetenv("LC_ALL");
    ASSERT_EQ(memo.codeset(), "ANSI_X3.4-1968");

    const std::uint8_t wide[] = {0x9D, 0x80, ' ', 0, 'x', 0};  // U+809D, " x"
    using stream::Value;
    memo.Lines().readStrings(
        Value::list({Value::wide(wide), Value::string("\xE9"), Value::utf8("\xE8\x82\x9D!")}));
    EXPECT_EQ(memo.heldText(), "? x\r\n\xE9\r\n?!\r\n");
    EXPECT_EQ(textBox(&memo)->toPlainText(), QString::fromUtf8("? x\n\xEF\xBF\xBD\n?!\n"));

    // A second list replaces the first.
    memo.Lines().readStrings(Value::list({Value::string("only")}));
    EXPECT_EQ(memo.heldText(), "only\r\n");

    for (const Value& bad : {Value::string("not a list"), Value::list({Value::integerValue(1)}),
                             Value::list({Value::ident("clWindow")})})
        EXPECT_THROW(memo.Lines().readStrings(bad), toolkit::EReadError);
}

}  // namespace
}  // namespace tcm::test
