/*
 * Paints panels and speed buttons on a Canvas from the shared frame and glyph rules. The
 * background is filled first, then the bevel rings are drawn over it, then any glyph.
 */
#include "toolkit/paint/control_painters.h"

#include "toolkit/paint/bevel_painter.h"

namespace tcm::toolkit {

void paintPanel(Canvas& canvas, int width, int height, const PanelLook& look, const SystemColours& colours)
{
    const PanelFrame frame =
        panelFrame(width, height, look.bevelOuter, look.bevelInner, look.bevelWidth, look.borderWidth);
    // The fill comes first so that it does not cover the rings' edge pixels.
    canvas.fillRect({0, 0, width, height}, look.color.resolve(colours));
    paintRings(canvas, frame.rings, colours);
}

void paintSpeedButton(Canvas& canvas, int width, int height, ButtonState state, const graphics::MaskedImage& glyph,
                      const SystemColours& colours)
{
    canvas.fillRect({0, 0, width, height}, colours.btnFace);
    paintRings(canvas, pushButtonRings(width, height, state == ButtonState::Down), colours);
    // The mask must have the pixels' size; a glyph with an unmade or mismatched mask is skipped,
    // as is an empty one.
    const bool masked = glyph.mask.width() == glyph.pixels.width() && glyph.mask.height() == glyph.pixels.height();
    if (glyph.pixels.empty() || !masked)
        return;
    // The state goes to glyphPlacement, which decides where the glyph sits when the button is
    // pressed.
    const Bounds at = glyphPlacement(width, height, glyph.pixels.width(), glyph.pixels.height(), state);
    canvas.drawMasked(glyph, at.left, at.top);
}

}  // namespace tcm::toolkit
