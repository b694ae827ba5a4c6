/*
 * Draws rasters through QPainter by wrapping their pixel buffer in a QImage and limiting the
 * drawing to the area being repainted.
 */
#include "toolkit/qt/raster_drawing.h"

#include <QPainter>

namespace tcm::toolkit {

QImage imageView(const graphics::Raster& raster)
{
    if (raster.empty())
        return {};
    // Any format other than Xrgb32 is taken as packed 24-bit RGB.
    const QImage::Format format = raster.format() == graphics::PixelFormat::Xrgb32 ? QImage::Format_RGB32
                                                                                    : QImage::Format_RGB888;
    // The image borrows the raster's buffer, so the raster must outlive it; the stride lines up
    // padded rows.
    return QImage(raster.row(0), raster.width(), raster.height(), static_cast<qsizetype>(raster.stride()),
                  format);
}

void drawRaster(QPainter& painter, const graphics::Raster& raster, const QRect& dest, const QRect& clip)
{
    // For example, dest 0,0 100x50 and clip 80,40 50x50 give target 80,40 20x10.
    const QRect target = dest & clip;
    if (target.isEmpty() || raster.empty())
        return;
    const QImage image = imageView(raster);
    if (dest.size() == image.size()) {
        // One picture pixel per screen pixel: copy just the part being repainted.
        painter.drawImage(target.topLeft(), image, target.translated(-dest.topLeft()));
        return;
    }
    // Save and restore keep the added clip from reaching later drawing on the same painter.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.drawImage(dest, image);
    painter.restore();
}

}  // namespace tcm::toolkit
