#pragma once

#include "toolkit/paint/canvas.h"
#include "toolkit/rules/bevel.h"

#include <span>

namespace tcm::toolkit {

// Draws bevel rings with the desktop's colours, one pixel wide each, in
// filled rectangles so that clipping never changes a pixel.
void paintRings(Canvas& canvas, std::span<const BevelRing> rings, const SystemColours& colours);

}  // namespace tcm::toolkit
