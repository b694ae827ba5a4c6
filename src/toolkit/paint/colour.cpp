/*
 * Maps a bevel colour role to the scheme's colour; BtnFace, and any value outside the listed
 * roles, gives the button face colour.
 */
#include "toolkit/paint/colour.h"

namespace tcm::toolkit {

Colour SystemColours::of(ColourRole role) const
{
    switch (role) {
    case ColourRole::BtnShadow:
        return btnShadow;
    case ColourRole::BtnHighlight:
        return btnHighlight;
    case ColourRole::DarkShadow:
        return darkShadow;
    case ColourRole::BtnFace:
        break;
    }
    return btnFace;
}

}  // namespace tcm::toolkit
