// The main window's compiled stream (built by tcm-formc from
// src/ui/Unit1.form) holds exactly the records, properties, tags and values
// the viewer is built from, in stream order.

#include "stream/stream_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using tcm::stream::Value;
using tcm::stream::ValueTag;

// One record flattened: depth in the tree and "Name=kind:value" per property.
struct Flat {
    std::string className;
    std::string name;
    // The root record is 0, and each nesting level adds one, as flatten assigns it.
    int depth;
    std::vector<std::string> properties;
};

// Each value gets a kind prefix plus the part that is compared. Integers give their number,
// strings and identifiers their text, byte blocks only their size, and lists only their item
// count, so large payloads need not be spelled out. Each set name is followed by a comma, so an
// empty set renders as "set:".
std::string render(const Value& v)
{
    const std::string text(v.text());
    switch (v.tag) {
    case ValueTag::Int8: return "i8:" + std::to_string(v.integer);
    case ValueTag::Int16: return "i16:" + std::to_string(v.integer);
    case ValueTag::Int32: return "i32:" + std::to_string(v.integer);
    case ValueTag::True: return "true";
    case ValueTag::False: return "false";
    case ValueTag::String: return "str:" + text;
    case ValueTag::Ident: return "id:" + text;
    case ValueTag::Binary: return "bin:" + std::to_string(v.data.size());
    case ValueTag::List: return "list:" + std::to_string(v.items.size());
    case ValueTag::Set: {
        std::string out = "set:";
        for (std::string_view n : v.names)
            out += std::string(n) + ",";
        return out;
    }
    // Any other tag renders with its number. That matches no expected entry, so the comparison
    // fails and shows the tag.
    default: return "other tag " + std::to_string(static_cast<int>(v.tag));
    }
}

// Depth first, each parent before its children, so out follows stream order and the depth shows
// where a record nests.
void flatten(const tcm::stream::ObjectRecord& r, int depth, std::vector<Flat>& out)
{
    Flat f{std::string(r.className), std::string(r.name), depth, {}};
    for (const tcm::stream::Property& p : r.properties)
        f.properties.push_back(std::string(p.name) + "=" + render(p.value));
    out.push_back(f);
    for (const auto& child : r.children)
        flatten(child, depth + 1, out);
}

// The stored picture and glyph values hold the content files whole: a
// picture as class-name length, class name, a 4-byte length and the file; a
// glyph as a 4-byte length and the file.
std::string storedFile(const char* property, std::size_t header, const char* file)
{
    // TCM_CONTENT_DIR is a string literal pasted together with "/" at compile time. The file's
    // size on disk plus the header gives the expected byte count.
    const auto size = std::filesystem::file_size(std::string(TCM_CONTENT_DIR "/") + file);
    return std::string(property) + "=bin:" + std::to_string(header + size);
}
// The header is 1 + 10 + 4: a length byte, a 10-byte class name and a 4-byte length. A 50000-byte
// JPEG therefore gives "Picture.Data=bin:50015".
std::string jpegPicture(const char* file) { return storedFile("Picture.Data", 1 + 10 + 4, file); }
// The layout is the same with a 7-byte class name, so the header is 12 bytes.
std::string bitmapPicture(const char* file) { return storedFile("Picture.Data", 1 + 7 + 4, file); }
// A glyph has no class name, only the 4-byte length in front of the file.
std::string glyph(const char* file) { return storedFile("Glyph.Data", 4, file); }

// Entries appear in flatten order, with depth marking nesting; the SpeedButtons and Memo1 sit at
// depth 2 under Panel1. Each integer kind is the one the stream holds. For example, Top 108 is i8,
// while Left 239 is above 127 and so i16.
const std::vector<Flat> kExpected = {
    {"TForm1", "Form1", 0,
     {"Left=i16:239", "Top=i8:108", "Width=i16:1032", "Height=i16:651",
      "Caption=str:Traditional Chinese Medicine help you to become a doctor!", "Color=id:clBtnFace",
      "Font.Charset=id:DEFAULT_CHARSET", "Font.Color=id:clWindowText", "Font.Height=i8:-11",
      "Font.Name=str:MS Sans Serif", "Font.Style=set:", "OldCreateOrder=false", "WindowState=id:wsMaximized",
      "PixelsPerInch=i8:96", "TextHeight=i8:13"}},
    {"TImage", "Image1", 1,
     {"Left=i16:201", "Top=i8:0", "Width=i16:1181", "Height=i16:1752", "AutoSize=true",
      jpegPicture("pictures/hand-chart.jpg"), "Stretch=true"}},
    {"TImage", "Image2", 1,
     {"Left=i16:-188", "Top=i16:-1206", "Width=i16:1700", "Height=i16:2494", "AutoSize=true",
      jpegPicture("pictures/eye-chart.jpg"), "Stretch=true",
      "Visible=false"}},
    {"TPanel", "Panel1", 1,
     {"Left=i8:0", "Top=i8:0", "Width=i16:201", "Height=i16:1752", "Align=id:alLeft", "BevelInner=id:bvRaised",
      "BevelOuter=id:bvLowered", "TabOrder=i8:0"}},
    {"TSpeedButton", "SpeedButton1", 2,
     {"Left=i8:32", "Top=i8:76", "Width=i16:143", "Height=i16:135", glyph("glyphs/hand.bmp"),
      "OnClick=id:SpeedButton1Click"}},
    {"TSpeedButton", "SpeedButton2", 2,
     {"Left=i8:36", "Top=i16:228", "Width=i16:143", "Height=i16:135", glyph("glyphs/eye.bmp"),
      "OnClick=id:SpeedButton2Click"}},
    {"TSpeedButton", "SpeedButton3", 2,
     {"Left=i8:38", "Top=i16:380", "Width=i16:143", "Height=i16:135", glyph("glyphs/face.bmp"),
      "OnClick=id:SpeedButton3Click"}},
    {"TMemo", "Memo1", 2,
     {"Left=i8:8", "Top=i8:8", "Width=i16:185", "Height=i8:65", "Lines.Strings=list:4", "TabOrder=i8:0"}},
    {"TPanel", "Panel2", 1,
     {"Left=i16:192", "Top=i8:4", "Width=i16:1173", "Height=i16:1338", "TabOrder=i8:1", "Visible=false"}},
    {"TImage", "Image3", 2,
     {"Left=i8:60", "Top=i8:2", "Width=i16:577", "Height=i16:479", bitmapPicture("pictures/face-zones.bmp")}},
    {"TMemo", "Memo2", 2,
     {"Left=i8:1", "Top=i16:484", "Width=i16:1171", "Height=i16:853", "Align=id:alBottom",
      "Lines.Strings=list:91", "TabOrder=i8:0"}},
};

TEST(Unit1Form, CompiledStreamHoldsTheMainWindow)
{
    // TCM_UNIT1_STREAM names the compiled stream file. The assertion stops the test and prints the
    // path if the file cannot be opened.
    std::ifstream in(TCM_UNIT1_STREAM, std::ios::binary);
    ASSERT_TRUE(in) << TCM_UNIT1_STREAM;
    // The extra parentheses around the first iterator keep this from parsing as a function
    // declaration. The whole file is read into bytes.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::vector<Flat> records;
    flatten(tcm::stream::readComponentStream(bytes), 0, records);

    // Counts are checked first, so the loop can index kExpected with the same i without going out
    // of range.
    ASSERT_EQ(records.size(), kExpected.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Every failure inside the loop is tagged with the expected record's name.
        SCOPED_TRACE(kExpected[i].name);
        EXPECT_EQ(records[i].className, kExpected[i].className);
        EXPECT_EQ(records[i].name, kExpected[i].name);
        EXPECT_EQ(records[i].depth, kExpected[i].depth);
        EXPECT_EQ(records[i].properties, kExpected[i].properties);
    }
}

}  // namespace
