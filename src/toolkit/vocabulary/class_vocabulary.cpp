#include "toolkit/vocabulary/class_vocabulary.h"

namespace tcm::toolkit {

namespace {

using K = ValueKind;

// Names of enumerated values, in the order of the enumerations they stand for.
constexpr std::string_view alignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
constexpr std::string_view bevelCutNames[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
constexpr std::string_view windowStateNames[] = {"wsNormal", "wsMinimized", "wsMaximized"};
constexpr std::string_view fontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
constexpr std::string_view charsetNames[] = {
    "ANSI_CHARSET",    "DEFAULT_CHARSET", "SYMBOL_CHARSET",      "MAC_CHARSET",    "SHIFTJIS_CHARSET",
    "HANGEUL_CHARSET", "JOHAB_CHARSET",   "GB2312_CHARSET",      "CHINESEBIG5_CHARSET",
    "GREEK_CHARSET",   "TURKISH_CHARSET", "VIETNAMESE_CHARSET",  "HEBREW_CHARSET", "ARABIC_CHARSET",
    "BALTIC_CHARSET",  "RUSSIAN_CHARSET", "THAI_CHARSET",        "EASTEUROPE_CHARSET", "OEM_CHARSET",
};

// The integers each measure may hold: what a window can really have. With
// every coordinate and extent inside 16 bits, a far edge (coordinate plus
// extent), a scroll range and each sum the layout makes of a window's
// controls stay far inside int.
constexpr IntegerRange coordinate{-32768, 32767};  // a control may lie partly before its parent's origin
constexpr IntegerRange extent{0, 32767};
constexpr IntegerRange tabPosition{0, 32767};      // a place among the control's siblings
constexpr IntegerRange bevelWidth{1, 32767};       // a bevel is drawn at least one pixel wide
constexpr IntegerRange borderWidth{0, 32767};
// The window font in pixels: negative the character height, positive the
// cell height, 0 the default size. Even scaled ten times (a description of
// 48 pixels per inch on a display of 480) it stays far below the sizes, near
// 16000 pixels, at which a font's line height is no longer measured right.
constexpr IntegerRange fontHeight{-1024, 1024};
// The font's line height when the description was made: at least one pixel,
// and room for tall line spacing of a 1024-pixel font.
constexpr IntegerRange textHeight{1, 2048};
// Displays from half to ten times the usual 96 pixels per inch.
constexpr IntegerRange pixelsPerInch{48, 960};

constexpr StoredProperty formProperties[] = {
    {"Left", K::Integer, {}, coordinate},  // the outer frame when the window is not maximised
    {"Top", K::Integer, {}, coordinate},
    {"Width", K::Integer, {}, extent},
    {"Height", K::Integer, {}, extent},
    {"Caption", K::Text},
    {"Color", K::Colour},
    {"Font.Charset", K::Identifier, charsetNames},
    {"Font.Color", K::Colour},
    {"Font.Height", K::Integer, {}, fontHeight},
    {"Font.Name", K::Text},
    {"Font.Style", K::Set, fontStyleNames},
    {"OldCreateOrder", K::Boolean},
    {"WindowState", K::Identifier, windowStateNames},
    {"PixelsPerInch", K::Integer, {}, pixelsPerInch},
    {"TextHeight", K::Integer, {}, textHeight},
};

constexpr StoredProperty controlProperties[] = {
    {"Left", K::Integer, {}, coordinate},
    {"Top", K::Integer, {}, coordinate},
    {"Width", K::Integer, {}, extent},
    {"Height", K::Integer, {}, extent},
    {"Visible", K::Boolean},
    {"Align", K::Identifier, alignNames},
    {"TabOrder", K::Integer, {}, tabPosition},
};

constexpr StoredProperty panelProperties[] = {
    {"BevelInner", K::Identifier, bevelCutNames},
    {"BevelOuter", K::Identifier, bevelCutNames},
    {"BevelWidth", K::Integer, {}, bevelWidth},
    {"BorderWidth", K::Integer, {}, borderWidth},
    {"Color", K::Colour},
};

constexpr StoredProperty imageProperties[] = {
    {"AutoSize", K::Boolean},
    {"Stretch", K::Boolean},
    {"Center", K::Boolean},
    {"Proportional", K::Boolean},
    {"Transparent", K::Boolean},
    {"Picture.Data", K::Bytes},  // class name of the picture format, then its file
};

constexpr StoredProperty speedButtonProperties[] = {
    {"Glyph.Data", K::Bytes},  // a 4-byte length, then a bitmap file
    {"OnClick", K::Handler},
};

constexpr StoredProperty memoProperties[] = {
    {"Lines.Strings", K::TextList},
};

const ClassVocabulary form{"TForm", nullptr, formProperties, true};
const ClassVocabulary control{"TControl", nullptr, controlProperties};
const ClassVocabulary panel{"TPanel", &control, panelProperties, true};
const ClassVocabulary image{"TImage", &control, imageProperties};
const ClassVocabulary speedButton{"TSpeedButton", &control, speedButtonProperties};
const ClassVocabulary memo{"TMemo", &control, memoProperties};

constexpr const ClassVocabulary* controlClasses[] = {&panel, &image, &speedButton, &memo};

}  // namespace

const StoredProperty* ClassVocabulary::find(std::string_view property) const
{
    for (const ClassVocabulary* c = this; c; c = c->base)
        for (const StoredProperty& p : c->properties)
            if (p.name == property)
                return &p;
    return nullptr;
}

const ClassVocabulary& formVocabulary() { return form; }
const ClassVocabulary& controlVocabulary() { return control; }
const ClassVocabulary& panelVocabulary() { return panel; }
const ClassVocabulary& imageVocabulary() { return image; }
const ClassVocabulary& speedButtonVocabulary() { return speedButton; }
const ClassVocabulary& memoVocabulary() { return memo; }

const ClassVocabulary* findControlVocabulary(std::string_view className)
{
    for (const ClassVocabulary* c : controlClasses)
        if (c->name == className)
            return c;
    return nullptr;
}

std::vector<std::string_view> controlClassNames()
{
    std::vector<std::string_view> names;
    for (const ClassVocabulary* c : controlClasses)
        names.push_back(c->name);
    return names;
}

}  // namespace tcm::toolkit
