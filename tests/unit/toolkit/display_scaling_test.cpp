#include "toolkit/rules/display_scaling.h"

#include <gtest/gtest.h>

#include <climits>

namespace tcm::toolkit {
namespace {

TEST(MulDiv, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(mulDiv(5, 1, 2), 3);
    EXPECT_EQ(mulDiv(-5, 1, 2), -3);
    EXPECT_EQ(mulDiv(7, 16, 13), 9);     // 8.61
    EXPECT_EQ(mulDiv(-188, 16, 13), -231);  // -231.38
    EXPECT_EQ(mulDiv(-11, 120, 96), -14);   // -13.75
    EXPECT_EQ(mulDiv(1'500'000'000, 2, 3), 1'000'000'000);  // product beyond 32 bits
    EXPECT_EQ(mulDiv(100'000, 100'000, 100'000), 100'000);  // no 32-bit overflow in between
}

// Quotients beyond int are pulled into its range; a zero divisor gives the
// limit on the product's side.
TEST(MulDiv, ResultsOutsideIntAreClamped)
{
    const struct {
        int a, b, c, result;
    } cases[] = {
        {INT_MAX, INT_MAX, 1, INT_MAX},
        {INT_MAX, -3, 1, INT_MIN},
        {INT_MIN, 1, -1, INT_MAX},
        {INT_MIN, INT_MIN, -1, INT_MIN},
        {5, 1, 0, INT_MAX},
        {-5, 1, 0, INT_MIN},
        {0, 7, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mulDiv(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
}

TEST(ScaleBounds, EdgesScaleSoNeighboursStayFlush)
{
    const struct {
        Bounds stored;
        int measured;
        ScaleKeep keep;
        Bounds scaled;
    } cases[] = {
        // Unchanged at the stored text height.
        {{32, 76, 143, 135}, 13, ScaleKeep::Nothing, {32, 76, 143, 135}},
        // 16/13: left 39.38 -> 39, right 215.38 -> 215; top 93.54 -> 94, bottom 259.69 -> 260.
        {{32, 76, 143, 135}, 16, ScaleKeep::Nothing, {39, 94, 176, 166}},
        // Panel1 and Image1 stay flush: Panel1's right edge is Image1's left.
        {{0, 0, 201, 1752}, 16, ScaleKeep::Nothing, {0, 0, 247, 2156}},
        {{201, 0, 1181, 1752}, 16, ScaleKeep::Nothing, {247, 0, 1454, 2156}},
        // Text boxes keep their stored height.
        {{8, 8, 185, 65}, 16, ScaleKeep::Height, {10, 10, 228, 65}},
        {{-188, -1206, 1700, 2494}, 16, ScaleKeep::Nothing, {-231, -1484, 2092, 3069}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaleBounds(c.stored, c.measured, 13, c.keep), c.scaled)
            << c.stored.left << "," << c.stored.top << " x" << c.measured;
}

// Bounds anywhere in int's range, scaled by any ratio, stay in it; a text
// height that is not positive gives no ratio and leaves the bounds alone.
TEST(ScaleBounds, ExtremeBoundsStayInRange)
{
    const struct {
        Bounds stored;
        int measured, storedTextHeight;
        Bounds scaled;
    } cases[] = {
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, 16, 13, {INT_MAX, INT_MAX, 0, 0}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 16, 13, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {{0, 0, INT_MAX, INT_MAX}, 26, 13, {0, 0, INT_MAX, INT_MAX}},
        {{1, 1, 1, 1}, INT_MAX, 1, {INT_MAX, INT_MAX, 0, 0}},
        {{-100, -100, 50, 50}, 16, 0, {-100, -100, 50, 50}},
        {{-100, -100, 50, 50}, 16, -13, {-100, -100, 50, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaleBounds(c.stored, c.measured, c.storedTextHeight), c.scaled)
            << c.stored.left << "," << c.stored.top << " x" << c.measured << "/" << c.storedTextHeight;
}

TEST(ScaleFontHeight, FollowsPixelsPerInch)
{
    EXPECT_EQ(scaleFontHeight(-11, 96, 96), -11);
    EXPECT_EQ(scaleFontHeight(-11, 120, 96), -14);
    EXPECT_EQ(scaleFontHeight(-11, 144, 96), -17);  // -16.5 rounds away from zero
    EXPECT_EQ(scaleFontHeight(-11, 72, 96), -8);    // -8.25
    EXPECT_EQ(scaleFontHeight(INT_MIN, 2, 1), INT_MIN);
    EXPECT_EQ(scaleFontHeight(-11, 96, 0), -11);  // no stored display: unscaled
}

}  // namespace
}  // namespace tcm::toolkit
