#pragma once

#include "toolkit/rules/bevel.h"

#include <cstdint>

namespace tcm::toolkit {

// A colour to draw with: red, green, blue.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // From 0xRRGGBB.
    static constexpr Colour fromRgb(std::uint32_t rgb)
    {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    constexpr std::uint32_t rgb() const { return std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue; }
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour black{0, 0, 0};

// The desktop's colours for classic 3-D frames, from the user's colour
// scheme: each platform fills them in from its own.
struct SystemColours {
    Colour btnFace;
    Colour btnShadow;
    Colour btnHighlight;
    Colour darkShadow;
    Colour window;
    Colour windowText;

    Colour of(ColourRole role) const;
};

}  // namespace tcm::toolkit
