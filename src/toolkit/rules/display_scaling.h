#pragma once

#include "toolkit/rules/geometry.h"

namespace tcm::toolkit {

// a * b / c rounded to the nearest integer, halves away from zero, computed
// in 64 bits so large coordinates cannot overflow; a quotient beyond int is
// pulled into its range. With c = 0 the result is the limit on the side of
// a * b's sign (0 when a * b is 0).
int mulDiv(int a, int b, int c);

// What a control keeps when the layout is scaled.
enum class ScaleKeep { Nothing, Height };

// Scales stored bounds by measured/stored: left and top are scaled, the right
// and bottom edges are scaled and width and height follow from them, so
// neighbouring controls stay flush. ScaleKeep::Height keeps the stored height.
// A stored text height that is not positive gives no ratio: the bounds are
// returned as stored.
Bounds scaleBounds(Bounds stored, int measured, int storedTextHeight, ScaleKeep keep = ScaleKeep::Nothing);

// The window font's height for a display of `pixelsPerInch` when it was
// stored for `storedPixelsPerInch`; unscaled when that is not positive.
int scaleFontHeight(int height, int pixelsPerInch, int storedPixelsPerInch);

}  // namespace tcm::toolkit
