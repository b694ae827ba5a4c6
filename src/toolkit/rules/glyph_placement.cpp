#include "toolkit/rules/glyph_placement.h"

#include <cstdint>

namespace tcm::toolkit {

Bounds glyphPlacement(int buttonWidth, int buttonHeight, int glyphWidth, int glyphHeight, ButtonState state)
{
    // In 64 bits, so sizes anywhere in int's range give a place in it.
    const std::int64_t innerWidth = std::int64_t{buttonWidth} - 2 * buttonFrameWidth;
    const std::int64_t innerHeight = std::int64_t{buttonHeight} - 2 * buttonFrameWidth;
    // Integer division truncates toward zero: -19 / 2 is -9.
    const std::int64_t x = (innerWidth - glyphWidth + 1) / 2;
    const std::int64_t y = (innerHeight - glyphHeight + 1) / 2;
    const int shift = state == ButtonState::Down ? 1 : 0;
    return {clampToInt(buttonFrameWidth + x + shift), clampToInt(buttonFrameWidth + y + shift), glyphWidth,
            glyphHeight};
}

}  // namespace tcm::toolkit
