// The navigation buttons' glyphs on the real window: each pixel of a button
// is either an opaque glyph pixel in its place or the classic frame beneath,
// up and pressed; glyph values that cannot be read fail the window; the
// program icon.

#include "main_form_fixture.h"

#include "graphics/bitmap_reader.h"
#include "toolkit/application/application.h"
#include "toolkit/application/form_loader.h"
#include "toolkit/qt/program_icon.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/property_setters.h"
#include "toolkit/controls/speed_button.h"
#include "toolkit/qt/masked_image.h"
#include "toolkit/qt/qt_platform.h"
#include "toolkit/rules/exceptions.h"

#include <QImage>
#include <QPixmap>
#include <QStyle>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tcm::test {

// A form with a single published button, used to load glyph values in isolation from the main
// window.
class TGlyphForm : public toolkit::TForm {
public:
    static const toolkit::PublishedTable Published;
    toolkit::TSpeedButton* SpeedButton1 = nullptr;
};

namespace {
constexpr toolkit::PublishedField glyphFormFields[] = {TCM_PUBLISHED_FIELD(TGlyphForm, SpeedButton1)};
}  // namespace
TCM_PUBLISHED_TABLE(TGlyphForm, glyphFormFields, {});

namespace {

using State = toolkit::TSpeedButton::State;
using Bytes = std::vector<std::uint8_t>;

// Reads the whole file under TCM_CONTENT_DIR. A missing file yields an empty vector, because the
// failed stream gives an empty iterator range.
Bytes contentFile(const std::string& path)
{
    std::ifstream in(std::string(TCM_CONTENT_DIR) + "/" + path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The frame colour at (x, y) of a w x h push button: two rings, each with a
// top-left and a bottom-right colour (the top-right and bottom-left corner
// pixels take the bottom-right one), around the face.
QRgb frameColour(const QPalette& pal, int x, int y, int w, int h, State state)
{
    // The distance to the nearest edge: 0 is the outer ring, 1 the inner ring, and 2 or more the
    // face. For example, x = 142 in a 143-wide button is ring 0.
    const int ring = std::min({x, y, w - 1 - x, h - 1 - y});
    if (ring >= 2)
        return pal.color(QPalette::Button).rgb();
    // A pixel on the right or bottom line of its ring takes the bottom-right colour. So the
    // top-right corner (x = w-1, y = 0) uses it as well.
    const bool bottomRight = x == w - 1 - ring || y == h - 1 - ring;
    const QPalette::ColorRole up[2][2] = {{QPalette::Light, QPalette::Shadow}, {QPalette::Button, QPalette::Dark}};
    // A pressed button swaps each ring's two colours, which makes the frame look sunk.
    const QPalette::ColorRole down[2][2] = {{QPalette::Shadow, QPalette::Light}, {QPalette::Dark, QPalette::Button}};
    const auto& roles = state == State::Up ? up : down;
    // Rows of the role table are rings; columns are top-left (0) and bottom-right (1).
    return pal.color(roles[ring][bottomRight ? 1 : 0]).rgb();
}

struct ButtonGlyph {
    // A pointer to member, so one table can pick any of the main window's buttons.
    toolkit::TSpeedButton* ui::TForm1::*button;
    const char* file;
    QPoint up;  // the glyph's top-left corner in the button; one pixel further right and down when pressed
};

// A negative offset places the glyph's top rows above the button; checkButton skips those rows
// because gy < 0 there.
const ButtonGlyph kButtons[] = {
    {&ui::TForm1::SpeedButton1, "glyphs/hand.bmp", {21, 12}},
    {&ui::TForm1::SpeedButton2, "glyphs/eye.bmp", {20, 22}},
    {&ui::TForm1::SpeedButton3, "glyphs/face.bmp", {13, -7}},
};

class GlyphsTest : public MainFormTest {
protected:
    // Reads the chosen button from the fixture's main window.
    toolkit::TSpeedButton* button(const ButtonGlyph& g) const { return (*form).*(g.button); }

    // Compares every pixel of the button in a grab of the whole window with
    // what it must show in `state`; returns the first difference, or "".
    std::string checkButton(const ButtonGlyph& g, State state)
    {
        toolkit::TSpeedButton* b = button(g);
        // The whole window is grabbed, so anything painted over the button would also show up as a
        // difference.
        const QImage shot = formWindow(*form)->grab().toImage();
        const QPoint origin = widget(b)->mapTo(formWindow(*form), QPoint(0, 0));
        const graphics::Raster glyph = graphics::readBitmap(contentFile(g.file), graphics::PixelFormat::Xrgb32);
        // The glyph's bottom-left pixel gives the key colour; pixels of that colour are
        // transparent and show the frame.
        const std::uint32_t key = glyph.rgbAt(0, glyph.height() - 1);
        // A pressed glyph is drawn one pixel further right and down.
        const QPoint at = g.up + (state == State::Down ? QPoint(1, 1) : QPoint(0, 0));
        int glyphPixels = 0;
        for (int y = 0; y < widget(b)->height(); ++y) {
            for (int x = 0; x < widget(b)->width(); ++x) {
                const int gx = x - at.x();
                const int gy = y - at.y();
                QRgb want = frameColour(widget(b)->palette(), x, y, widget(b)->width(), widget(b)->height(), state);
                if (gx >= 0 && gy >= 0 && gx < glyph.width() && gy < glyph.height() && glyph.rgbAt(gx, gy) != key) {
                    // The raster is read without alpha, so full opacity is added before comparing
                    // with the grabbed pixel.
                    want = 0xFF000000u | glyph.rgbAt(gx, gy);
                    ++glyphPixels;
                }
                const QRgb got = shot.pixel(origin + QPoint(x, y));
                if (got != want)
                    return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " +
                           QString::number(got, 16).toStdString() + ", expected " +
                           QString::number(want, 16).toStdString();
            }
        }
        // Fails if every glyph pixel fell outside the button, so a glyph placed wholly off the
        // button cannot pass.
        return glyphPixels > 0 ? "" : "no glyph pixel inside the button";
    }
};

TEST_F(GlyphsTest, ButtonsShowTheirMaskedGlyphsCentredOnARaisedFrame)
{
    for (const ButtonGlyph& g : kButtons) {
        // The frame rule in frameColour is checked against this fixed 143 x 135 size.
        ASSERT_EQ(widget(button(g))->size(), QSize(143, 135));
        ASSERT_FALSE(toolkit::maskedImage(button(g)->maskedGlyph()).isNull()) << g.file;
        EXPECT_EQ(checkButton(g, State::Up), "") << g.file;
    }
}

// Press, drag off, drag back on, release: the look follows the pointer.
TEST_F(GlyphsTest, PressedLookSinksTheFrameShiftsTheGlyphAndFollowsThePointer)
{
    for (const ButtonGlyph& g : kButtons) {
        SCOPED_TRACE(g.file);
        toolkit::TSpeedButton* b = button(g);
        const QPoint inside = widget(b)->rect().center();
        const QPoint outside(widget(b)->width() + 20, inside.y());
        QTest::mousePress(widget(b), Qt::LeftButton, {}, inside);
        EXPECT_EQ(checkButton(g, State::Down), "") << "pressed";
        // Dragging off while still pressed must return the button to its up look.
        QTest::mouseMove(widget(b), outside);
        EXPECT_EQ(checkButton(g, State::Up), "") << "dragged off";
        QTest::mouseMove(widget(b), inside);
        EXPECT_EQ(checkButton(g, State::Down), "") << "dragged back on";
        QTest::mouseRelease(widget(b), Qt::LeftButton, {}, inside);
        EXPECT_EQ(checkButton(g, State::Up), "") << "released";
    }
}

// ------------------------------------------------------------------ glyph values

// A window holding one button with the given stored glyph value.
stream::ObjectRecord glyphWindow(const stream::Value& glyph)
{
    // A 20 x 18 button carrying only the glyph value under test.
    stream::ObjectRecord button{"TSpeedButton", "SpeedButton1",
                                {{"Width", stream::Value::integerValue(20)},
                                 {"Height", stream::Value::integerValue(18)},
                                 {"Glyph.Data", glyph}},
                                {}};
    return stream::ObjectRecord{"TGlyphForm", "GlyphForm", {}, {button}};
}

// Builds a glyph value: a 4-byte little-endian file length, then the file. A 4-byte file gives {4,
// 0, 0, 0, ...}.
Bytes glyphValue(const Bytes& file)
{
    Bytes v;
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<std::uint8_t>(file.size() >> (8 * i)));
    v.insert(v.end(), file.begin(), file.end());
    return v;
}

// A 24-bit bitmap file of w x h (h < 0: top-down) in one colour, bottom-left pixel `corner`.
Bytes bitmapFile(std::int32_t w, std::int32_t h, std::uint32_t colour, std::uint32_t corner)
{
    Bytes f{'B', 'M'};
    // A negative height marks a top-down file, so the row count is its magnitude.
    const int rows = h < 0 ? -h : h;
    // Rows are padded to a multiple of 4 bytes: w = 5 gives 15 bytes rounded up to 16, and w = 4
    // gives exactly 12.
    const int rowBytes = (3 * w + 3) / 4 * 4;
    auto le = [&f](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            f.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // The total file size: the 14-byte file header plus the 40-byte info header (54 bytes), then
    // the pixel rows.
    le(static_cast<std::uint32_t>(54 + rowBytes * rows));
    le(0);
    // The pixel data starts right after the two headers.
    le(54);
    le(40);
    le(static_cast<std::uint32_t>(w));
    le(static_cast<std::uint32_t>(h));
    // One plane and 24 bits per pixel.
    f.insert(f.end(), {1, 0, 24, 0});
    // Compression, image size, both resolutions and both colour counts are all left at zero.
    for (int i = 0; i < 6; ++i)
        le(0);
    for (int r = 0; r < rows; ++r) {
        // A bottom-up file stores the bottom row first; a top-down file stores it last.
        const bool bottomRow = h < 0 ? r == rows - 1 : r == 0;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = bottomRow && x == 0 ? corner : colour;
            // Each pixel is stored in blue, green, red order.
            f.insert(f.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                               static_cast<std::uint8_t>(c >> 16)});
        }
        // Zero bytes pad each row up to rowBytes.
        f.resize(f.size() + static_cast<std::size_t>(rowBytes - 3 * w), 0);
    }
    return f;
}

// Returns the read-error message, or "loaded" if loading succeeds. Other exception types propagate
// and fail the test.
std::string loadError(const stream::Value& glyph)
{
    TGlyphForm form;
    try {
        toolkit::FormLoader(form).load(glyphWindow(glyph));
    } catch (const toolkit::EReadError& e) {
        return e.message();
    }
    return "loaded";
}

TEST(GlyphValues, UnreadableGlyphsFailTheWindowNamingButtonAndProperty)
{
    const struct {
        const char* what;
        Bytes value;
        std::string message;
    } cases[] = {
        {"not a bitmap", glyphValue({'X', 'M', 0, 0}), "Bitmap image is not valid"},
        {"zero width", glyphValue(bitmapFile(0, 4, 0, 0)), "Bitmap width 0 is not valid"},
        {"length field cut short", {4, 0, 0}, "Glyph value ends inside its file length (3 of 4 bytes)"},
        {"file past the end", {9, 0, 0, 0, 'B', 'M'}, "Glyph file of 9 bytes runs past the end (2 bytes left)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadError(stream::Value::binary(c.value)), "Error reading SpeedButton1.Glyph.Data: " + c.message)
            << c.what;
    // A value of the wrong kind gives the generic message rather than a glyph-specific one.
    EXPECT_EQ(loadError(stream::Value::integerValue(3)), "Error reading SpeedButton1.Glyph.Data: Invalid property value");
}

TEST(GlyphValues, EmptyGlyphDrawsOnlyTheFrame)
{
    TGlyphForm form;
    // A zero-length file: an empty glyph.
    toolkit::FormLoader(form).load(glyphWindow(stream::Value::binary(Bytes{0, 0, 0, 0})));
    toolkit::TSpeedButton* b = form.SpeedButton1;
    // The masked image is made when loading finishes (see the next test), so finishing here shows
    // that an empty glyph makes none.
    b->finishLoading();
    EXPECT_TRUE(b->glyph().empty());
    EXPECT_TRUE(toolkit::maskedImage(b->maskedGlyph()).isNull());
    const QImage shot = widget(b)->grab().toImage();
    for (int y = 0; y < widget(b)->height(); ++y)
        for (int x = 0; x < widget(b)->width(); ++x)
            ASSERT_EQ(shot.pixel(x, y), frameColour(widget(b)->palette(), x, y, widget(b)->width(), widget(b)->height(), State::Up))
                << x << "," << y;
}

TEST(GlyphValues, ReadingAGlyphDropsTheMaskedImageMadeBefore)
{
    TGlyphForm form;
    // A 4 x 3 glyph of one colour whose bottom-left pixel is white, so white is the transparent
    // key.
    toolkit::FormLoader(form)
        .load(glyphWindow(stream::Value::binary(glyphValue(bitmapFile(4, 3, 0x102030, 0xFFFFFF)))));
    toolkit::TSpeedButton* b = form.SpeedButton1;
    ASSERT_EQ(toolkit::maskedImage(b->maskedGlyph()).size(), QSize(4, 3));  // made once loading has finished
    EXPECT_EQ(qAlpha(toolkit::maskedImage(b->maskedGlyph()).pixel(0, 2)), 0);  // the bottom-left pixel's colour
    EXPECT_EQ(toolkit::maskedImage(b->maskedGlyph()).pixel(0, 0), 0xFF102030u);

    // A top-down file: its bottom-left pixel is the last one stored.
    const Bytes topDown = glyphValue(bitmapFile(5, -2, 0x405060, 0x010101));
    // The setter needs a load context for the form and its published table.
    toolkit::LoadContext context(form, TGlyphForm::Published);
    // Applying a setter by hand must fall between startLoading and finishLoading, as the loader
    // does.
    b->startLoading();
    toolkit::TSpeedButton::classInfo().findSetter("Glyph.Data")->apply(
        *b, stream::Value::binary(topDown), *toolkit::speedButtonVocabulary().find("Glyph.Data"), context);
    // Reading a new glyph drops the old masked image at once, before loading finishes.
    EXPECT_TRUE(toolkit::maskedImage(b->maskedGlyph()).isNull());
    EXPECT_EQ(b->glyph().width(), 5);
    b->finishLoading();
    // In the 5 x 2 top-down file the bottom-left pixel is (0, 1), which is transparent; its
    // neighbour (1, 1) is opaque.
    EXPECT_EQ(qAlpha(toolkit::maskedImage(b->maskedGlyph()).pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(toolkit::maskedImage(b->maskedGlyph()).pixel(1, 1)), 255);
}

// ------------------------------------------------------------------ the program icon

// Transparent pixels of an icon drawn at 32 x 32.
int transparentPixels(const QIcon& icon)
{
    // Converted to ARGB32 so that qAlpha reads real alpha for any source format.
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) == 0;
    return n;
}

TEST_F(MainFormTest, ApplicationAndWindowShowTheSyringeIcon)
{
    ASSERT_NE(toolkit::Application, nullptr);
    // A reference dynamic_cast throws std::bad_cast if the platform is not the Qt one.
    const QIcon& programIcon = dynamic_cast<toolkit::QtPlatform&>(toolkit::Application->platform()).icon();
    // The program icon, the application icon and the window icon must all be the same single 32 x
    // 32 image.
    for (const QIcon& icon : std::vector<QIcon>{programIcon, QApplication::windowIcon(), formWindow(*form)->windowIcon()}) {
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        EXPECT_EQ(transparentPixels(icon), 835);
    }
    // The syringe's needle at the top left: a grey pixel, as drawn.
    const QImage image = programIcon.pixmap(32, 32).toImage();
    EXPECT_EQ(image.pixel(3, 3), 0xFF808080u);
}

TEST(ProgramIcon, MissingOrUnreadableIconFallsBackToAGenericApplicationIconSilently)
{
    // The two lookup failures raise distinct exception types; loadProgramIcon below handles both.
    EXPECT_THROW(toolkit::readIconResource("NOSUCHICON"), toolkit::EResNotFound);
    // The test executable holds an icon image under a group's name.
    EXPECT_THROW(toolkit::readIconResource("NOTAGROUP"), toolkit::EInvalidGraphic);
    // The fallback is a generic application icon, never the desktop's.
    const QImage desktop = QApplication::style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(32, 32).toImage();
    const QImage generic = toolkit::genericApplicationIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(generic.isNull());
    EXPECT_NE(generic, desktop);
    // The theme comparison runs only where the current theme provides that icon.
    if (QIcon::hasThemeIcon("application-x-executable")) {
        EXPECT_EQ(generic, QIcon::fromTheme("application-x-executable").pixmap(32, 32).toImage());
    }
    for (const char* name : {"NOSUCHICON", "NOTAGROUP"}) {
        const QIcon icon = toolkit::loadProgramIcon(name);
        EXPECT_EQ(icon.pixmap(32, 32).toImage(), generic) << name;
        // A different transparent-pixel count shows that the fallback is not the program's own
        // icon.
        EXPECT_NE(transparentPixels(icon), 835) << name;
    }
}

}  // namespace
}  // namespace tcm::test

