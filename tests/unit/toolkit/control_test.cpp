// The rules every control keeps, whatever the platform, on a window that
// records what it is asked to do: a change that is no change does nothing,
// hiding gives up the focus before the control goes, and every real change
// of visibility, alignment or bounds re-aligns the parent once.

#include "toolkit/controls/control.h"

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
    std::vector<TControl*> childControls() const override { return {}; }
    void giveUpFocus() override { parent_.log += "focus out;"; }
    TContainer* parentContainer() const override { return &parent_; }
    void setName(std::string_view) override {}
    void setAccessibleText(std::string_view, std::string_view) override {}

private:
    Recorder& parent_;
    Bounds bounds_{1, 2, 30, 40};
};

struct TTestControl : TControl {
    explicit TTestControl(Recorder& parent) : TControl(std::make_unique<RecordingWindow>(parent), Kind::Windowed) {}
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

}  // namespace
}  // namespace tcm::toolkit::test
