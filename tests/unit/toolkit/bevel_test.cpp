/*
 * Checks ring geometry for panel bevels and push buttons: panelFrame nests an outer bevel, a
 * border gap and an inner bevel, each bevel drawn as one-pixel rings as many as its width, and
 * leaves the face inside. panelAlignArea gives that same face as the area children align in. A
 * raised ring is highlight top-left and shadow bottom-right, a lowered one the reverse.
 */
#include "toolkit/rules/bevel.h"

#include <gtest/gtest.h>

#include <climits>

namespace tcm::toolkit {
namespace {

using R = ColourRole;

TEST(PanelFrame, LoweredOuterThenRaisedInnerRing)
{
    // Each one-pixel ring insets by 1 on every side, so two rings leave a face of 201 - 4 by 1752
    // - 4.
    const PanelFrame f = panelFrame(201, 1752, BevelCut::Lowered, BevelCut::Raised, 1, 0);
    ASSERT_EQ(f.rings.size(), 2u);
    EXPECT_EQ(f.rings[0].outline, (Bounds{0, 0, 201, 1752}));
    EXPECT_EQ(f.rings[0].topLeft, R::BtnShadow);
    EXPECT_EQ(f.rings[0].bottomRight, R::BtnHighlight);
    EXPECT_EQ(f.rings[1].outline, (Bounds{1, 1, 199, 1750}));
    EXPECT_EQ(f.rings[1].topLeft, R::BtnHighlight);
    EXPECT_EQ(f.rings[1].bottomRight, R::BtnShadow);
    EXPECT_EQ(f.face, (Bounds{2, 2, 197, 1748}));
}

TEST(PanelFrame, DefaultBevelIsOneRaisedRing)
{
    const PanelFrame f = panelFrame(1173, 1338, BevelCut::Raised, BevelCut::None, 1, 0);
    ASSERT_EQ(f.rings.size(), 1u);
    EXPECT_EQ(f.rings[0].topLeft, R::BtnHighlight);
    EXPECT_EQ(f.face, (Bounds{1, 1, 1171, 1336}));
}

TEST(PanelFrame, WideBevelsAndBorderNest)
{
    // Two rings per bevel: the outer ones at 0 and 1, then the 3-pixel border moves the inner
    // bevel to 2 + 3 = 5 and the face to 5 + 2 = 7, which is 40 - 14 = 26 wide.
    const PanelFrame f = panelFrame(40, 30, BevelCut::Raised, BevelCut::Lowered, 2, 3);
    ASSERT_EQ(f.rings.size(), 4u);
    EXPECT_EQ(f.rings[1].outline, (Bounds{1, 1, 38, 28}));
    EXPECT_EQ(f.rings[2].outline, (Bounds{5, 5, 30, 20}));  // inside the 3-pixel border
    EXPECT_EQ(f.rings[2].topLeft, R::BtnShadow);
    EXPECT_EQ(f.face, (Bounds{7, 7, 26, 16}));
    // A panel too small for its rings draws what fits and no more.
    EXPECT_EQ(panelFrame(1, 1, BevelCut::Raised, BevelCut::Raised, 1, 0).rings.size(), 1u);
}

TEST(PanelAlignArea, InsetByBorderAndEachDrawnBevel)
{
    EXPECT_EQ(panelAlignArea(201, 1752, BevelCut::Lowered, BevelCut::Raised, 1, 0), (Bounds{2, 2, 197, 1748}));
    EXPECT_EQ(panelAlignArea(1173, 1338, BevelCut::Raised, BevelCut::None, 1, 0), (Bounds{1, 1, 1171, 1336}));
    // A None bevel takes no room even with a bevel width of 1, so only the 2-pixel border insets.
    EXPECT_EQ(panelAlignArea(100, 50, BevelCut::None, BevelCut::None, 1, 2), (Bounds{2, 2, 96, 46}));
}

// Bevel and border widths anywhere in int's range inset the panel without
// wrapping round.
TEST(PanelAlignArea, ExtremeWidthsStayInRange)
{
    // Two bevels of INT_MAX inset past int's range and stop at INT_MAX, and 100 minus twice that
    // stops at INT_MIN; a border of INT_MIN goes the other way, and an INT_MAX border insets the
    // face as far as the bevels do.
    EXPECT_EQ(panelAlignArea(100, 50, BevelCut::Raised, BevelCut::Lowered, INT_MAX, 0),
              (Bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN}));
    EXPECT_EQ(panelAlignArea(100, 50, BevelCut::None, BevelCut::None, 1, INT_MIN),
              (Bounds{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
    EXPECT_EQ(panelFrame(100, 50, BevelCut::None, BevelCut::None, 1, INT_MAX).face,
              (Bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN}));
}

}  // namespace
}  // namespace tcm::toolkit

namespace tcm::toolkit {
namespace {

TEST(PushButtonRings, RaisedWhenUpSunkenWhenPressed)
{
    const auto up = pushButtonRings(143, 135, false);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].outline, (Bounds{0, 0, 143, 135}));
    EXPECT_EQ(up[0].topLeft, ColourRole::BtnHighlight);
    EXPECT_EQ(up[0].bottomRight, ColourRole::DarkShadow);
    EXPECT_EQ(up[1].outline, (Bounds{1, 1, 141, 133}));
    EXPECT_EQ(up[1].topLeft, ColourRole::BtnFace);
    EXPECT_EQ(up[1].bottomRight, ColourRole::BtnShadow);
    // Pressing swaps each ring's two colours rather than choosing new ones; a zero-width button
    // gets no rings and a 2 x 2 one has room for only the outer ring.
    const auto down = pushButtonRings(143, 135, true);
    EXPECT_EQ(down[0].topLeft, ColourRole::DarkShadow);
    EXPECT_EQ(down[0].bottomRight, ColourRole::BtnHighlight);
    EXPECT_EQ(down[1].topLeft, ColourRole::BtnShadow);
    EXPECT_EQ(down[1].bottomRight, ColourRole::BtnFace);
    EXPECT_TRUE(pushButtonRings(0, 5, false).empty());
    EXPECT_EQ(pushButtonRings(2, 2, false).size(), 1u);
}

}  // namespace
}  // namespace tcm::toolkit
