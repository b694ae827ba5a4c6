// What the user's input on a scroll bar asks for, on every platform: a line
// is 8 pixels, a page the visible extent, the ends 0 and the range less the
// visible extent; the window clamps what is asked.

#include "toolkit/model/scroll_axis.h"

#include <gtest/gtest.h>

#include <climits>

namespace tcm::toolkit::test {
namespace {

TEST(ScrollAxis, BarInputAsRequestedPositions)
{
    const struct {
        ScrollRequest request;
        int position;  // before, with a range of 1752 and 976 pixels visible
        int thumb;
        int requested;
    } cases[] = {
        {ScrollRequest::LineForward, 0, 0, 8},
        {ScrollRequest::LineBack, 0, 0, -8},  // clamped by the window, not here
        {ScrollRequest::LineBack, 100, 0, 92},
        {ScrollRequest::PageForward, 100, 0, 1076},
        {ScrollRequest::PageBack, 100, 0, -876},
        {ScrollRequest::Thumb, 100, 333, 333},
        {ScrollRequest::Start, 500, 0, 0},
        {ScrollRequest::End, 0, 0, 776},
    };
    for (const auto& c : cases) {
        ScrollAxis axis(Axis::Vertical);
        axis.setRange(1752, true);
        axis.scrollTo(c.position, 976);
        EXPECT_EQ(axis.requestedPosition(c.request, c.thumb, 976), c.requested)
            << static_cast<int>(c.request) << " from " << c.position;
    }
}

TEST(ScrollAxis, RequestsNeitherWrapNorStallAtTheExtremes)
{
    ScrollAxis axis(Axis::Horizontal);
    axis.setRange(INT_MAX, true);
    axis.scrollTo(INT_MAX, 10);
    const int at = axis.Position();
    EXPECT_EQ(axis.requestedPosition(ScrollRequest::PageForward, 0, INT_MAX), INT_MAX);
    EXPECT_EQ(axis.requestedPosition(ScrollRequest::LineForward, 0, 10), at + 8);
    // An empty view still pages by a pixel, so a page request always moves.
    EXPECT_EQ(axis.requestedPosition(ScrollRequest::PageBack, 0, 0), at - 1);
}

}  // namespace
}  // namespace tcm::toolkit::test
