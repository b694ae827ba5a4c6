#include "toolkit/paint/bevel_painter.h"

namespace tcm::toolkit {

void paintRings(Canvas& canvas, std::span<const BevelRing> rings, const SystemColours& colours)
{
    for (const BevelRing& ring : rings) {
        const Bounds& r = ring.outline;
        const Colour topLeft = colours.of(ring.topLeft);
        const Colour bottomRight = colours.of(ring.bottomRight);
        // Top and left edges, stopping short of the top-right and bottom-left corners.
        canvas.fillRect({r.left, r.top, r.width - 1, 1}, topLeft);
        canvas.fillRect({r.left, r.top, 1, r.height - 1}, topLeft);
        // Right and bottom edges, corners included.
        canvas.fillRect({r.right() - 1, r.top, 1, r.height}, bottomRight);
        canvas.fillRect({r.left, r.bottom() - 1, r.width, 1}, bottomRight);
    }
}

}  // namespace tcm::toolkit
