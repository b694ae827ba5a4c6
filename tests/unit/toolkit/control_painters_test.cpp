// The pixels the toolkit draws itself, on a plain grid of colours instead of
// a platform's surface: what every platform's canvas is handed.

#include "toolkit/paint/control_painters.h"

#include <gtest/gtest.h>

#include <vector>

namespace tcm::toolkit::test {
namespace {

// A width x height surface; drawing outside it is clipped, as a platform clips.
class GridCanvas : public Canvas {
public:
    // Every pixel starts as the ground colour, so any pixel a painter leaves untouched still reads
    // as ground.
    GridCanvas(int width, int height, Colour ground) : width_(width), height_(height), pixels_(width * height, ground) {}

    // No bounds check here: callers must stay inside width by height.
    Colour at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    void fillRect(Bounds area, Colour colour) override
    {
        const Bounds r = intersection(area, {0, 0, width_, height_});
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x)
                set(x, y, colour);
    }
    void drawRaster(const graphics::Raster& raster, Bounds dest, Bounds clip) override
    {
        // Clipped to dest, clip and the grid together, then each pixel reads the raster at its
        // offset from dest's top-left, so a dest partly off the grid still samples the matching
        // raster pixels.
        const Bounds r = intersection(intersection(dest, clip), {0, 0, width_, height_});
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x)
                set(x, y, Colour::fromRgb(raster.rgbAt(x - dest.left, y - dest.top)));
    }
    // Checks each pixel against the grid on its own rather than intersecting first, and skips
    // those the mask marks transparent, leaving what was painted beneath.
    void drawMasked(const graphics::MaskedImage& image, int left, int top) override
    {
        for (int y = 0; y < image.pixels.height(); ++y)
            for (int x = 0; x < image.pixels.width(); ++x)
                if (!image.mask.transparent(x, y) && left + x >= 0 && left + x < width_ && top + y >= 0 &&
                    top + y < height_)
                    set(left + x, top + y, Colour::fromRgb(image.pixels.rgbAt(x, y)));
    }

private:
    void set(int x, int y, Colour c) { pixels_[static_cast<std::size_t>(y * width_ + x)] = c; }

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

// Every role has its own colour, so the colour read at a pixel tells which role painted it.
const SystemColours scheme{.btnFace = {200, 200, 200},
                           .btnShadow = {128, 128, 128},
                           .btnHighlight = {255, 255, 255},
                           .darkShadow = {10, 10, 10},
                           .window = {250, 250, 250},
                           .windowText = {0, 0, 0}};
// Matches no scheme colour, so it marks pixels nothing painted.
constexpr Colour ground{1, 2, 3};

// A 2 x 2 glyph, its top-left pixel transparent.
graphics::MaskedImage glyph()
{
    // Every pixel is 0x112233, so a glyph pixel that shows the face instead can only be the
    // transparent one.
    graphics::MaskedImage g{graphics::Raster(2, 2, graphics::PixelFormat::Rgb24), graphics::PixelMask(2, 2)};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            g.pixels.setRgb(x, y, 0x112233);
    g.mask.setTransparent(0, 0);
    return g;
}

TEST(ControlPainters, SpeedButtonFrameAndMaskedGlyphByState)
{
    const struct {
        ButtonState state;
        Colour outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
        int glyphLeft;  // the glyph's left column in an 8 x 8 button
    } cases[] = {
        {ButtonState::Up, scheme.btnHighlight, scheme.darkShadow, scheme.btnFace, scheme.btnShadow, 3},
        {ButtonState::Down, scheme.darkShadow, scheme.btnHighlight, scheme.btnShadow, scheme.btnFace, 4},
    };
    // Up centres the 2-pixel glyph at (8 - 2) / 2 = 3; Down moves it one pixel right and down, to
    // 4.
    for (const auto& c : cases) {
        GridCanvas canvas(8, 8, ground);
        paintSpeedButton(canvas, 8, 8, c.state, glyph(), scheme);
        EXPECT_EQ(canvas.at(0, 0), c.outerTopLeft);
        EXPECT_EQ(canvas.at(7, 7), c.outerBottomRight);
        EXPECT_EQ(canvas.at(7, 0), c.outerBottomRight);  // the top-right corner pixel goes with the bottom-right edge
        EXPECT_EQ(canvas.at(1, 1), c.innerTopLeft);
        EXPECT_EQ(canvas.at(6, 6), c.innerBottomRight);
        const int g = c.glyphLeft;
        EXPECT_EQ(canvas.at(g, g), scheme.btnFace) << "a transparent glyph pixel shows the face";
        EXPECT_EQ(canvas.at(g + 1, g + 1), Colour::fromRgb(0x112233));
        // The column left of the glyph is still face, so the glyph does not spread past its own
        // two pixels.
        EXPECT_EQ(canvas.at(g - 1, g + 1), scheme.btnFace);
    }
}

TEST(ControlPainters, GlyphWithoutItsMaskIsNotDrawn)
{
    GridCanvas canvas(8, 8, ground);
    graphics::MaskedImage unmasked = glyph();
    // An empty mask, not one that marks nothing transparent: the whole inner area from 2 to 5
    // stays face, so the glyph is skipped rather than drawn opaque.
    unmasked.mask = {};
    paintSpeedButton(canvas, 8, 8, ButtonState::Up, unmasked, scheme);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x)
            EXPECT_EQ(canvas.at(x, y), scheme.btnFace) << x << "," << y;
}

TEST(ControlPainters, PanelFillsItsColourInsideItsBevels)
{
    GridCanvas canvas(6, 5, ground);
    // A 6 x 5 panel with one raised and one lowered ring leaves a face of 2 by 1, from (2, 2) to
    // (3, 2), filled with the panel's colour.
    paintPanel(canvas, 6, 5, {TColor::rgb(0x0000FF), BevelCut::Raised, BevelCut::Lowered, 1, 0}, scheme);
    EXPECT_EQ(canvas.at(0, 0), scheme.btnHighlight);  // outer raised
    EXPECT_EQ(canvas.at(5, 4), scheme.btnShadow);
    EXPECT_EQ(canvas.at(1, 1), scheme.btnShadow);  // inner lowered
    EXPECT_EQ(canvas.at(4, 3), scheme.btnHighlight);
    EXPECT_EQ(canvas.at(2, 2), (Colour{255, 0, 0}));  // 0x00BBGGRR as stored: red
}

TEST(ControlPainters, StoredColoursResolveBySchemeOrStoredByteOrder)
{
    EXPECT_EQ(clBtnShadow.resolve(scheme), scheme.btnShadow);
    EXPECT_EQ(clWindowText.resolve(scheme), scheme.windowText);
    // The stored value's low byte is red, so 0x00336699 reads as red 0x99, green 0x66, blue 0x33;
    // the cl constants resolve through the scheme instead.
    EXPECT_EQ(TColor::rgb(0x00336699).resolve(scheme), (Colour{0x99, 0x66, 0x33}));
}

}  // namespace
}  // namespace tcm::toolkit::test
