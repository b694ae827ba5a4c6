/*
 * Works out classic frame geometry as one-pixel rings listed from the outside in. panelFrame
 * builds the outer bevel, then the border inset, then the inner bevel, and keeps what remains as
 * the face. pushButtonRings gives up to two fixed rings. panelAlignArea finds the inner area by
 * arithmetic alone and counts each drawn bevel at full width, even where panelFrame would stop
 * early.
 */
#include "toolkit/rules/bevel.h"

#include <cstdint>

namespace tcm::toolkit {

namespace {

// `b` moved in by `by` on every side. `by` may be a sum of widths beyond
// int; the result is pulled into int's range.
Bounds inset(Bounds b, std::int64_t by)
{
    // For example, {0,0,10,6} inset by 2 gives {2,2,6,2}. A large inset leaves negative extents,
    // because only the int range is enforced.
    return {clampToInt(b.left + by), clampToInt(b.top + by), clampToInt(b.width - 2 * by),
            clampToInt(b.height - 2 * by)};
}

// Appends `bevelWidth` rings of one bevel and returns the area inside them.
Bounds addBevel(std::vector<BevelRing>& rings, Bounds area, BevelCut cut, int bevelWidth)
{
    // Space falls through to face colours on both sides: its rings are drawn in the face colour
    // and still take up room.
    if (cut == BevelCut::None)
        return area;
    ColourRole topLeft = ColourRole::BtnFace;
    ColourRole bottomRight = ColourRole::BtnFace;
    if (cut == BevelCut::Raised) {
        topLeft = ColourRole::BtnHighlight;
        bottomRight = ColourRole::BtnShadow;
    } else if (cut == BevelCut::Lowered) {
        topLeft = ColourRole::BtnShadow;
        bottomRight = ColourRole::BtnHighlight;
    }
    // Rings stop once the area is empty. A 3x3 area with bevelWidth 3 gets two rings (3x3 and
    // 1x1), because the next inset gives -1.
    for (int i = 0; i < bevelWidth && area.width > 0 && area.height > 0; ++i) {
        rings.push_back({area, topLeft, bottomRight});
        area = inset(area, 1);
    }
    return area;
}

int drawnBevels(BevelCut outer, BevelCut inner)
{
    return (outer != BevelCut::None ? 1 : 0) + (inner != BevelCut::None ? 1 : 0);
}

}  // namespace

PanelFrame panelFrame(int width, int height, BevelCut outer, BevelCut inner, int bevelWidth,
                      int borderWidth)
{
    PanelFrame frame;
    Bounds area{0, 0, width, height};
    area = addBevel(frame.rings, area, outer, bevelWidth);
    // The border is not drawn as rings, only inset; the face fill covers it.
    area = inset(area, borderWidth);
    area = addBevel(frame.rings, area, inner, bevelWidth);
    frame.face = area;
    return frame;
}

std::vector<BevelRing> pushButtonRings(int width, int height, bool sunken)
{
    using R = ColourRole;
    std::vector<BevelRing> rings;
    const Bounds outer{0, 0, width, height};
    if (width <= 0 || height <= 0)
        return rings;
    rings.push_back(sunken ? BevelRing{outer, R::DarkShadow, R::BtnHighlight}
                           : BevelRing{outer, R::BtnHighlight, R::DarkShadow});
    // The inner ring needs at least a 3x3 button, which leaves a 1x1 ring inside.
    if (width > 2 && height > 2) {
        const Bounds inner = inset(outer, 1);
        rings.push_back(sunken ? BevelRing{inner, R::BtnShadow, R::BtnFace} : BevelRing{inner, R::BtnFace, R::BtnShadow});
    }
    return rings;
}

Bounds panelAlignArea(int width, int height, BevelCut outer, BevelCut inner, int bevelWidth,
                      int borderWidth)
{
    // For example, a 50x40 panel with a raised outer bevel, a lowered inner bevel, bevelWidth 1
    // and borderWidth 2 is inset by 4, giving {4,4,42,32}.
    return inset({0, 0, width, height}, borderWidth + std::int64_t{bevelWidth} * drawnBevels(outer, inner));
}

}  // namespace tcm::toolkit
