#pragma once

#include "toolkit/paint/canvas.h"

class QPainter;

namespace tcm::toolkit {

// The canvas on a QPainter, as a control's paint event opens it.
class QPainterCanvas : public Canvas {
public:
    explicit QPainterCanvas(QPainter& painter) : painter_(painter) {}

    void fillRect(Bounds area, Colour colour) override;
    void drawRaster(const graphics::Raster& raster, Bounds dest, Bounds clip) override;
    void drawMasked(const graphics::MaskedImage& image, int x, int y) override;

private:
    QPainter& painter_;
};

}  // namespace tcm::toolkit
