#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tcm::toolkit {

// The desktop colours a stored colour can follow; None is a fixed RGB value.
enum class SystemColour { None, BtnFace, BtnShadow, BtnHighlight, Window, WindowText };

// A colour a description may name: a system colour, or a fixed value in
// the stored 0x00BBGGRR byte order.
struct NamedColour {
    std::string_view name;
    SystemColour system = SystemColour::None;
    std::uint32_t rgb = 0;
};

std::span<const NamedColour> namedColours();
// The colour of that name, or null.
const NamedColour* findNamedColour(std::string_view name);

}  // namespace tcm::toolkit
