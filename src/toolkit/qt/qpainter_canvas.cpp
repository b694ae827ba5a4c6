/*
 * Puts the toolkit canvas on a QPainter, turning bounds into QRect and colours into QColor before
 * each call.
 */
#include "toolkit/qt/qpainter_canvas.h"

#include "toolkit/qt/masked_image.h"
#include "toolkit/qt/palette_colours.h"
#include "toolkit/qt/raster_drawing.h"

#include <QPainter>

namespace tcm::toolkit {

namespace {

QRect toQRect(Bounds b)
{
    // Bounds give left, top, width and height, in the order QRect's constructor takes them.
    return QRect(b.left, b.top, b.width, b.height);
}

}  // namespace

void QPainterCanvas::fillRect(Bounds area, Colour colour)
{
    painter_.fillRect(toQRect(area), toQColor(colour));
}

void QPainterCanvas::drawRaster(const graphics::Raster& raster, Bounds dest, Bounds clip)
{
    toolkit::drawRaster(painter_, raster, toQRect(dest), toQRect(clip));
}

void QPainterCanvas::drawMasked(const graphics::MaskedImage& image, int x, int y)
{
    // Drawn at its own size, with its top-left at (x, y).
    painter_.drawImage(QPoint(x, y), maskedImage(image));
}

}  // namespace tcm::toolkit
