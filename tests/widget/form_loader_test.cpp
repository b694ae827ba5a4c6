/*
 * Tests FormLoader, which turns an ObjectRecord description into controls on a TForm subclass. It
 * binds the form's published fields and handler methods by name and rejects bad descriptions with
 * an exception whose message names the component and property read. TLoaderForm publishes three
 * fields and one handler through TCM_PUBLISHED_TABLE. description() builds a baseline record that
 * each test copies and then alters, so the damage lambdas depend on its exact child and property
 * order. loadDescription is also tested on a class with no embedded description and on one whose
 * description is truncated.
 */
#include "toolkit/application/form_loader.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/speed_button.h"
#include "toolkit/rules/exceptions.h"
#include "ui/Unit1.h"

#include "graphics/graphic_error.h"
#include "graphics/picture_value.h"

#include <QTest>

#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include "control_widget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace tcm::test {

// The loader finds these fields and the handler only through Published, by the names used in
// description(). The fields start null and the loader fills them in.
class TLoaderForm : public toolkit::TForm {
public:
    static const toolkit::PublishedTable Published;
    toolkit::TPanel* Panel1 = nullptr;
    toolkit::TSpeedButton* SpeedButton1 = nullptr;
    toolkit::TImage* Image1 = nullptr;
    // Counts ButtonClick calls and remembers the sender, so a test can check that a real mouse
    // click reached the bound handler.
    int clicks = 0;
    toolkit::TObject* lastSender = nullptr;

    void ButtonClick(toolkit::TObject* Sender)
    {
        ++clicks;
        lastSender = Sender;
    }
};

// Used only to ask loadDescription for a description that is not embedded.
class TNoSuchForm : public toolkit::TForm {
public:
    static const toolkit::PublishedTable Published;
};

// Its embedded description is a truncated one, so loading it must fail while reading.
class TBrokenForm : public toolkit::TForm {
public:
    static const toolkit::PublishedTable Published;
};

namespace {
// Each name here must match a record name in description(); the "a field no control binds" case
// relies on this.
constexpr toolkit::PublishedField loaderFormFields[] = {
    TCM_PUBLISHED_FIELD(TLoaderForm, Panel1),
    TCM_PUBLISHED_FIELD(TLoaderForm, SpeedButton1),
    TCM_PUBLISHED_FIELD(TLoaderForm, Image1),
};
constexpr toolkit::PublishedMethod loaderFormMethods[] = {TCM_PUBLISHED_METHOD(TLoaderForm, ButtonClick)};
}  // namespace
// Both test-only forms publish nothing, since their loading fails before any binding.
TCM_PUBLISHED_TABLE(TLoaderForm, loaderFormFields, loaderFormMethods);
TCM_PUBLISHED_TABLE(TNoSuchForm, {}, {});
TCM_PUBLISHED_TABLE(TBrokenForm, {}, {});

namespace {

using stream::ObjectRecord;
using stream::Property;
using stream::Value;

// A small description: a panel holding a button, and a picture.
ObjectRecord description()
{
    // OnClick names the published ButtonClick; this property sits at index 1, which the handler
    // cases overwrite.
    ObjectRecord button{"TSpeedButton", "SpeedButton1",
                        {{"Left", Value::integerValue(3)}, {"OnClick", Value::ident("ButtonClick")}}, {}};
    // Width is stored twice to check that the later value wins. The rejection cases index Left at
    // 0, Height at 3 and BevelOuter at 4, so reordering these breaks them.
    ObjectRecord panel{"TPanel", "Panel1",
                       {{"Left", Value::integerValue(5)},
                        {"Width", Value::integerValue(10)},
                        {"Width", Value::integerValue(300)},
                        {"Height", Value::integerValue(200)},
                        {"BevelOuter", Value::ident("bvLowered")}},
                       {button}};
    ObjectRecord image{"TImage", "Image1", {{"Visible", Value::boolean(false)}}, {}};
    // The root class must equal TLoaderForm, or loading fails. Color is at index 1, which the
    // colour case alters.
    return ObjectRecord{"TLoaderForm", "LoaderForm",
                        {{"Caption", Value::string("Loaded")}, {"Color", Value::ident("clBtnFace")}},
                        {panel, image}};
}

// The main window publishes its ten fields with their classes and its three
// handlers, in declaration order, under its own class name.
TEST(FormLoader, MainWindowPublishesItsFieldsAndHandlersInOrder)
{
    // Checks the table of the application's own main window rather than the test form.
    const toolkit::PublishedTable& published = ui::TForm1::Published;
    EXPECT_EQ(published.className, "TForm1");
    std::vector<std::string> fields;
    // Each entry is written as "name:class" so that the names and the classes are compared in one
    // list.
    for (const toolkit::PublishedField& f : published.fields)
        fields.push_back(std::string(f.name) + ":" + std::string(f.className()));
    EXPECT_EQ(fields, (std::vector<std::string>{"Panel1:TPanel", "SpeedButton1:TSpeedButton",
                                                "SpeedButton2:TSpeedButton", "Image1:TImage", "Memo1:TMemo",
                                                "Image2:TImage", "SpeedButton3:TSpeedButton", "Panel2:TPanel",
                                                "Image3:TImage", "Memo2:TMemo"}));
    std::vector<std::string_view> handlers;
    for (const toolkit::PublishedMethod& m : published.methods)
        handlers.push_back(m.name);
    EXPECT_EQ(handlers, (std::vector<std::string_view>{"SpeedButton2Click", "SpeedButton1Click", "SpeedButton3Click"}));
}

TEST(FormLoader, BuildsControlsBindsFieldsAndHandlers)
{
    TLoaderForm form;
    toolkit::FormLoader(form).load(description());
    ASSERT_NE(form.Panel1, nullptr);
    ASSERT_NE(form.SpeedButton1, nullptr);
    ASSERT_NE(form.Image1, nullptr);
    EXPECT_EQ(formWindow(form)->windowTitle(), "Loaded");
    // Top-level controls are placed in the window's client area; nested ones go inside their
    // record's parent.
    EXPECT_EQ(widget(form.Panel1)->parentWidget(), formWindow(form)->clientArea());
    EXPECT_EQ(widget(form.SpeedButton1)->parentWidget(), widget(form.Panel1));
    EXPECT_EQ(widget(form.Panel1)->width(), 300);  // stored twice: the later value wins
    EXPECT_EQ(form.Panel1->bevelOuter(), toolkit::BevelCut::Lowered);
    EXPECT_FALSE(form.Image1->Visible());

    // The window is sized and shown so that the simulated click lands on a visible button.
    formWindow(form)->resize(400, 300);
    formWindow(form)->show();
    QTest::mouseClick(widget(form.SpeedButton1), Qt::LeftButton, {}, widget(form.SpeedButton1)->rect().center());
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(form.lastSender, form.SpeedButton1);
}

// Stored picture values: [name length][class name][4-byte file length][file].
const std::vector<std::uint8_t> notABitmap{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 4, 0, 0, 0, 'B', 'X', 0, 0};
// Names the JPEG picture class but carries too few bytes to be a JPEG file.
const std::vector<std::uint8_t> notAJpeg{10, 'T', 'J', 'P', 'E', 'G', 'I', 'm', 'a', 'g', 'e', 2, 0, 0, 0, 0x12, 0x34};
// The expected message ends in libjpeg's own error code from jerror.h, the code for data that does
// not start with a JPEG start-of-image marker.
const std::string notAJpegMessage =
    "Error reading Image1.Picture.Data: JPEG error #" + std::to_string(JERR_NO_SOI);
// A bitmap value whose declared file length is larger than the bytes that follow.
const std::vector<std::uint8_t> cutShort{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 9, 0, 0, 0, 'B', 'M'};
// The expected text is taken from readPictureValue itself, so the test checks only that the loader
// adds the "Error reading Image1.Picture.Data: " prefix to the graphics error. If the reader
// stopped throwing, "accepted" would make the comparison fail.
const std::string cutShortMessage = [] {
    try {
        graphics::readPictureValue(cutShort);
    } catch (const graphics::GraphicError& e) {
        return "Error reading Image1.Picture.Data: " + std::string(e.what());
    }
    return std::string("accepted");
}();

// The button is given Align alClient inside the 300 x 200 panel. Its geometry must already be laid
// out while the window is still hidden.
TEST(FormLoader, FinishedWindowHasItsAlignedControlsInPlaceBeforeItIsShown)
{
    ObjectRecord r = description();
    // children[0].children[0] is SpeedButton1 inside Panel1.
    r.children[0].children[0].properties.push_back({"Align", Value::ident("alClient")});
    TLoaderForm form;
    toolkit::FormLoader(form).load(r);
    ASSERT_FALSE(formWindow(form)->isVisible());
    // Inside the panel's one-pixel lowered bevel.
    EXPECT_EQ(widget(form.SpeedButton1)->geometry(), QRect(1, 1, 298, 198));
}

// A picture class the reader does not handle is skipped whatever bytes follow its name: no
// exception and no picture.
TEST(FormLoader, PictureOfAnUnknownClassLeavesTheControlEmptyWithoutAMessage)
{
    // Whatever follows the name: a whole file, a length cut short, a length
    // past the end, trailing bytes, nothing at all.
    const std::vector<std::uint8_t> name{9, 'T', 'M', 'e', 't', 'a', 'f', 'i', 'l', 'e'};
    const std::vector<std::uint8_t> rests[] = {{1, 0, 0, 0, 0}, {1, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 1}, {0, 0, 0, 0, 7, 7}, {}};
    for (const auto& rest : rests) {
        // Each case starts from a fresh copy of the name, a fresh description and a fresh form.
        std::vector<std::uint8_t> value = name;
        value.insert(value.end(), rest.begin(), rest.end());
        ObjectRecord r = description();
        r.children[1].properties.push_back({"Picture.Data", Value::binary(value)});
        TLoaderForm form;
        EXPECT_NO_THROW(toolkit::FormLoader(form).load(r)) << rest.size();
        EXPECT_EQ(form.Image1->picture(), nullptr);
    }
}

TEST(FormLoader, RejectsWhatTheWindowCannotTakeWithAClearMessage)
{
    // Each case damages one part of a fresh description. The expected message names the component,
    // and the property where one was being read.
    const struct {
        const char* name;
        std::function<void(ObjectRecord&)> damage;
        const char* message;
    } cases[] = {
        {"unknown class", [](ObjectRecord& r) { r.children[1].className = "TGauge"; }, "Class TGauge not found"},
        {"unknown property", [](ObjectRecord& r) { r.children[0].properties[0].name = "Lefty"; },
         "Error reading Panel1.Lefty: Property Lefty does not exist"},
        {"unknown handler",
         [](ObjectRecord& r) { r.children[0].children[0].properties[1].value = Value::ident("NoSuchClick"); },
         "Error reading SpeedButton1.OnClick: Method NoSuchClick not found"},
        {"handler named after a field",
         [](ObjectRecord& r) { r.children[0].children[0].properties[1].value = Value::ident("Panel1"); },
         "Error reading SpeedButton1.OnClick: Method Panel1 not found"},
        {"no field", [](ObjectRecord& r) { r.children[1].name = "Image9"; },
         "Error reading Image9: TLoaderForm has no field Image9"},
        {"field of another class", [](ObjectRecord& r) { r.children[1].className = "TPanel"; },
         "Error reading Image1: field Image1 of TLoaderForm is not a TPanel"},
        {"a button in a picture's field", [](ObjectRecord& r) { r.children[1].className = "TSpeedButton"; },
         "Error reading Image1: field Image1 of TLoaderForm is not a TSpeedButton"},
        {"wrong value kind", [](ObjectRecord& r) { r.children[0].properties[0].value = Value::string("5"); },
         "Error reading Panel1.Left: Invalid property value"},
        {"unknown enumeration value",
         [](ObjectRecord& r) { r.children[0].properties[4].value = Value::ident("bvSideways"); },
         "Error reading Panel1.BevelOuter: Invalid property value"},
        {"unknown colour", [](ObjectRecord& r) { r.properties[1].value = Value::ident("clNowhere"); },
         "Error reading LoaderForm.Color: Invalid property value"},
        {"coordinate beyond 16 bits", [](ObjectRecord& r) { r.children[0].properties[0].value = Value::integerValue(40000); },
         "Error reading Panel1.Left: Invalid property value"},
        {"negative extent", [](ObjectRecord& r) { r.children[0].properties[3].value = Value::integerValue(-1); },
         "Error reading Panel1.Height: Invalid property value"},
        {"largest int32 extent",
         [](ObjectRecord& r) { r.children[0].children[0].properties.push_back({"Width", Value::integerValue(INT32_MAX)}); },
         "Error reading SpeedButton1.Width: Invalid property value"},
        {"smallest int32 font height",
         [](ObjectRecord& r) { r.properties.push_back({"Font.Height", Value::integerValue(INT32_MIN)}); },
         "Error reading LoaderForm.Font.Height: Invalid property value"},
        {"stored text height of 0", [](ObjectRecord& r) { r.properties.push_back({"TextHeight", Value::integerValue(0)}); },
         "Error reading LoaderForm.TextHeight: Invalid property value"},
        {"unknown set member",
         [](ObjectRecord& r) { r.properties.push_back({"Font.Style", Value::set({"fsBold", "fsHeavy"})}); },
         "Error reading LoaderForm.Font.Style: Invalid property value"},
        {"child of a picture",
         [](ObjectRecord& r) { r.children[1].children.push_back(r.children[0].children[0]); },
         "Error reading Image1: TImage cannot hold other controls"},
        {"two controls of one name", [](ObjectRecord& r) { r.children.push_back(r.children[1]); },
         "Error reading Image1: A component named Image1 already exists"},
        {"a field no control binds", [](ObjectRecord& r) { r.children.pop_back(); },
         "Error reading LoaderForm: field Image1 of TLoaderForm has no control named Image1"},
        {"a handler stored twice",
         [](ObjectRecord& r) { r.children[0].children[0].properties.push_back({"OnClick", Value::ident("ButtonClick")}); },
         "Error reading SpeedButton1.OnClick: OnClick is already bound"},
        {"description of another window", [](ObjectRecord& r) { r.className = "TForm9"; },
         "Invalid stream format: the description is of class TForm9, not TLoaderForm"},
        {"picture that is not a bitmap",
         [](ObjectRecord& r) { r.children[1].properties.push_back({"Picture.Data", Value::binary(notABitmap)}); },
         "Error reading Image1.Picture.Data: Bitmap image is not valid"},
        {"picture that is not a JPEG",
         [](ObjectRecord& r) { r.children[1].properties.push_back({"Picture.Data", Value::binary(notAJpeg)}); },
         notAJpegMessage.c_str()},
        {"picture value cut short",
         [](ObjectRecord& r) { r.children[1].properties.push_back({"Picture.Data", Value::binary(cutShort)}); },
         cutShortMessage.c_str()},
    };
    // A fresh description and form for each case, so damage never accumulates across cases.
    for (const auto& c : cases) {
        ObjectRecord r = description();
        c.damage(r);
        TLoaderForm form;
        try {
            toolkit::FormLoader(form).load(r);
            // Reached only if load did not throw, which is a failure for every case here.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const toolkit::Exception& e) {
            EXPECT_EQ(e.message(), c.message) << c.name;
        }
    }
}

TEST(FormLoader, MissingOrDamagedDescriptionFailsTheWindow)
{
    // loadDescription looks up the embedded description by the form's class name, and none exists
    // for this class.
    TNoSuchForm missing;
    try {
        toolkit::loadDescription(missing);
        ADD_FAILURE() << "loaded";
    } catch (const toolkit::EResNotFound& e) {
        EXPECT_EQ(e.message(), "Resource TNoSuchForm not found");
        // The class name reported here is what the startup failure report prints after
        // "Exception".
        EXPECT_STREQ(e.className(), "EResNotFound");
    }
    // The test executable embeds a truncated description under TBROKENFORM.
    TBrokenForm broken;
    try {
        toolkit::loadDescription(broken);
        ADD_FAILURE() << "loaded";
    } catch (const toolkit::EReadError& e) {
        // Only the word "offset" is required, since the exact position depends on the embedded
        // data.
        EXPECT_NE(e.message().find("offset"), std::string::npos) << e.message();
    }
}

}  // namespace
}  // namespace tcm::test

