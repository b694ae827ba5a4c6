// The window's stored font on this desktop: the substitute face, and pixel
// sizes from stored heights of any value.

#include "toolkit/qt/font_mapping.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <climits>

namespace tcm::test {
namespace {

TEST(FontMapping, StoredSansIsDrawnWithTheCondensedFaceThirteenPixelsHigh)
{
    toolkit::TFont stored;  // "MS Sans Serif", height -11
    const QFont f = toolkit::toQFont(stored);
    EXPECT_EQ(QFontInfo(f).family(), "DejaVu Sans Condensed");
    EXPECT_EQ(f.pixelSize(), 11);
    EXPECT_EQ(QFontMetrics(f).height(), 13);
}

TEST(FontMapping, AnyStoredHeightGivesABoundedPixelSize)
{
    const struct {
        int stored;
        int pixelSize;  // 0: the largest whose line fits the stored cell height
    } cases[] = {
        {-11, 11}, {-1, 1}, {INT_MIN, 1024}, {13, 0}, {1, 1}, {INT_MAX, 0},
    };
    for (const auto& c : cases) {
        toolkit::TFont stored;
        stored.height = c.stored;
        const QFont f = toolkit::toQFont(stored);
        if (c.pixelSize != 0) {
            EXPECT_EQ(f.pixelSize(), c.pixelSize) << c.stored;
            continue;
        }
        // A cell height: the line fits, and one pixel more would not (or the
        // size is at its bound).
        EXPECT_LE(QFontMetrics(f).height(), c.stored);
        EXPECT_LE(f.pixelSize(), 1024);
        QFont bigger = f;
        bigger.setPixelSize(f.pixelSize() + 1);
        if (f.pixelSize() < 1024) {
            EXPECT_GT(QFontMetrics(bigger).height(), c.stored) << c.stored;
        }
    }
}

}  // namespace
}  // namespace tcm::test
