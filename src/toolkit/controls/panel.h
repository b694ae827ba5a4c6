#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/paint/canvas.h"
#include "toolkit/paint/control_painters.h"
#include "toolkit/paint/stored_colour.h"
#include "toolkit/rules/bevel.h"

namespace tcm::toolkit {

// A container drawn as a classic raised or lowered box, in a native window
// of its own.
class TPanel : public TControl, public TContainer {
public:
    // Creates the panel's window on `parent`, which owns the panel from then on.
    explicit TPanel(TContainer& parent);

    BevelCut bevelInner() const { return look_.bevelInner; }
    BevelCut bevelOuter() const { return look_.bevelOuter; }
    int bevelWidth() const { return look_.bevelWidth; }
    int borderWidth() const { return look_.borderWidth; }
    void setBevelInner(BevelCut cut);
    void setBevelOuter(BevelCut cut);
    void setBevelWidth(int width);
    void setBorderWidth(int width);
    TColor color() const { return look_.color; }
    void setColor(TColor colour);

    void realign() override;
    // Every pixel of the panel: its colour and its bevels, no caption.
    void paint(Canvas& canvas, Bounds exposed, const SystemColours& colours) override;
    // The window changed size: the children are placed anew and, as the
    // bevel follows the edges, all of the panel repaints.
    void resized() override;

    static const ClassInfo& classInfo();

private:
    void changeFrame();

    PanelLook look_;
    bool aligning_ = false;
};

}  // namespace tcm::toolkit
