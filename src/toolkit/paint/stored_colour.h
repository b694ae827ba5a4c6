#pragma once

#include "toolkit/paint/colour.h"
#include "toolkit/vocabulary/named_colours.h"

#include <cstdint>

namespace tcm::toolkit {

// A stored colour: one of the desktop's system colours, or a fixed RGB value.
class TColor {
public:
    using System = SystemColour;

    static TColor system(System s) { return TColor(s, 0); }
    static TColor rgb(std::uint32_t rgb) { return TColor(System::None, rgb); }
    static TColor named(const NamedColour& c) { return TColor(c.system, c.rgb); }

    // The colour to draw with, following the user's colour scheme for system colours.
    Colour resolve(const SystemColours& colours) const;

    friend bool operator==(const TColor&, const TColor&) = default;

private:
    TColor(System s, std::uint32_t rgb) : system_(s), rgb_(rgb) {}
    System system_;
    std::uint32_t rgb_;  // 0x00BBGGRR, the stored byte order
};

inline const TColor clBtnFace = TColor::system(TColor::System::BtnFace);
inline const TColor clBtnShadow = TColor::system(TColor::System::BtnShadow);
inline const TColor clBtnHighlight = TColor::system(TColor::System::BtnHighlight);
inline const TColor clWindow = TColor::system(TColor::System::Window);
inline const TColor clWindowText = TColor::system(TColor::System::WindowText);

}  // namespace tcm::toolkit
