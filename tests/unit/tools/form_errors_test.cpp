// Faults in a text form are refused before anything is written, each with
// FILE:LINE:COLUMN and a message that says what is wrong.

#include "form_test_support.h"

#include "form_compiler/form_parser.h"
#include "form_text/form_error.h"
#include "stream/stream_reader.h"

#include <gtest/gtest.h>

#include <optional>

namespace tcm::tools::test {
namespace {

// One source that must fail, with where the error must point and a fragment of its message.
struct ErrorCase {
    std::string source;
    std::string where;    // "LINE:COLUMN"
    std::string message;  // part of the message
    // If unset, handler names are not checked against the form. An empty vector means the form has
    // no methods, which the message shows as "(methods: none)".
    std::optional<std::vector<std::string>> methods = std::nullopt;
    std::optional<PublishedListing> published = std::nullopt;
};

// Forms wrapped in a root, so each case shows only the lines that matter.
std::string form(const std::string& body)
{
    return "TForm1 Form1 {\n" + body + "}\n";
}

// Columns are 1-based. In "  Left 239" the integer starts at column 8. In the Caption case with
// two CJK characters, Top is at column 18, where a count of bytes would give 22. For the 70-deep
// case, "  Hint = " puts the first '(' at column 10, and the 64th at column 73.
std::vector<ErrorCase> syntaxCases()
{
    return {
        {form("  Left 239\n"), "2:8", "expected '=' after 'Left', found an integer"},
        {form("  Left = 1 Top = 2\n"), "2:12", "expected a line break after the value of 'Left'"},
        // Columns count characters, not bytes.
        {form("  Caption = \"中文\" Top = 2\n"), "2:18", "expected a line break after the value of 'Caption'"},
        {form("  Left =\n"), "3:1", "expected a value, found '}'"},
        {form("  Caption = \"abc\n"), "2:13", "unterminated string"},
        {form("  Caption = \"a\\q\"\n"), "2:15", "unknown escape"},
        {form("  Caption = \"\\x4\"\n"), "2:14", "\\x needs exactly two hex digits"},
        {form("  Caption = \"\\u{110000}\"\n"), "2:14", "past U+10FFFF"},
        {form("  Caption = \"\\u{D800}\"\n"), "2:13", "surrogate; only wide strings"},
        {form("  Caption = wide \"\\x41\"\n"), "2:18", "write \\u{41} instead of \\x41"},
        {form("  Caption = wide \"a\xFF\"\n"), "2:20", "not valid UTF-8"},
        {form("  Icon.Data = <ABC>\n"), "2:15", "odd number of hex digits"},
        {form("  Icon.Data = <AZ>\n"), "2:17", "unexpected character 'Z' in a byte block"},
        {"TForm1 Form1 {\n  Icon.Data = <AB\n", "2:15", "unterminated byte block"},
        {form("  Left = 2147483648\n"), "2:10", "does not fit in an int32"},
        {form("  Left = int8 200\n"), "2:15", "200 does not fit in an int8 (-128..127)"},
        {form("  Left = int16 \"5\"\n"), "2:16", "expected an integer after 'int16'"},
        {form("  Left = 12px\n"), "2:10", "malformed number"},
        {form("  Left = ]\n"), "2:10", "expected a value, found ']'"},
        {form("  Left = (1, 2\n"), "3:1", "missing ')' to close the list opened at 2:10"},
        {form("  \"\" = 1\n"), "2:3", "a property name must not be empty"},
        {form("  Left = @\n"), "2:10", "unexpected character '@'"},
        {"TForm1 Form1 {\n  Left = 1\n", "3:1", "missing '}' to close 'Form1' (opened at 1:1)"},
        {"TForm1 Form1 {\n}\nTForm1 Form2 {\n}\n", "3:1", "a form holds exactly one root object"},
        {"TForm1 Form1\n  Left = 1\n}\n", "2:3", "expected '{' to open the body of 'Form1'"},
        {"TForm1 Form1 {\n  Hint = " + std::string(70, '(') + std::string(70, ')') + "\n}\n", "2:73",
         "values nested deeper than 64"},
    };
}

// The methods list is passed to the validator only by the two OnClick cases that name an unlisted
// method. The last of them passes an empty list, so every handler name is refused.
std::vector<ErrorCase> vocabularyCases()
{
    const std::vector<std::string> methods = {"SpeedButton1Click", "Other"};
    // Object names are unique across the whole form: an Image1 inside a panel clashes with one at
    // the top level, and a child may not take the root's name, Form1 at 1:8.
    return {
        {form("  TButton Button1 {\n  }\n"), "2:3",
         "unknown class 'TButton' (control classes: TPanel, TImage, TSpeedButton, TMemo)"},
        {form("  TForm Inner {\n  }\n"), "2:3", "unknown class 'TForm'"},
        {form("  TImage Image1 {\n    TMemo Memo1 {\n    }\n  }\n"), "3:5", "TImage cannot hold other controls"},
        {form("  TImage Image1 {\n    Caption = \"x\"\n  }\n"), "3:5", "TImage has no property 'Caption'"},
        {form("  Left = \"10\"\n"), "2:10", "'Left' takes an integer from -32768 to 32767, not a string"},
        {form("  TPanel P {\n    Visible = 1\n  }\n"), "3:15", "'Visible' takes true or false, not an integer"},
        {form("  Caption = clRed\n"), "2:13", "'Caption' takes a string, not the identifier 'clRed'"},
        {form("  Color = \"clRed\"\n"), "2:11", "'Color' takes a colour name or an integer, not a string"},
        {form("  Color = clReddish\n"), "2:11", "'clReddish' is not a value of Color (one of: clBlack,"},
        {form("  Font.Charset = UTF8_CHARSET\n"), "2:18", "'UTF8_CHARSET' is not a value of Font.Charset"},
        {form("  WindowState = wsHidden\n"), "2:17",
         "'wsHidden' is not a value of WindowState (one of: wsNormal, wsMinimized, wsMaximized)"},
        {form("  Font.Style = [fsBold, fsHeavy]\n"), "2:25", "'fsHeavy' is not a member of Font.Style"},
        {form("  Font.Style = fsBold\n"), "2:16", "'Font.Style' takes a set"},
        {form("  TPanel Panel1 {\n    Align = alMiddle\n  }\n"), "3:13", "'alMiddle' is not a value of Align"},
        {form("  TPanel Panel1 {\n    BevelInner = bvRaised\n    BevelInner = bvNone\n  }\n"), "4:5",
         "'BevelInner' is set twice (first at 3:5)"},
        {form("  TImage Image1 {\n    Picture.Data = \"x.jpg\"\n  }\n"), "3:20",
         "'Picture.Data' takes a byte block, not a string"},
        {form("  TMemo Memo1 {\n    Lines.Strings = (\"a\", 1)\n  }\n"), "3:27",
         "'Lines.Strings' holds strings only, not an integer"},
        {form("  TSpeedButton B {\n    OnClick = \"SpeedButton1Click\"\n  }\n"), "3:15",
         "'OnClick' takes a method name, not a string"},
        {form("  TSpeedButton B {\n    OnClick = SpeedButton2Click\n  }\n"), "3:15",
         "'SpeedButton2Click' is not a method of the form (methods: SpeedButton1Click, Other)", methods},
        {form("  TSpeedButton B {\n    OnClick = SpeedButton1Click\n  }\n"), "3:15",
         "'SpeedButton1Click' is not a method of the form (methods: none)", std::vector<std::string>{}},
        {form("  TPanel P {\n    TImage Image1 {\n    }\n  }\n  TImage Image1 {\n  }\n"), "6:10",
         "duplicate object name 'Image1' (first used at 3:12)"},
        {form("  TImage Form1 {\n  }\n"), "2:10", "duplicate object name 'Form1' (first used at 1:8)"},
    };
}

// The description against what the window's class publishes: every control
// has a field of its name and class, every field its control, and handlers
// name the window's own. A picture in a panel, and a button to press.
std::vector<ErrorCase> publishedCases()
{
    // The published class, its fields as name and class pairs, and its method names.
    const PublishedListing window{
        "TForm1", {{"Panel1", "TPanel"}, {"Image1", "TImage"}, {"Button1", "TSpeedButton"}}, {"ButtonClick"}};
    const std::string button = "    TSpeedButton Button1 {\n      OnClick = ButtonClick\n    }\n";
    const auto body = [&](const std::string& panel, const std::string& rest) {
        return form("  TPanel Panel1 {\n" + panel + "  }\n" + rest);
    };
    const std::string image = "  TImage Image1 {\n  }\n";
    return {
        {body(button, "  TImage Image2 {\n  }\n"), "7:10",
         "TForm1 has no field 'Image2' (fields: Panel1, Image1, Button1)", std::nullopt, window},
        {body(button, "  TPanel Image1 {\n  }\n"), "7:3", "field 'Image1' of TForm1 is a TImage, not a TPanel",
         std::nullopt, window},
        {body(button, ""), "1:8", "field 'Image1' (TImage) of TForm1 has no control in the description",
         std::nullopt, window},
        {body("    TSpeedButton Button1 {\n      OnClick = Panel1\n    }\n", image), "4:17",
         "'Panel1' is not a method of the form (methods: ButtonClick)", std::nullopt, window},
        {"TForm9" + body(button, image).substr(6), "1:1",
         "the description is of class 'TForm9', the window's class is TForm1", std::nullopt, window},
    };
}

// Values that the window would refuse at start-up are refused here instead.
std::vector<ErrorCase> notAppliedCases()
{
    auto panel = [](const std::string& line) { return form("  TPanel Panel1 {\n    " + line + "\n  }\n"); };
    return {
        {panel("Enabled = false"), "3:5", "TPanel has no property 'Enabled'"},
        {panel("Caption = \"x\""), "3:5", "TPanel has no property 'Caption'"},
        {panel("Anchors = [akLeft]"), "3:5", "TPanel has no property 'Anchors'"},
        {panel("Color = clMoneyGreen"), "3:13", "'clMoneyGreen' is not a value of Color"},
        {panel("BevelOuter = 1"), "3:18", "'BevelOuter' takes an identifier, not an integer"},
        {form("  Hint = \"x\"\n"), "2:3", "TForm has no property 'Hint'"},
        {form("  Font.Color = clInfoBk\n"), "2:16", "'clInfoBk' is not a value of Font.Color"},
        {form("  TMemo Memo1 {\n    OnClick = Other\n  }\n"), "3:5", "TMemo has no property 'OnClick'"},
        {form("  TSpeedButton B {\n    Caption = \"x\"\n  }\n"), "3:5", "TSpeedButton has no property 'Caption'"},
        // Integers outside what a window can have, at the value's position.
        {form("  Width = 40000\n"), "2:11", "'Width' takes an integer from 0 to 32767, not 40000"},
        {form("  Left = int32 -2147483648\n"), "2:10", "'Left' takes an integer from -32768 to 32767, not -2147483648"},
        {form("  TImage Image1 {\n    Height = -1\n  }\n"), "3:14", "'Height' takes an integer from 0 to 32767, not -1"},
        {form("  TImage Image1 {\n    Top = 32768\n  }\n"), "3:11", "'Top' takes an integer from -32768 to 32767, not 32768"},
        {panel("BevelWidth = 0"), "3:18", "'BevelWidth' takes an integer from 1 to 32767, not 0"},
        {panel("BorderWidth = int32 2147483647"), "3:19", "'BorderWidth' takes an integer from 0 to 32767, not 2147483647"},
        {panel("TabOrder = -1"), "3:16", "'TabOrder' takes an integer from 0 to 32767, not -1"},
        {form("  Font.Height = -2000\n"), "2:17", "'Font.Height' takes an integer from -1024 to 1024, not -2000"},
        {form("  TextHeight = 0\n"), "2:16", "'TextHeight' takes an integer from 1 to 2048, not 0"},
        {form("  PixelsPerInch = int16 -96\n"), "2:19", "'PixelsPerInch' takes an integer from 48 to 960, not -96"},
    };
}

// rfind with position 0 only matches at the start, so the error must begin with
// "test.form:LINE:COLUMN: error: ". After that, the message only needs to contain the fragment.
void expectError(const ErrorCase& c, const ValidationOptions& options)
{
    SCOPED_TRACE(c.source);
    try {
        compileText(c.source, options);
        ADD_FAILURE() << "compiled without an error";
    } catch (const FormError& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.rfind("test.form:" + c.where + ": error: ", 0), 0u) << what;
        EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
}

TEST(FormErrors, SyntaxFaultsPointAtTheirSource)
{
    for (const ErrorCase& c : syntaxCases())
        expectError(c, ValidationOptions{});
}

TEST(FormErrors, VocabularyFaultsPointAtTheirSource)
{
    for (const ErrorCase& c : vocabularyCases()) {
        ValidationOptions options;
        // Each case sets its own method list; a default ValidationOptions leaves handler names
        // unchecked.
        options.methods = c.methods;
        expectError(c, options);
    }
}

TEST(FormErrors, DescriptionMustMatchWhatTheWindowPublishes)
{
    for (const ErrorCase& c : publishedCases()) {
        ValidationOptions options;
        options.published = c.published;
        expectError(c, options);
    }
}

// A field may hold a control of its own class or of one derived from it.
TEST(FormErrors, FieldOfABaseClassTakesItsControls)
{
    ValidationOptions options;
    // Panel1 is declared as a TControl field, yet the TPanel control is accepted.
    options.published = PublishedListing{"TForm1", {{"Panel1", "TControl"}, {"Image1", "TImage"}}, {}};
    EXPECT_NO_THROW(compileText(form("  TPanel Panel1 {\n  }\n  TImage Image1 {\n  }\n"), options));
}

TEST(FormErrors, WhatTheWindowDoesNotApplyIsRefused)
{
    for (const ErrorCase& c : notAppliedCases())
        expectError(c, ValidationOptions{});
}

TEST(FormErrors, VocabularyAcceptsEveryKindItDeclares)
{
    // The source has one value of each kind the vocabulary takes: a wide string, a colour given as
    // an integer, a charset, an int32 colour, a set, a handler, and a list of mixed string forms.
    const std::string source = form(
        "  Caption = wide \"中医\"\n"
        "  Color = 16777215\n"
        "  Font.Charset = GB2312_CHARSET\n"
        "  Font.Color = int32 255\n"
        "  Font.Style = [fsBold, fsStrikeOut]\n"
        "  TPanel Panel1 {\n"
        "    Color = 255\n"
        "    TSpeedButton B {\n"
        "      OnClick = ButtonClick\n"
        "    }\n"
        "  }\n"
        "  TMemo Memo1 {\n"
        "    Lines.Strings = (\"a\", lstring \"b\", utf8 \"c\", wide \"d\")\n"
        "  }\n");
    ValidationOptions options;
    options.methods = std::vector<std::string>{"ButtonClick"};
    EXPECT_NO_THROW(compileText(source, options));
}

// The root is depth 1 and each list one deeper, as the stream reader counts:
// 63 lists compile and read back, 64 are refused before anything is written.
TEST(FormErrors, NestingIsTakenToTheDepthTheReaderTakes)
{
    // Each '(' opens one list inside the last, so the count of lists is the nesting below the
    // root.
    const auto nested = [](std::size_t lists) {
        return form("  Hint = " + std::string(lists, '(') + std::string(lists, ')') + "\n");
    };
    // kMaxFormDepth - 1 lists compile with default options. The stream is then read back, which
    // shows the reader accepts that depth.
    const std::string stream = compileText(nested(kMaxFormDepth - 1));
    EXPECT_NO_THROW(stream::readComponentStream(
        bytes::Bytes(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size())));
    // One more list fails at 2:73, the 64th '(', before any stream is produced.
    expectError({nested(kMaxFormDepth), "2:73", "values nested deeper than 64"}, noVocabulary());
}

TEST(FormErrors, WithoutVocabularyOnlyNamesAreChecked)
{
    // Without a vocabulary, the unknown classes, property and set member all compile.
    EXPECT_NO_THROW(compileText("TAnything A {\n  Whatever = [x]\n  TOther B {\n  }\n}\n", noVocabulary()));
    // Duplicate object names are still refused: the child's A is at 2:10.
    const ErrorCase duplicate = {"TAnything A {\n  TOther A {\n  }\n}\n", "2:10", "duplicate object name 'A'"};
    expectError(duplicate, noVocabulary());
}

}  // namespace
}  // namespace tcm::tools::test
