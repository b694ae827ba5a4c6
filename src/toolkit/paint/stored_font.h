#pragma once

#include "toolkit/paint/stored_colour.h"

#include <string>

namespace tcm::toolkit {

// A stored font. A negative height is the character height without internal
// leading, a positive one the full cell height, both in pixels.
struct TFont {
    std::string name = "MS Sans Serif";
    int height = -11;
    TColor color = clWindowText;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

}  // namespace tcm::toolkit
