#pragma once

#include "graphics/glyph_mask.h"
#include "graphics/raster.h"
#include "toolkit/paint/colour.h"
#include "toolkit/rules/geometry.h"

namespace tcm::toolkit {

// What the shared painters draw on: a control's surface, in its own
// coordinates, already clipped by the platform to what is being repainted.
// Each platform implements it on its own drawing (a QPainter, a device
// context); every call touches exactly the pixels it names, so the pixels
// the painters define come out the same everywhere.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Fills `area` with `colour`.
    virtual void fillRect(Bounds area, Colour colour) = 0;
    // Draws `raster` into `dest`, only where it meets `clip`: pixel for pixel
    // when the sizes agree (copying just that part), scaled otherwise.
    virtual void drawRaster(const graphics::Raster& raster, Bounds dest, Bounds clip) = 0;
    // Draws the image's pixels with their top-left corner at (x, y), leaving
    // the canvas as it was wherever the mask marks a pixel transparent.
    virtual void drawMasked(const graphics::MaskedImage& image, int x, int y) = 0;
};

}  // namespace tcm::toolkit
