#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/controls/control_scroll_bar.h"
#include "toolkit/model/scroll_settling.h"
#include "toolkit/native/form_window.h"
#include "toolkit/objects/object.h"
#include "toolkit/paint/stored_colour.h"
#include "toolkit/paint/stored_font.h"
#include "toolkit/rules/geometry.h"
#include "toolkit/rules/show_mode.h"

#include <memory>
#include <string>
#include <string_view>

namespace tcm::toolkit {

// A top-level window built from a stored description. Its controls lie on a
// content plane that the window scrolls over: the client area (inside the
// scroll bars, when they show) shows the plane from the two positions on.
// Aligned controls are placed in the layout rectangle, which is at least the
// content and at least the visible area. The platform's window carries out
// what the rules here decide.
class TForm : public TContainer, public TObject, private ScrolledWindow, private native::FormEvents {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    native::FormWindow& window() const { return *window_; }

    // While a description is applied, nothing is aligned; finishing applies
    // the font, scales the layout for this display, stacks the controls,
    // builds the tab order, tells every control, and aligns once.
    bool loading() const { return loading_; }
    void startLoading() { loading_ = true; }
    void finishLoading();
    void cancelLoading() { loading_ = false; }

    // The window's name and caption (UTF-8), as its description gives them.
    void setName(std::string_view name);
    void setCaption(const std::string& caption);

    Bounds restoredBounds() const;
    void setRestoredBounds(Bounds b);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s) { windowState_ = s; }
    void setColor(TColor c);
    TFont& storedFont() { return font_; }
    int pixelsPerInch() const { return pixelsPerInch_; }
    void setPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
    int textHeight() const { return textHeight_; }
    void setTextHeight(int h) { textHeight_ = h; }

    // Shows the window in its current WindowState.
    void showInState();

    void realign() override;

    // The container the window's own controls are created in.
    TContainer& contentPlane() const;
    TControlScrollBar& HorzScrollBar() { return horz_; }
    TControlScrollBar& VertScrollBar() { return vert_; }
    // Scrolls one direction to `position`, clamped to 0 ... its maximum. The
    // pixels already drawn move; only the strip that comes into view repaints.
    void setScrollPosition(Axis axis, int position);

    // The control holding the focus inside this window, or null when the
    // window itself holds it.
    TControl* activeControl() const;

    // Stored properties of the window itself.
    static const ClassInfo& classInfo();

protected:
    // Called once the description has been applied and the controls aligned.
    virtual void loaded() {}

private:
    // The scroll layout's view of the window.
    std::vector<RangeChild> rangeChildren() const override;
    int fullWidth() const override;
    int fullHeight() const override;
    int barThickness() const override;
    void placeBars(ScrollBars bars, int horizontalRange, int verticalRange) override;
    void scrollTo(Axis axis, int position) override { setScrollPosition(axis, position); }
    void layOutContent() override;
    const ScrollAxis& axis(Axis axis) const override;

    // What the platform's window reports.
    void clientResized() override { realign(); }
    void scrollRequested(Axis axis, int position) override { setScrollPosition(axis, position); }
    void controlFocused(Bounds inner) override;
    void firstShown(native::Extent largestClient) override;
    void windowStateChanged(WindowState state) override { windowState_ = state; }

    void applyFont();
    void scaleForDisplay();

    TControlScrollBar horz_{Axis::Horizontal};
    TControlScrollBar vert_{Axis::Vertical};
    bool loading_ = false;
    bool aligning_ = false;
    WindowState windowState_ = WindowState::Normal;
    TFont font_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    // Last of all members, so that it goes first: the controls on it go
    // with it while the rest of the window is whole.
    std::unique_ptr<native::FormWindow> window_;
};

// Every control on `controls` and on those in turn, parents before children.
std::vector<TControl*> allControls(const std::vector<TControl*>& controls);

}  // namespace tcm::toolkit
