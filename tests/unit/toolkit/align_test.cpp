/*
 * Checks alignWithin, which places each visible item inside an area by its Align kind, and the
 * Bounds edge arithmetic it relies on. Edges are taken as Top, Bottom, Left, Right and then Client
 * whatever the list order, and each placed item shrinks the room left for the next. Sums past
 * int's range stop at INT_MAX or INT_MIN instead of wrapping.
 */
#include "toolkit/rules/align.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace tcm::toolkit {
namespace {

// The area's bottom is 1 + 1336 = 1337 and the item's stored bottom is 484 + 853 = 1337, so
// aligning it to the bottom gives back the place it had; the None item is not moved.
TEST(AlignWithin, BottomItemOfPanel2KeepsItsStoredPlace)
{
    std::vector<AlignItem> items{
        {Align::None, true, {60, 2, 577, 479}},
        {Align::Bottom, true, {1, 484, 1171, 853}},
    };
    alignWithin({1, 1, 1171, 1336}, items);
    EXPECT_EQ(items[0].bounds, (Bounds{60, 2, 577, 479}));
    EXPECT_EQ(items[1].bounds, (Bounds{1, 484, 1171, 853}));
}

TEST(AlignWithin, EdgesTakenInOrderAndClientGetsTheRest)
{
    std::vector<AlignItem> items{
        {Align::Client, true, {0, 0, 1, 1}},
        {Align::Left, true, {50, 50, 20, 5}},
        {Align::Top, true, {9, 9, 9, 10}},
        {Align::Right, true, {0, 0, 15, 0}},
        {Align::Bottom, true, {0, 0, 0, 7}},
        {Align::Left, false, {3, 3, 3, 3}},  // hidden: not placed, takes no room
    };
    // Top takes 10 rows and Bottom 7 (top 60 - 7 = 53), leaving 43; Left takes 20 columns, Right
    // sits at 100 - 15 = 85 and Client gets 100 - 20 - 15 = 65. Item 2 is placed before item 1, so
    // the order goes by kind, not by list position.
    alignWithin({0, 0, 100, 60}, items);
    EXPECT_EQ(items[2].bounds, (Bounds{0, 0, 100, 10}));
    EXPECT_EQ(items[4].bounds, (Bounds{0, 53, 100, 7}));
    EXPECT_EQ(items[1].bounds, (Bounds{0, 10, 20, 43}));
    EXPECT_EQ(items[3].bounds, (Bounds{85, 10, 15, 43}));
    EXPECT_EQ(items[0].bounds, (Bounds{20, 10, 65, 43}));
    EXPECT_EQ(items[5].bounds, (Bounds{3, 3, 3, 3}));
}

// Edges of bounds far out on either side are pulled into int's range
// instead of wrapping round.
TEST(Bounds, FarEdgesStayInRange)
{
    const struct {
        Bounds b;
        int right, bottom;
    } cases[] = {
        {{INT_MAX, INT_MAX - 5, 1, 10}, INT_MAX, INT_MAX},
        {{INT_MIN, INT_MIN + 5, -1, -10}, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        // INT_MAX + 1 and INT_MAX - 5 + 10 both stop at INT_MAX; INT_MIN + -1 and INT_MIN + 5 +
        // -10 both stop at INT_MIN.
        EXPECT_EQ(c.b.right(), c.right) << c.b.left << "+" << c.b.width;
        EXPECT_EQ(c.b.bottom(), c.bottom) << c.b.top << "+" << c.b.height;
    }
}

// Aligned items at the far ends of the coordinate range, or with extents
// that do not fit the area, are placed without wrapping round: the area's
// edges stop at int's limits.
TEST(AlignWithin, ExtremeBoundsStayInRange)
{
    const struct {
        const char* name;
        Bounds area;
        std::vector<AlignItem> items;
        std::vector<Bounds> placed;
    } cases[] = {
        {"two top items of the largest height",
         {0, 0, 100, 60},
         {{Align::Top, true, {0, 0, 0, INT_MAX}}, {Align::Top, true, {0, 0, 0, INT_MAX}}, {Align::Client, true, {}}},
         {{0, 0, 100, INT_MAX}, {0, INT_MAX, 100, INT_MAX}, {0, INT_MAX, 100, 0}}},
        {"area at the far right and top",
         {INT_MAX - 10, INT_MIN + 10, 100, 60},
         {{Align::Left, true, {0, 0, 30, 0}},
          {Align::Right, true, {0, 0, 30, 0}},
          {Align::Bottom, true, {0, 0, 0, 20}},
          {Align::Client, true, {}}},
         {{INT_MAX - 10, INT_MIN + 10, 30, 40},
          {INT_MAX, INT_MIN + 10, 30, 40},
          {INT_MAX - 10, INT_MIN + 50, 100, 20},
          {INT_MAX, INT_MIN + 10, 40, 40}}},
        {"items of the most negative extents",
         {0, 0, 100, 60},
         {{Align::Top, true, {0, 0, 0, INT_MIN}}, {Align::Right, true, {0, 0, INT_MIN, 0}}, {Align::Client, true, {}}},
         {{0, 0, 100, INT_MIN}, {INT_MAX, INT_MIN, INT_MIN, INT_MAX}, {0, INT_MIN, INT_MAX, INT_MAX}}},
    };
    for (const auto& c : cases) {
        std::vector<AlignItem> items = c.items;
        // The first Top item pushes the area's top to INT_MAX, so the second starts there and
        // Client is left a height of 0; in the last case the Right item's left, 100 - INT_MIN, and
        // the height left, 60 - INT_MIN, both stop at INT_MAX.
        alignWithin(c.area, items);
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].bounds, c.placed[i]) << c.name << ", item " << i;
    }
}

}  // namespace
}  // namespace tcm::toolkit
