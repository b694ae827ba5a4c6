#include "toolkit/controls/form.h"
#include "toolkit/qt/control_tree.h"
#include "toolkit/qt/qt_control_window.h"

#include "toolkit/controls/control_order.h"
#include "toolkit/controls/focus_scrolling.h"
#include "toolkit/controls/frame_extents.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/restored_placement.h"
#include "toolkit/qt/palette_colours.h"
#include "toolkit/controls/wheel_routing.h"
#include "toolkit/rules/display_scaling.h"
#include "toolkit/rules/scroll_math.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace tcm::toolkit {

// The visible area of a window: the window's controls are its children, and
// scrolling moves them and their pixels together.
class FormClient : public QWidget, public TContainer {
public:
    explicit FormClient(TForm& form) : QWidget(&form), form_(form) { setAutoFillBackground(true); }
    void realign() override { form_.realign(); }

private:
    TForm& form_;
};

TForm::TForm()
    : client_(new FormClient(*this)),
      horz_(Axis::Horizontal, *this),
      vert_(Axis::Vertical, *this),
      placement_(std::make_unique<RestoredPlacement>(*this)),
      focusScrolling_(std::make_unique<FocusScrolling>(*this)),
      wheelRouting_(std::make_unique<WheelRouting>(*this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    setColor(clBtnFace);
    for (TControlScrollBar* s : {&horz_, &vert_}) {
        const Axis axis = s->kind();
        connect(&s->bar(), &QScrollBar::valueChanged, this, [this, axis](int value) { setScrollPosition(axis, value); });
    }
}

TForm::~TForm()
{
    // The focus and wheel watchers go while the window is still whole: its
    // widgets going (the focused one among them) move the focus, and nothing
    // may reach a window that is half torn down.
    wheelRouting_.reset();
    focusScrolling_.reset();
}

void TForm::finishLoading()
{
    applyFont();
    scaleForDisplay();
    restackChildren(*client_);
    buildTabOrder();
    loading_ = false;
    notifyLoaded(*this);  // every control's loading is over: containers align from here on
    for (TControl* c : childControls(*client_))
        if (auto* container = dynamic_cast<TContainer*>(c))
            container->realign();
    realign();
    loaded();
}

Bounds TForm::restoredBounds() const
{
    return placement_->bounds();
}

void TForm::setRestoredBounds(Bounds b)
{
    placement_->setBounds(b);
}

void TForm::setColor(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, resolveColour(c, QGuiApplication::palette()));
    setPalette(pal);
}

void TForm::applyFont()
{
    setFont(toQFont(font_));
    QPalette pal = palette();
    pal.setColor(QPalette::Text, resolveColour(font_.color, QGuiApplication::palette()));
    pal.setColor(QPalette::WindowText, resolveColour(font_.color, QGuiApplication::palette()));
    setPalette(pal);
}

void TForm::scaleForDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int ppi = screen ? qRound(screen->logicalDotsPerInch()) : pixelsPerInch_;
    if (ppi != pixelsPerInch_ && pixelsPerInch_ > 0) {
        font_.height = scaleFontHeight(font_.height, ppi, pixelsPerInch_);
        applyFont();
    }
    const int measured = QFontMetrics(font()).height();
    if (measured == textHeight_ || textHeight_ <= 0)
        return;
    // Parents before children, so each child is scaled inside its scaled parent.
    std::vector<TControl*> pending = childControls(*client_);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        pending[i]->scaleLayout(measured, textHeight_);
        for (TControl* child : childControls(widgetOf(*pending[i])))
            pending.push_back(child);
    }
    textHeight_ = measured;
}

void TForm::buildTabOrder()
{
    const std::vector<TControl*> sequence = tabSequence(childControls(*client_));
    for (std::size_t i = 1; i < sequence.size(); ++i)
        QWidget::setTabOrder(&widgetOf(*sequence[i - 1]), &widgetOf(*sequence[i]));
}

QWidget* TForm::clientArea() const
{
    return client_;
}

TContainer& TForm::contentPlane() const
{
    return *client_;
}

void TForm::setName(std::string_view name)
{
    setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void TForm::setCaption(const std::string& caption)
{
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TForm::realign()
{
    if (loading_ || aligning_)
        return;
    aligning_ = true;
    settleScrollLayout(*this);
    aligning_ = false;
}

std::vector<RangeChild> TForm::rangeChildren() const
{
    std::vector<RangeChild> children;
    for (TControl* c : childControls(*client_))
        children.push_back({c->align(), c->anchors(), c->Visible(), c->bounds()});
    return children;
}

int TForm::barThickness() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

const ScrollAxis& TForm::axis(Axis axis) const
{
    return axis == Axis::Horizontal ? horz_ : vert_;
}

// The client area and the bars share the window: each bar stops short of
// the other, leaving the corner square free.
void TForm::placeBars(ScrollBars bars, int h, int v)
{
    const int thickness = barThickness();
    const int visibleWidth = std::max(0, width() - (bars.vertical ? thickness : 0));
    const int visibleHeight = std::max(0, height() - (bars.horizontal ? thickness : 0));
    client_->setGeometry(0, 0, visibleWidth, visibleHeight);
    horz_.place(h, bars.horizontal, QRect(0, visibleHeight, visibleWidth, thickness), visibleWidth);
    vert_.place(v, bars.vertical, QRect(visibleWidth, 0, thickness, visibleHeight), visibleHeight);
}

void TForm::layOutContent()
{
    alignChildren(*client_, scrollLayoutRect(horz_.Position(), vert_.Position(), horz_.Range(), vert_.Range(),
                                             client_->width(), client_->height()));
}

void TForm::setScrollPosition(Axis axis, int position)
{
    const bool across = axis == Axis::Horizontal;
    const int delta = (across ? horz_ : vert_).scrollTo(position, across ? client_->width() : client_->height());
    if (delta == 0)
        return;
    // Every control moves, shown or hidden, and the pixels move with them.
    client_->scroll(across ? delta : 0, across ? 0 : delta);
    if (!aligning_)
        layOutContent();
}

QWidget* TForm::activeControl() const
{
    QWidget* focused = focusWidget();
    return focused == this ? nullptr : focused;
}

void TForm::focusFirstTabStop()
{
    focusNextPrevChild(true);
}

void TForm::showInState()
{
    switch (windowState_) {
    case WindowState::Maximized:
        // With no window manager to maximise it, the window takes the
        // screen's area itself.
        if (!windowManagerRunning())
            setGeometry(screen()->availableGeometry());
        showMaximized();
        break;
    case WindowState::Minimized:
        showMinimized();
        break;
    case WindowState::Normal:
        showNormal();
        break;
    }
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    realign();
    placement_->windowMoved();
}

void TForm::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The window itself holds the focus only after a hidden control gave it
    // up; its next activation hands it to the first control that takes it.
    if (event->reason() == Qt::ActiveWindowFocusReason && QWidget::focusWidget() == this)
        focusFirstTabStop();
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!firstFramePrepared_) {
        firstFramePrepared_ = true;
        prepareFirstFrame();
    }
    wheelRouting_->watchWindow();
    if (!focusWidget())
        focusFirstTabStop();
}

// The pictures the first frame shows start their slow work (a JPEG's decode)
// now, while the window is mapped and the fonts are loaded, so that the first
// paint only draws. A picture no bigger window could show waits for its own
// first paint, as do hidden ones.
void TForm::prepareFirstFrame()
{
    const QScreen* shownOn = screen();
    const QRect largestView(QPoint(0, 0), shownOn ? shownOn->availableGeometry().size() : size());
    std::vector<TControl*> pending = childControls(*client_);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const QWidget& widget = widgetOf(*pending[i]);
        for (TControl* child : childControls(widget))
            pending.push_back(child);
        auto* image = dynamic_cast<TImage*>(pending[i]);
        const QRect area(widget.mapTo(client_, QPoint(0, 0)), widget.size());
        if (image && widget.isVisibleTo(this) && area.intersects(largestView))
            image->preparePaint();
    }
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || windowHandle() == nullptr)
        return;
    const Qt::WindowStates state = QWidget::windowState();
    if (state & Qt::WindowMinimized)
        windowState_ = WindowState::Minimized;
    else if (state & Qt::WindowMaximized)
        windowState_ = WindowState::Maximized;
    else
        windowState_ = WindowState::Normal;
    placement_->windowStateChanged();
}

void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placement_->windowMoved();
}

}  // namespace tcm::toolkit
