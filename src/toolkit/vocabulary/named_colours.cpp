/*
 * Keeps the fixed table of colour names a description may use, and finds entries in it by exact
 * name.
 */
#include "toolkit/vocabulary/named_colours.h"

namespace tcm::toolkit {

namespace {

using S = SystemColour;

// The sixteen basic colours and the desktop colours the controls draw with.
constexpr NamedColour colours[] = {
    {"clBlack", S::None, 0x000000},   {"clMaroon", S::None, 0x000080}, {"clGreen", S::None, 0x008000},
    {"clOlive", S::None, 0x008080},   {"clNavy", S::None, 0x800000},   {"clPurple", S::None, 0x800080},
    {"clTeal", S::None, 0x808000},    {"clGray", S::None, 0x808080},   {"clSilver", S::None, 0xC0C0C0},
    {"clRed", S::None, 0x0000FF},     {"clLime", S::None, 0x00FF00},   {"clYellow", S::None, 0x00FFFF},
    {"clBlue", S::None, 0xFF0000},    {"clFuchsia", S::None, 0xFF00FF}, {"clAqua", S::None, 0xFFFF00},
    {"clWhite", S::None, 0xFFFFFF},
    {"clBtnFace", S::BtnFace},        {"clBtnShadow", S::BtnShadow},   {"clBtnHighlight", S::BtnHighlight},
    {"clWindow", S::Window},          {"clWindowText", S::WindowText},
};

}  // namespace

std::span<const NamedColour> namedColours()
{
    // The span views a table with static storage, so it stays valid for the program's whole run;
    // fixed colours come first and system colours after.
    return colours;
}

const NamedColour* findNamedColour(std::string_view name)
{
    // A linear, case-sensitive scan: "clred" finds nothing, and the pointer returned points into
    // the static table.
    for (const NamedColour& c : colours)
        if (c.name == name)
            return &c;
    return nullptr;
}

}  // namespace tcm::toolkit
