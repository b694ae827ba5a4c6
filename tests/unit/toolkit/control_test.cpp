// The rules every control keeps, whatever the platform, on a window that
// records what it is asked to do: a change that is no change does nothing,
// hiding gives up the focus before the control goes, and every real change
// of visibility, alignment or bounds re-aligns the parent once.

#include "toolkit/controls/control.h"
#include "toolkit/controls/control_order.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tcm::toolkit::test {
namespace {

struct Recorder : TContainer {
    std::string log;
    void realign() override { log += "realign;"; }
};

class RecordingWindow : public native::ControlWindow {
public:
    RecordingWindow(Recorder& parent) : parent_(parent) {}

    Bounds bounds() const override { return bounds_; }
    void setBounds(Bounds b) override
    {
        bounds_ = b;
        parent_.log += "bounds;";
    }
    void setVisible(bool visible) override { parent_.log += visible ? "show;" : "hide;"; }
    void invalidate() override {}
    void setOpaque(bool) override {}
    std::vector<TControl*> childControls() const override { return children; }
    void giveUpFocus() override { parent_.log += "focus out;"; }
    TContainer* parentContainer() const override { return &parent_; }
    void setName(std::string_view) override {}
    void setAccessibleText(std::string_view, std::string_view) override {}

    std::vector<TControl*> children;

private:
    Recorder& parent_;
    Bounds bounds_{1, 2, 30, 40};
};

struct TTestControl : TControl {
    explicit TTestControl(Recorder& parent, Kind kind = Kind::Windowed)
        : TControl(std::make_unique<RecordingWindow>(parent), kind)
    {
    }
    std::vector<TControl*>& children() { return static_cast<RecordingWindow&>(window()).children; }
};

TEST(Control, ChangesReachTheWindowAndRealignTheParentOnce)
{
    const struct {
        const char* what;
        std::function<void(TControl&)> change;
        const char* log;
    } cases[] = {
        {"showing a shown control", [](TControl& c) { c.Show(); }, ""},
        {"hiding", [](TControl& c) { c.Hide(); }, "focus out;hide;realign;"},
        {"hiding twice", [](TControl& c) { c.Hide(); c.SetVisible(false); }, "focus out;hide;realign;"},
        {"hiding and showing", [](TControl& c) { c.Hide(); c.Show(); }, "focus out;hide;realign;show;realign;"},
        {"the same alignment", [](TControl& c) { c.setAlign(Align::None); }, ""},
        {"another alignment", [](TControl& c) { c.setAlign(Align::Client); }, "realign;"},
        {"the same bounds", [](TControl& c) { c.setBounds({1, 2, 30, 40}); }, ""},
        {"other bounds", [](TControl& c) { c.setBounds({1, 2, 31, 40}); }, "bounds;realign;"},
    };
    for (const auto& c : cases) {
        Recorder parent;
        TTestControl control(parent);
        c.change(control);
        EXPECT_EQ(parent.log, c.log) << c.what;
    }
}

TEST(Control, VisibleIsTheControlsOwnFlag)
{
    Recorder parent;
    TTestControl control(parent);
    EXPECT_TRUE(control.Visible());
    control.Hide();
    EXPECT_FALSE(control.Visible());
}

// Created in the order G1, W1, W2, G2, W3, W4; W3 and W4 lie on W2.
TEST(Control, StackingAndTabOrders)
{
    Recorder parent;
    using Kind = TControl::Kind;
    TTestControl g1(parent, Kind::Graphic), w1(parent), w2(parent), g2(parent, Kind::Graphic), w3(parent), w4(parent);
    w1.setTabOrder(1);
    w2.setTabOrder(0);
    w3.setTabOrder(5);
    w4.setTabOrder(5);  // equal to W3's: creation order decides
    w2.children() = {&w3, &w4};
    const std::vector<TControl*> top{&g1, &w1, &w2, &g2};
    EXPECT_EQ(stackingOrder(top), (std::vector<TControl*>{&g1, &g2, &w1, &w2}));
    EXPECT_EQ(tabSequence(top), (std::vector<TControl*>{&w2, &w3, &w4, &w1}));
}

}  // namespace
}  // namespace tcm::toolkit::test
