// The shared scroll layout on a window without any platform: which bars show,
// the ranges they get, positions kept inside them, and how many passes it
// takes for the bar decision to hold.

#include "toolkit/model/scroll_settling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tcm::toolkit::test {
namespace {

// A window of fullWidth x fullHeight with bars 16 pixels thick; its controls
// move with the scroll as a platform's client area moves them.
class FakeWindow : public ScrolledWindow {
public:
    FakeWindow(int width, int height, std::vector<Bounds> content) : width_(width), height_(height), content_(content) {}

    ScrollAxis horizontal{Axis::Horizontal};
    ScrollAxis vertical{Axis::Vertical};
    int layouts = 0;

    std::vector<RangeChild> rangeChildren() const override
    {
        std::vector<RangeChild> children;
        for (Bounds b : content_)
            children.push_back({Align::None, {}, true,
                                {b.left - horizontal.Position(), b.top - vertical.Position(), b.width, b.height}});
        return children;
    }
    int fullWidth() const override { return width_; }
    int fullHeight() const override { return height_; }
    int barThickness() const override { return 16; }
    void placeBars(ScrollBars bars, int h, int v) override
    {
        horizontal.setRange(h, bars.horizontal);
        vertical.setRange(v, bars.vertical);
    }
    void scrollTo(Axis axis, int position) override
    {
        const bool across = axis == Axis::Horizontal;
        const int visible = across ? width_ - (vertical.IsScrollBarVisible() ? 16 : 0)
                                   : height_ - (horizontal.IsScrollBarVisible() ? 16 : 0);
        (across ? horizontal : vertical).scrollTo(position, visible);
    }
    void layOutContent() override { ++layouts; }
    const ScrollAxis& axis(Axis a) const override { return a == Axis::Horizontal ? horizontal : vertical; }

    void resize(int width, int height)
    {
        width_ = width;
        height_ = height;
    }

private:
    int width_;
    int height_;
    std::vector<Bounds> content_;
};

TEST(ScrollSettling, BarsRangesAndPasses)
{
    const struct {
        const char* what;
        int width, height;
        Bounds content;
        bool horizontalBar, verticalBar;
        int layouts;  // passes until the decision holds
    } cases[] = {
        {"content fits", 600, 400, {0, 0, 600, 400}, false, false, 2},
        {"too wide only", 600, 400, {0, 0, 900, 300}, true, false, 2},
        {"too wide, and the bar makes it too high", 600, 400, {0, 0, 900, 390}, true, true, 2},
        {"too tall, and the bar makes it too wide", 600, 400, {0, 0, 590, 1000}, true, true, 2},
    };
    for (const auto& c : cases) {
        FakeWindow window(c.width, c.height, {c.content});
        settleScrollLayout(window);
        EXPECT_EQ(window.horizontal.IsScrollBarVisible(), c.horizontalBar) << c.what;
        EXPECT_EQ(window.vertical.IsScrollBarVisible(), c.verticalBar) << c.what;
        EXPECT_EQ(window.horizontal.Range(), c.content.right()) << c.what;
        EXPECT_EQ(window.vertical.Range(), c.content.bottom()) << c.what;
        EXPECT_EQ(window.layouts, c.layouts) << c.what;
    }
}

// Growing the window brings a scrolled position back inside the range, and
// the range is still counted in content coordinates.
TEST(ScrollSettling, PositionIsClampedWhenTheVisibleAreaGrows)
{
    FakeWindow window(600, 400, {{0, 0, 1000, 300}});
    settleScrollLayout(window);
    window.scrollTo(Axis::Horizontal, 10'000);
    EXPECT_EQ(window.horizontal.Position(), 400);
    window.resize(900, 400);
    settleScrollLayout(window);
    EXPECT_EQ(window.horizontal.Range(), 1000);
    EXPECT_EQ(window.horizontal.Position(), 100);
    window.resize(1200, 400);
    settleScrollLayout(window);
    EXPECT_EQ(window.horizontal.Position(), 0);
    EXPECT_FALSE(window.horizontal.IsScrollBarVisible());
}

}  // namespace
}  // namespace tcm::toolkit::test
