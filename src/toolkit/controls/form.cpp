#include "toolkit/controls/form.h"

#include "toolkit/controls/control_order.h"
#include "toolkit/controls/image.h"
#include "toolkit/native/window_factory.h"
#include "toolkit/rules/display_scaling.h"
#include "toolkit/rules/scroll_math.h"

#include <algorithm>

namespace tcm::toolkit {

std::vector<TControl*> allControls(const std::vector<TControl*>& controls)
{
    std::vector<TControl*> all = controls;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (TControl* child : all[i]->window().childControls())
            all.push_back(child);
    return all;
}

TForm::TForm() : window_(native::windowFactory().createFormWindow(*this, *this))
{
    setColor(clBtnFace);
}

TForm::~TForm()
{
    // The window and the controls on it go first, while the rest of the form
    // is whole; what they report on the way finds no window and does nothing.
    window_.reset();
}

void TForm::finishLoading()
{
    applyFont();
    scaleForDisplay();
    window_->restackControls();
    window_->setTabSequence(tabSequence(window_->childControls()));
    loading_ = false;
    // Every control's loading is over: containers align from here on.
    const std::vector<TControl*> controls = window_->childControls();
    for (TControl* c : allControls(controls))
        c->finishLoading();
    for (TControl* c : controls)
        if (auto* container = dynamic_cast<TContainer*>(c))
            container->realign();
    realign();
    loaded();
}

Bounds TForm::restoredBounds() const
{
    return window_->restoredBounds();
}

void TForm::setRestoredBounds(Bounds b)
{
    window_->setRestoredBounds(b);
}

void TForm::setColor(TColor c)
{
    window_->setColor(c);
}

void TForm::applyFont()
{
    window_->setFont(font_);
}

void TForm::scaleForDisplay()
{
    const int screenPpi = window_->screenPixelsPerInch();
    const int ppi = screenPpi > 0 ? screenPpi : pixelsPerInch_;
    if (ppi != pixelsPerInch_ && pixelsPerInch_ > 0) {
        font_.height = scaleFontHeight(font_.height, ppi, pixelsPerInch_);
        applyFont();
    }
    const int measured = window_->measuredTextHeight();
    if (measured == textHeight_ || textHeight_ <= 0)
        return;
    // Parents before children, so each child is scaled inside its scaled parent.
    for (TControl* c : allControls(window_->childControls()))
        c->scaleLayout(measured, textHeight_);
    textHeight_ = measured;
}

TContainer& TForm::contentPlane() const
{
    return window_->contentPlane();
}

void TForm::setName(std::string_view name)
{
    window_->setName(name);
}

void TForm::setCaption(const std::string& caption)
{
    window_->setCaption(caption);
}

void TForm::realign()
{
    if (loading_ || aligning_ || !window_)
        return;
    aligning_ = true;
    settleScrollLayout(*this);
    aligning_ = false;
}

std::vector<RangeChild> TForm::rangeChildren() const
{
    std::vector<RangeChild> children;
    for (TControl* c : window_->childControls())
        children.push_back({c->align(), c->anchors(), c->Visible(), c->bounds()});
    return children;
}

int TForm::fullWidth() const
{
    return window_->clientSize().width;
}

int TForm::fullHeight() const
{
    return window_->clientSize().height;
}

int TForm::barThickness() const
{
    return window_->scrollBarThickness();
}

const ScrollAxis& TForm::axis(Axis axis) const
{
    return axis == Axis::Horizontal ? horz_ : vert_;
}

// The visible area and the bars share the client area: each bar stops short
// of the other, leaving the corner square free.
void TForm::placeBars(ScrollBars bars, int h, int v)
{
    const int thickness = barThickness();
    const native::Extent visible{std::max(0, fullWidth() - (bars.vertical ? thickness : 0)),
                                 std::max(0, fullHeight() - (bars.horizontal ? thickness : 0))};
    horz_.setRange(h, bars.horizontal);
    vert_.setRange(v, bars.vertical);
    window_->placeScrollBars(visible, {bars.horizontal, horz_.Range()}, {bars.vertical, vert_.Range()});
}

void TForm::layOutContent()
{
    const native::Extent visible = window_->visibleSize();
    alignControls(window_->childControls(), scrollLayoutRect(horz_.Position(), vert_.Position(), horz_.Range(),
                                                             vert_.Range(), visible.width, visible.height));
}

void TForm::setScrollPosition(Axis axis, int position)
{
    if (!window_)
        return;
    const bool across = axis == Axis::Horizontal;
    const native::Extent visible = window_->visibleSize();
    TControlScrollBar& bar = across ? horz_ : vert_;
    const int delta = bar.scrollTo(position, across ? visible.width : visible.height);
    window_->setScrollBarPosition(axis, bar.Position());
    if (delta == 0)
        return;
    // Every control moves, shown or hidden, and the pixels move with them.
    window_->scrollContent(across ? delta : 0, across ? 0 : delta);
    if (!aligning_)
        layOutContent();
}

TControl* TForm::activeControl() const
{
    return window_->focusedControl();
}

// A control taking the focus is scrolled into view with the least movement.
void TForm::controlFocused(Bounds inner)
{
    if (loading_)
        return;
    const native::Extent visible = window_->visibleSize();
    const int left = clampToInt(std::int64_t{inner.left} + horz_.Position());
    const int top = clampToInt(std::int64_t{inner.top} + vert_.Position());
    setScrollPosition(Axis::Horizontal,
                      scrollToShow(horz_.Position(), visible.width, left, clampToInt(std::int64_t{left} + inner.width)));
    setScrollPosition(Axis::Vertical,
                      scrollToShow(vert_.Position(), visible.height, top, clampToInt(std::int64_t{top} + inner.height)));
}

void TForm::showInState()
{
    window_->showInState(windowState_);
}

// The pictures the first frame shows start their slow work (a JPEG's decode)
// now, while the window is mapped and the fonts are loaded, so that the first
// paint only draws. A picture no bigger window could show waits for its own
// first paint, as do hidden ones.
void TForm::firstShown(native::Extent largestClient)
{
    const Bounds largestView{0, 0, largestClient.width, largestClient.height};
    struct Placed {
        TControl* control;
        int left, top;  // in client-area coordinates
        bool shown;     // it and every control it lies on are visible
    };
    std::vector<Placed> pending;
    for (TControl* c : window_->childControls())
        pending.push_back({c, c->bounds().left, c->bounds().top, c->Visible()});
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Placed p = pending[i];
        for (TControl* child : p.control->window().childControls()) {
            const Bounds b = child->bounds();
            pending.push_back({child, clampToInt(std::int64_t{p.left} + b.left), clampToInt(std::int64_t{p.top} + b.top),
                               p.shown && child->Visible()});
        }
        auto* image = dynamic_cast<TImage*>(p.control);
        const Bounds b = p.control->bounds();
        const Bounds area{p.left, p.top, b.width, b.height};
        if (image && p.shown && intersection(area, largestView).width > 0)
            image->preparePaint();
    }
}

}  // namespace tcm::toolkit
