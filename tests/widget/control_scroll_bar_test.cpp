// One direction of the window's scrolling: the bar's largest position is the
// content's range less the visible extent, so neither the bar nor a requested
// move takes the view past the content's end.

#include "toolkit/controls/control_scroll_bar.h"
#include "toolkit/qt/window_scroll_bar.h"

#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace tcm::test {
namespace {

TEST(ControlScrollBar, NeverScrollsPastTheContentsEnd)
{
    const struct {
        int range, visible;
        int largest;
    } cases[] = {
        {2494, 976, 1518},  // the eye chart's height in a 976-pixel client area
        {1000, 1000, 0},    // content exactly as large as the view
        {300, 976, 0},      // content smaller than the view
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.range) + " in " + std::to_string(c.visible));
        QWidget window;
        QScrollBar* bar = toolkit::createWindowScrollBar(toolkit::Axis::Vertical, window);
        toolkit::TControlScrollBar scroll(toolkit::Axis::Vertical);
        const bool shown = c.range > c.visible;
        scroll.setRange(c.range, shown);
        toolkit::placeWindowScrollBar(*bar, {shown, scroll.Range()}, c.visible, QRect(0, 0, 16, c.visible));
        EXPECT_EQ(bar->maximum(), c.largest);
        EXPECT_EQ(bar->pageStep(), c.visible);
        EXPECT_EQ(bar->singleStep(), toolkit::ScrollAxis::increment);
        EXPECT_EQ(bar->isVisibleTo(&window), shown);

        EXPECT_EQ(scroll.scrollTo(c.range, c.visible), -c.largest);  // the content moves up by the largest position
        EXPECT_EQ(scroll.Position(), c.largest);
        scroll.scrollTo(-40, c.visible);
        EXPECT_EQ(scroll.Position(), 0);
    }
}

}  // namespace
}  // namespace tcm::test
