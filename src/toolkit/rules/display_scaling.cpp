#include "toolkit/rules/display_scaling.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace tcm::toolkit {

int mulDiv(int a, int b, int c)
{
    // |a * b| is at most 2^62, so neither the product nor the rounding
    // overflows 64 bits.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    if (c == 0)
        return product == 0 ? 0 : product > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    const std::int64_t magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    const bool negative = (product < 0) != (c < 0);
    return clampToInt(negative ? -magnitude : magnitude);
}

Bounds scaleBounds(Bounds stored, int measured, int storedTextHeight, ScaleKeep keep)
{
    if (storedTextHeight <= 0)
        return stored;
    // The far edges are scaled first and the extents taken between the
    // scaled edges in 64 bits, so an edge pulled into int's range cannot
    // make an extent wrap round.
    auto extent = [](int scaledFar, int scaledNear) { return clampToInt(std::int64_t{scaledFar} - scaledNear); };
    Bounds scaled;
    scaled.left = mulDiv(stored.left, measured, storedTextHeight);
    scaled.top = mulDiv(stored.top, measured, storedTextHeight);
    scaled.width = extent(mulDiv(stored.right(), measured, storedTextHeight), scaled.left);
    scaled.height = keep == ScaleKeep::Height
                        ? stored.height
                        : extent(mulDiv(stored.bottom(), measured, storedTextHeight), scaled.top);
    return scaled;
}

int scaleFontHeight(int height, int pixelsPerInch, int storedPixelsPerInch)
{
    if (storedPixelsPerInch <= 0)
        return height;
    return mulDiv(height, pixelsPerInch, storedPixelsPerInch);
}

}  // namespace tcm::toolkit
