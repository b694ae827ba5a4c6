/*
 * Turns a stored colour into one to draw with: system colours come from the user's scheme, and
 * fixed colours are unpacked from their stored byte order.
 */
#include "toolkit/paint/stored_colour.h"

namespace tcm::toolkit {

Colour TColor::resolve(const SystemColours& colours) const
{
    switch (system_) {
    case System::BtnFace:
        return colours.btnFace;
    case System::BtnShadow:
        return colours.btnShadow;
    case System::BtnHighlight:
        return colours.btnHighlight;
    case System::Window:
        return colours.window;
    case System::WindowText:
        return colours.windowText;
    case System::None:
        break;
    }
    // rgb_ is 0x00BBGGRR, so the low byte is red: 0x00FF8000 gives red 0, green 0x80, blue 0xFF.
    return {static_cast<std::uint8_t>(rgb_), static_cast<std::uint8_t>(rgb_ >> 8),
            static_cast<std::uint8_t>(rgb_ >> 16)};
}

}  // namespace tcm::toolkit
