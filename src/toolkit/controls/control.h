#pragma once

#include "toolkit/controls/class_registry.h"
#include "toolkit/native/control_window.h"
#include "toolkit/objects/object.h"
#include "toolkit/paint/canvas.h"
#include "toolkit/rules/align.h"
#include "toolkit/rules/geometry.h"
#include "toolkit/rules/scroll_range.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tcm::toolkit {

// What every control of a window has, whatever the platform: alignment, the
// visibility rule, tab order, its place in creation order, and its window on
// the platform, which carries out what the rules decide.
class TControl : public TObject {
public:
    // Windowed controls (panels, text boxes) always lie above graphic ones
    // (pictures, speed buttons) of the same parent.
    enum class Kind { Graphic, Windowed };

    TControl(std::unique_ptr<native::ControlWindow> window, Kind kind);
    ~TControl() override;

    native::ControlWindow& window() const { return *window_; }
    Kind kind() const { return kind_; }
    unsigned creationIndex() const { return creationIndex_; }

    // The control's own flag, whatever its parents' visibility.
    bool Visible() const { return visible_; }
    // Setting the value it already has does nothing. A real change marks the
    // area for repaint, moves the focus out of a hidden control to the window
    // itself, and re-aligns the parent at once.
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // The control's name in its window, as its description gives it.
    const std::string& Name() const { return name_; }
    void setName(std::string name);

    // What assistive technology says of the control (UTF-8); nothing of it
    // shows on screen.
    void setAccessibleText(std::string_view name, std::string_view description);

    Align align() const { return align_; }
    void setAlign(Align align);
    Anchors anchors() const { return anchors_; }
    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int order) { tabOrder_ = order; }

    Bounds bounds() const;
    virtual void setBounds(Bounds b);
    // Scales the stored layout by measured/stored text height.
    virtual void scaleLayout(int measured, int stored);
    // Whether the control is being built from a description: set by the
    // loader when it creates the control, cleared once the whole window is
    // loaded and every stored value applied.
    bool loading() const { return loading_; }
    void startLoading() { loading_ = true; }
    void finishLoading();

    // Paints the control in its own coordinates; `exposed` is the part being
    // repainted. What it throws ends the paint and is reported once painting
    // is over.
    virtual void paint(Canvas& canvas, Bounds exposed, const SystemColours& colours);

    // The platform changed the control's size.
    virtual void resized() {}

    // The mouse, over the control or held down since it was pressed there,
    // at (x, y) in the control's coordinates; `left` says whether the event
    // is the left button's. Returns whether the control takes the event: one
    // it does not take goes on to its parent.
    enum class MouseAction { Press, Move, Release };
    virtual bool mouse(MouseAction action, bool left, int x, int y);

    // Stored properties every control takes: Left, Top, Width, Height,
    // Visible, Align, TabOrder.
    static const ClassInfo& classInfo();

protected:
    // Called when loading has finished.
    virtual void loaded() {}
    void realignParent();

private:
    std::unique_ptr<native::ControlWindow> window_;
    std::string name_;
    Kind kind_;
    unsigned creationIndex_;
    bool visible_ = true;
    Align align_ = Align::None;
    Anchors anchors_;
    int tabOrder_ = -1;
    bool loading_ = false;
};

// Places the visible aligned controls among `controls` inside `area`.
void alignControls(const std::vector<TControl*>& controls, Bounds area);

// A control that holds other controls and places its aligned children.
class TContainer {
public:
    virtual ~TContainer() = default;
    virtual void realign() = 0;
};

}  // namespace tcm::toolkit
