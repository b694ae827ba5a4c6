/*
 * Adapts a TForm's window to Qt: a top-level widget holding a FormClient child, where the controls
 * live, and two window scroll bars. Calls from the shared form set names, colours, fonts, states
 * and bar placement on the widgets. Qt events go the other way through native::FormEvents:
 * resizes, first show, state changes and bar actions. The bar actions become positions computed by
 * the form's ScrollAxis. RestoredPlacement, FocusScrolling and WheelRouting are owned helpers; the
 * destructor destroys the last two first.
 */
#include "toolkit/qt/form_widget.h"

#include "toolkit/qt/control_tree.h"
#include "toolkit/qt/focus_scrolling.h"
#include "toolkit/qt/font_mapping.h"
#include "toolkit/qt/frame_extents.h"
#include "toolkit/qt/palette_colours.h"
#include "toolkit/qt/qt_control_window.h"
#include "toolkit/qt/restored_placement.h"
#include "toolkit/qt/wheel_routing.h"
#include "toolkit/qt/window_scroll_bar.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace tcm::toolkit {

// The visible area of a window: the window's controls are its children, and
// scrolling moves them and their pixels together.
class FormClient : public QWidget, public TContainer {
public:
    // Fills its own background, so pixels exposed by scroll() are painted in the window colour.
    // realign is passed on to the form it was built for.
    FormClient(QWidget& window, TContainer& form) : QWidget(&window), form_(form) { setAutoFillBackground(true); }
    void realign() override { form_.realign(); }

private:
    TContainer& form_;
};

FormWidget::FormWidget(TForm& form, native::FormEvents& events)
    : form_(form),
      events_(events),
      client_(new FormClient(*this, form)),
      horz_(createWindowScrollBar(Axis::Horizontal, *this)),
      vert_(createWindowScrollBar(Axis::Vertical, *this)),
      placement_(std::make_unique<RestoredPlacement>(*this)),
      focusScrolling_(std::make_unique<FocusScrolling>(*this, events)),
      wheelRouting_(std::make_unique<WheelRouting>(*this))
{
    // Closing only hides the widget; closeEvent signals closed, and whoever owns the FormWidget
    // decides when it is destroyed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    // Each bar reports the action on its own axis; the lambda captures the axis so barInput knows
    // which bar moved.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        connect(&scrollBar(axis), &QScrollBar::actionTriggered, this, [this, axis](int action) { barInput(axis, action); });
}

FormWidget::~FormWidget()
{
    // The focus and wheel watchers go while the window is still whole: its
    // widgets going (the focused one among them) move the focus, and nothing
    // may reach a window that is half torn down.
    wheelRouting_.reset();
    focusScrolling_.reset();
}

FormWidget& formWidget(const TForm& form)
{
    // Assumes every form's window is a FormWidget; the static_cast does no check.
    return static_cast<FormWidget&>(form.window());
}

QWidget* FormWidget::clientArea() const
{
    return client_;
}

QScrollBar& FormWidget::scrollBar(Axis axis) const
{
    return axis == Axis::Horizontal ? *horz_ : *vert_;
}

QWidget* FormWidget::activeWidget() const
{
    QWidget* focused = focusWidget();
    // The window itself holding the focus counts as no active widget.
    return focused == this ? nullptr : focused;
}

TContainer& FormWidget::contentPlane()
{
    return *client_;
}

std::vector<TControl*> FormWidget::childControls() const
{
    return toolkit::childControls(*client_);
}

void FormWidget::restackControls()
{
    restackChildren(*client_);
}

void FormWidget::setTabSequence(const std::vector<TControl*>& sequence)
{
    // Chains neighbours pairwise: for [a, b, c] this sets a→b then b→c. A sequence of fewer than
    // two controls changes nothing.
    for (std::size_t i = 1; i < sequence.size(); ++i)
        QWidget::setTabOrder(&widgetOf(*sequence[i - 1]), &widgetOf(*sequence[i]));
}

void FormWidget::setName(std::string_view name)
{
    // The name is taken as Latin-1 and the caption below as UTF-8.
    setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void FormWidget::setCaption(std::string_view caption)
{
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void FormWidget::setColor(TColor colour)
{
    QPalette pal = palette();
    // The colour is resolved against the application palette, not the window's, so earlier changes
    // to this palette do not affect it.
    pal.setColor(QPalette::Window, resolveColour(colour, QGuiApplication::palette()));
    setPalette(pal);
}

void FormWidget::setFont(const TFont& font)
{
    QWidget::setFont(toQFont(font));
    QPalette pal = palette();
    // Both roles get the font colour: Text for text controls and WindowText for labels drawn on
    // the window.
    pal.setColor(QPalette::Text, resolveColour(font.color, QGuiApplication::palette()));
    pal.setColor(QPalette::WindowText, resolveColour(font.color, QGuiApplication::palette()));
    setPalette(pal);
}

int FormWidget::measuredTextHeight() const
{
    return QFontMetrics(font()).height();
}

int FormWidget::screenPixelsPerInch() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 0 when there is no primary screen.
    return screen ? qRound(screen->logicalDotsPerInch()) : 0;
}

Bounds FormWidget::restoredBounds() const
{
    return placement_->bounds();
}

void FormWidget::setRestoredBounds(Bounds bounds)
{
    placement_->setBounds(bounds);
}

void FormWidget::showInState(WindowState state)
{
    switch (state) {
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

native::Extent FormWidget::clientSize() const
{
    return {width(), height()};
}

native::Extent FormWidget::visibleSize() const
{
    return {client_->width(), client_->height()};
}

int FormWidget::scrollBarThickness() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void FormWidget::placeScrollBars(native::Extent visible, native::ScrollBarPlacement horizontal,
                                 native::ScrollBarPlacement vertical)
{
    const int thickness = scrollBarThickness();
    // The client area sits at the origin with the visible size. The horizontal bar lies directly
    // below it and the vertical bar directly to its right. For a 300×200 visible area and 16-pixel
    // bars, these are (0,200,300,16) and (300,0,16,200).
    client_->setGeometry(0, 0, visible.width, visible.height);
    placeWindowScrollBar(*horz_, horizontal, visible.width, QRect(0, visible.height, visible.width, thickness));
    placeWindowScrollBar(*vert_, vertical, visible.height, QRect(visible.width, 0, thickness, visible.height));
}

void FormWidget::setScrollBarPosition(Axis axis, int position)
{
    QScrollBar& bar = scrollBar(axis);
    // Blocks the bar's signals while its value is set, so a position the window chose is not
    // reported back as user input.
    const QSignalBlocker quiet(&bar);
    bar.setValue(position);
}

void FormWidget::scrollContent(int dx, int dy)
{
    client_->scroll(dx, dy);
}

TControl* FormWidget::focusedControl() const
{
    // Walks up from the focused widget to the nearest one that is a control, which covers a
    // control's inner child widgets. It stops at the window.
    for (QWidget* w = activeWidget(); w && w != this; w = w->parentWidget())
        if (TControl* control = asControl(w))
            return control;
    return nullptr;
}

// Every move of a bar by the user (arrows, track, thumb released, keys, the
// wheel over it) comes as an action before the bar takes its new value; the
// window decides the position, and the bar is put there without reporting.
void FormWidget::barInput(Axis axis, int action)
{
    ScrollRequest request;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        request = ScrollRequest::LineBack;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        request = ScrollRequest::LineForward;
        break;
    case QAbstractSlider::SliderPageStepSub:
        request = ScrollRequest::PageBack;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        request = ScrollRequest::PageForward;
        break;
    case QAbstractSlider::SliderToMinimum:
        request = ScrollRequest::Start;
        break;
    case QAbstractSlider::SliderToMaximum:
        request = ScrollRequest::End;
        break;
    case QAbstractSlider::SliderMove:
        request = ScrollRequest::Thumb;
        break;
    // Any other action, such as SliderNoAction, requests nothing.
    default:
        return;
    }
    const bool across = axis == Axis::Horizontal;
    const ScrollAxis& shared = across ? form_.HorzScrollBar() : form_.VertScrollBar();
    // The shared axis turns the request, the bar's current slider position and the visible length
    // along that axis into the position to scroll to.
    const int position = shared.requestedPosition(request, scrollBar(axis).sliderPosition(),
                                                  across ? client_->width() : client_->height());
    events_.scrollRequested(axis, position);
}

void FormWidget::focusFirstTabStop()
{
    // Moves the focus forward along the tab chain from wherever it is now.
    focusNextPrevChild(true);
}

void FormWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The form hears of the new client size before the placement records the new geometry.
    events_.clientResized();
    placement_->windowMoved();
}

void FormWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The window itself holds the focus only after a hidden control gave it
    // up; its next activation hands it to the first control that takes it.
    if (event->reason() == Qt::ActiveWindowFocusReason && QWidget::focusWidget() == this)
        focusFirstTabStop();
}

void FormWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!firstShown_) {
        firstShown_ = true;
        const QScreen* shownOn = screen();
        // Reported only on the first show: the screen's available size, or the window's own size
        // when it has no screen.
        const QSize largest = shownOn ? shownOn->availableGeometry().size() : size();
        events_.firstShown({largest.width(), largest.height()});
    }
    // Done on every show, not only the first.
    wheelRouting_->watchWindow();
    // With nothing focused yet, the first tab stop takes the focus.
    if (!focusWidget())
        focusFirstTabStop();
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Every close accepted here signals closed, whatever asked for it.
    emit closed();
}

void FormWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Ignores state changes that arrive before the widget has a native window.
    if (event->type() != QEvent::WindowStateChange || windowHandle() == nullptr)
        return;
    const Qt::WindowStates state = QWidget::windowState();
    // Minimised is checked first, so a window both minimised and maximised is reported as
    // minimised.
    if (state & Qt::WindowMinimized)
        events_.windowStateChanged(WindowState::Minimized);
    else if (state & Qt::WindowMaximized)
        events_.windowStateChanged(WindowState::Maximized);
    else
        events_.windowStateChanged(WindowState::Normal);
    // The placement is told of the change after the form has been.
    placement_->windowStateChanged();
}

void FormWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placement_->windowMoved();
}

}  // namespace tcm::toolkit
