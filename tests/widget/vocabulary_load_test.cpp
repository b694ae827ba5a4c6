// Every value the form compiler accepts, the window applies: each property
// of each class's vocabulary, with each kind of value it takes, is compiled
// from text and loaded into a real window. Integers just outside a
// property's range are refused by both.

#include "form_compiler/form_compiler.h"
#include "form_text/form_error.h"
#include "stream/stream_reader.h"
#include "toolkit/application/form_loader.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/speed_button.h"
#include "toolkit/rules/exceptions.h"
#include "toolkit/vocabulary/class_vocabulary.h"
#include "toolkit/vocabulary/named_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tcm::test {

// Gives the loader a form class whose published table binds Panel1, Image1, SpeedButton1 and Memo1
// and the handler name ButtonClick. ButtonClick does nothing, because only its name is needed for
// handler values.
class TEveryPropertyForm : public toolkit::TForm {
public:
    static const toolkit::PublishedTable Published;
    toolkit::TPanel* Panel1 = nullptr;
    toolkit::TImage* Image1 = nullptr;
    toolkit::TSpeedButton* SpeedButton1 = nullptr;
    toolkit::TMemo* Memo1 = nullptr;

    void ButtonClick(toolkit::TObject*) {}
};

namespace {
constexpr toolkit::PublishedField everyPropertyFields[] = {
    TCM_PUBLISHED_FIELD(TEveryPropertyForm, Panel1),
    TCM_PUBLISHED_FIELD(TEveryPropertyForm, Image1),
    TCM_PUBLISHED_FIELD(TEveryPropertyForm, SpeedButton1),
    TCM_PUBLISHED_FIELD(TEveryPropertyForm, Memo1),
};
constexpr toolkit::PublishedMethod everyPropertyMethods[] = {TCM_PUBLISHED_METHOD(TEveryPropertyForm, ButtonClick)};
}  // namespace
TCM_PUBLISHED_TABLE(TEveryPropertyForm, everyPropertyFields, everyPropertyMethods);

namespace {

using toolkit::StoredProperty;
using toolkit::ValueKind;

// Values of each kind, as the text form writes them.
std::vector<std::string> sampleValues(const StoredProperty& p)
{
    // Copies a colour name unchanged into the list, so named colours are written as bare names.
    auto quoted = [](std::string_view s) { return std::string(s); };
    switch (p.kind) {
    case ValueKind::Integer: {
        // The ends of its range, and values inside it in each stored width.
        const toolkit::IntegerRange range = p.integers;
        const std::string low = std::to_string(range.minimum), high = std::to_string(range.maximum);
        // If the range is 1..255, the values are "1", "255", "int8 1", "int16 255" and "int32 1".
        // Clamping 0 keeps the small value inside ranges that exclude zero.
        const std::string small = std::to_string(std::clamp(0, range.minimum, range.maximum));
        return {low, high, "int8 " + small, "int16 " + high, "int32 " + low};
    }
    case ValueKind::Boolean: return {"true", "false"};
    // The same text in plain, utf8 and wide form.
    case ValueKind::Text: return {"\"8-bit\"", "utf8 \"中医\"", "wide \"中医\""};
    // Every name the property accepts, one value each.
    case ValueKind::Identifier: return {p.names.begin(), p.names.end()};
    case ValueKind::Colour: {
        // A plain integer, a 32-bit prefixed integer, and then every named colour.
        std::vector<std::string> values{"255", "int32 16777215"};
        for (const toolkit::NamedColour& c : toolkit::namedColours())
            values.push_back(quoted(c.name));
        return values;
    }
    case ValueKind::Set: {
        std::string all;
        // Joins the names into "a, b, c". With no names, both values are "[]".
        for (std::string_view n : p.names)
            all += (all.empty() ? "" : ", ") + std::string(n);
        return {"[]", "[" + all + "]"};
    }
    case ValueKind::Bytes:
        // Glyph.Data takes a glyph file, and every other byte property takes a JPEG picture. The
        // paths are resolved against the content directory given to the compiler.
        return {p.name == "Glyph.Data" ? "glyph \"glyphs/hand.bmp\""
                                       : "picture TJPEGImage \"pictures/hand-chart.jpg\""};
    // An empty list, and a list with one string in each encoding.
    case ValueKind::TextList: return {"()", "(\"a\", lstring \"b\", utf8 \"c\", wide \"d\")"};
    case ValueKind::Handler: return {"ButtonClick"};
    }
    // Reached only for a kind the switch does not name. No values are then tested for that
    // property.
    return {};
}

// The window holding one control of each class; `line` goes into the object
// named `target`.
std::string description(std::string_view target, const std::string& line)
{
    // Only the object named target gets the line, indented four spaces. Every other object's body
    // is empty.
    auto body = [&](std::string_view name) { return name == target ? "    " + line + "\n" : std::string(); };
    // SpeedButton1 is nested inside Panel1, and Image1 and Memo1 sit directly on the form.
    return "TEveryPropertyForm EveryPropertyForm {\n" + body("EveryPropertyForm") +
           "  TPanel Panel1 {\n" + body("Panel1") +
           "    TSpeedButton SpeedButton1 {\n" + body("SpeedButton1") + "    }\n" +
           "  }\n"
           "  TImage Image1 {\n" + body("Image1") + "  }\n"
           "  TMemo Memo1 {\n" + body("Memo1") + "  }\n"
           "}\n";
}

TEST(Vocabulary, EveryValueThatCompilesLoads)
{
    const struct {
        std::string_view object;
        const toolkit::ClassVocabulary& vocabulary;
    } classes[] = {
        {"EveryPropertyForm", toolkit::formVocabulary()}, {"Panel1", toolkit::panelVocabulary()},
        {"SpeedButton1", toolkit::speedButtonVocabulary()}, {"Image1", toolkit::imageVocabulary()},
        {"Memo1", toolkit::memoVocabulary()},
    };
    tools::ValidationOptions options;
    // Declares ButtonClick as a known method so that the Handler sample passes validation.
    options.methods = std::vector<std::string>{"ButtonClick"};
    int loaded = 0;
    for (const auto& c : classes) {
        // Follows the base chain until it reaches null, so inherited properties are tested for
        // each object as well.
        for (const toolkit::ClassVocabulary* v = &c.vocabulary; v; v = v->base) {
            for (const StoredProperty& p : v->properties) {
                for (const std::string& value : sampleValues(p)) {
                    const std::string line = std::string(p.name) + " = " + value;
                    SCOPED_TRACE(std::string(c.object) + ": " + line);
                    // Each value gets its own compile and a fresh form, so one property is set at
                    // a time and one failure does not affect the next case.
                    const tools::CompiledForm compiled =
                        tools::compileFormText(description(c.object, line), "every.form", TCM_CONTENT_DIR, options);
                    TEveryPropertyForm form;
                    try {
                        toolkit::FormLoader(form).load(stream::readComponentStream(compiled.stream));
                        ++loaded;
                    } catch (const toolkit::Exception& e) {
                        ADD_FAILURE() << e.message();
                    }
                }
            }
        }
    }
    // Makes sure the loops really covered many values, so an empty vocabulary cannot pass without
    // testing anything.
    EXPECT_GT(loaded, 100);
}

// The integers just outside each property's range are refused by the form
// compiler and, stored without its check, by the loader.
TEST(Vocabulary, EveryIntegerOutsideItsRangeIsRefusedByBoth)
{
    const struct {
        std::string_view object;
        const toolkit::ClassVocabulary& vocabulary;
    } classes[] = {{"EveryPropertyForm", toolkit::formVocabulary()}, {"Panel1", toolkit::panelVocabulary()}};
    tools::ValidationOptions unchecked;
    // Turning off the vocabulary lets the compiler write out-of-range integers, so the loader's
    // own check is what gets tested.
    unchecked.useVocabulary = false;
    int refused = 0;
    for (const auto& c : classes) {
        for (const toolkit::ClassVocabulary* v = &c.vocabulary; v; v = v->base) {
            for (const StoredProperty& p : v->properties) {
                if (p.kind != ValueKind::Integer)
                    continue;
                // Widened to 64 bits so that minimum - 1 and maximum + 1 cannot overflow int at
                // the ends of its range.
                const std::int64_t outside[] = {std::int64_t{p.integers.minimum} - 1, std::int64_t{p.integers.maximum} + 1};
                for (std::int64_t value : outside) {
                    const std::string line = std::string(p.name) + " = int32 " + std::to_string(value);
                    SCOPED_TRACE(std::string(c.object) + ": " + line);
                    const std::string text = description(c.object, line);
                    // Default options check the vocabulary, so the compiler must refuse the value.
                    EXPECT_THROW(tools::compileFormText(text, "outside.form", TCM_CONTENT_DIR, {}), tools::FormError);
                    const tools::CompiledForm compiled =
                        tools::compileFormText(text, "outside.form", TCM_CONTENT_DIR, unchecked);
                    TEveryPropertyForm form;
                    try {
                        toolkit::FormLoader(form).load(stream::readComponentStream(compiled.stream));
                        ADD_FAILURE() << "loaded";
                    } catch (const toolkit::Exception& e) {
                        // For example, a value on Panel1 must fail with "Error reading
                        // Panel1.<property>: Invalid property value".
                        EXPECT_EQ(e.message(), "Error reading " + std::string(c.object) + "." + std::string(p.name) +
                                                   ": Invalid property value");
                        ++refused;
                    }
                }
            }
        }
    }
    // Each integer property contributes two refusals, so this requires more than ten integer
    // properties across both classes.
    EXPECT_GT(refused, 20);
}

// Identifiers stand for enumerators by their place in the vocabulary's
// list: each name must reach the value it says.
TEST(Vocabulary, EachNameMeansItsOwnValue)
{
    using toolkit::Align;
    using toolkit::BevelCut;
    using toolkit::WindowState;
    tools::ValidationOptions options;
    // Compiles with vocabulary checks on and loads into the given form. Any exception escapes and
    // fails the test.
    auto load = [&](TEveryPropertyForm& form, std::string_view object, const std::string& line) {
        const tools::CompiledForm compiled =
            tools::compileFormText(description(object, line), "names.form", TCM_CONTENT_DIR, options);
        toolkit::FormLoader(form).load(stream::readComponentStream(compiled.stream));
    };
    const std::pair<std::string, Align> aligns[] = {{"alNone", Align::None},    {"alTop", Align::Top},
                                                   {"alBottom", Align::Bottom}, {"alLeft", Align::Left},
                                                   {"alRight", Align::Right},   {"alClient", Align::Client}};
    for (const auto& [name, value] : aligns) {
        TEveryPropertyForm form;
        load(form, "Image1", "Align = " + name);
        EXPECT_EQ(form.Image1->align(), value) << name;
    }
    const std::pair<std::string, BevelCut> cuts[] = {{"bvNone", BevelCut::None},
                                                     {"bvLowered", BevelCut::Lowered},
                                                     {"bvRaised", BevelCut::Raised},
                                                     {"bvSpace", BevelCut::Space}};
    for (const auto& [name, value] : cuts) {
        // Separate forms keep the inner value from being the one read when BevelOuter is checked.
        TEveryPropertyForm inner;
        load(inner, "Panel1", "BevelInner = " + name);
        EXPECT_EQ(inner.Panel1->bevelInner(), value) << name;
        TEveryPropertyForm outer;
        load(outer, "Panel1", "BevelOuter = " + name);
        EXPECT_EQ(outer.Panel1->bevelOuter(), value) << name;
    }
    const std::pair<std::string, WindowState> states[] = {{"wsNormal", WindowState::Normal},
                                                          {"wsMinimized", WindowState::Minimized},
                                                          {"wsMaximized", WindowState::Maximized}};
    for (const auto& [name, value] : states) {
        TEveryPropertyForm form;
        load(form, "EveryPropertyForm", "WindowState = " + name);
        EXPECT_EQ(form.windowState(), value) << name;
    }
    const struct {
        std::string set;
        std::array<bool, 4> boldItalicUnderlineStrikeOut;
    } styles[] = {
        {"[]", {false, false, false, false}},          {"[fsBold]", {true, false, false, false}},
        {"[fsItalic]", {false, true, false, false}},   {"[fsUnderline]", {false, false, true, false}},
        {"[fsStrikeOut]", {false, false, false, true}}, {"[fsStrikeOut, fsBold]", {true, false, false, true}},
    };
    for (const auto& style : styles) {
        TEveryPropertyForm form;
        load(form, "EveryPropertyForm", "Font.Style = " + style.set);
        // Reads the font as loaded from the stream, with one flag for each of the four styles.
        const toolkit::TFont& f = form.storedFont();
        EXPECT_EQ((std::array<bool, 4>{f.bold, f.italic, f.underline, f.strikeOut}),
                  style.boldItalicUnderlineStrikeOut)
            << style.set;
    }
}

}  // namespace
}  // namespace tcm::test

