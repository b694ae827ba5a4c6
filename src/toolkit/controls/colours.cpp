/*
 * Turns a TColor into a QColor: system colours come from the palette's active-group roles, and any
 * other colour is unpacked from its stored RGB value.
 */
#include "toolkit/controls/colours.h"

namespace tcm::toolkit {

QColor TColor::resolve(const QPalette& palette) const
{
    // The palette roles that hold the desktop's classic 3-D colours.
    switch (system_) {
    case System::BtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case System::BtnShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case System::BtnHighlight:
        return palette.color(QPalette::Active, QPalette::Light);
    case System::Window:
        return palette.color(QPalette::Active, QPalette::Base);
    case System::WindowText:
        return palette.color(QPalette::Active, QPalette::Text);
    case System::None:
        break;
    }
    // rgb_ holds red in the low byte and blue in bits 16–23; 0x0000FF resolves to pure red.
    return QColor(rgb_ & 0xFF, (rgb_ >> 8) & 0xFF, (rgb_ >> 16) & 0xFF);
}

}  // namespace tcm::toolkit
