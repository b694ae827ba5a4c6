#include "toolkit/controls/speed_button.h"
#include "toolkit/native/window_factory.h"

#include "toolkit/controls/property_setters.h"
#include "toolkit/pictures/graphic.h"
#include "toolkit/paint/control_painters.h"
#include "toolkit/pictures/display_pixel_format.h"
#include "toolkit/rules/exceptions.h"

#include "graphics/bitmap_reader.h"
#include "graphics/glyph_mask.h"
#include "graphics/glyph_value.h"


#include <array>

namespace tcm::toolkit {

TSpeedButton::TSpeedButton(TContainer& parent)
    : TControl(native::windowFactory().createGraphicWindow(*this, parent), Kind::Graphic)
{
}

void TSpeedButton::setGlyph(graphics::Raster glyph)
{
    glyph_ = {std::move(glyph), {}};
    window().invalidate();
}

// The glyph never changes after loading, so its mask is worked out once here
// rather than on every paint.
void TSpeedButton::loaded()
{
    glyph_.mask = graphics::glyphMask(glyph_.pixels);
    window().invalidate();
}

void TSpeedButton::repaintIfChanged(State before)
{
    if (press_.state() != before)
        window().invalidate();
}

// While the left button is held, the mouse stays with this button (the
// platform's implicit grab) until it is released.
bool TSpeedButton::mouse(MouseAction action, bool left, int x, int y)
{
    const Bounds own = bounds();
    const bool over = x >= 0 && y >= 0 && x < own.width && y < own.height;
    const State before = state();
    bool clicked = false;
    switch (action) {
    case MouseAction::Press:
        if (left)
            press_.press();
        break;
    case MouseAction::Move:
        press_.move(over);
        break;
    case MouseAction::Release:
        clicked = left && press_.release(over);
        break;
    }
    repaintIfChanged(before);
    if (clicked)
        click();
    return true;
}

void TSpeedButton::click()
{
    if (OnClick)
        OnClick(this);
}

void TSpeedButton::paint(Canvas& canvas, Bounds, const SystemColours& colours)
{
    const Bounds own = bounds();
    paintSpeedButton(canvas, own.width, own.height, press_.state(), glyph_, colours);
}

namespace {

void setOnClick(TObject& o, const stream::Value& v, const StoredProperty&, LoadContext& context)
{
    const std::string_view name = v.text();
    const PublishedMethod* handler = context.published().findMethod(name);
    if (!handler)
        throw EMethodNotFound("Method " + std::string(name) + " not found");
    // Binding again would run a second handler where the description can
    // only mean one.
    auto& button = static_cast<TSpeedButton&>(o);
    if (button.OnClick)
        throw EReadError("OnClick is already bound");
    button.OnClick = {&context.window(), handler->invoke};
}

// A stored glyph: [4-byte length][bitmap file]. An empty file leaves the
// button without a glyph; one larger than a glyph can be is refused.
void setGlyphData(TObject& o, const stream::Value& v, const StoredProperty&, LoadContext&)
{
    graphics::Raster glyph = readStoredPicture([&v] {
        const bytes::Bytes file = graphics::readGlyphValue(v.data);
        return file.empty() ? graphics::Raster{}
                            : graphics::readBitmap(file, displayPixelFormat, graphics::glyphBitmapLimits);
    });
    static_cast<TSpeedButton&>(o).setGlyph(std::move(glyph));
}

constexpr PropertySetter speedButtonSetters[] = {
    customRow("Glyph.Data", ValueKind::Bytes, setGlyphData),
    customRow("OnClick", ValueKind::Handler, setOnClick),
};

const ClassInfo speedButtonClass{speedButtonVocabulary(), &TControl::classInfo(), speedButtonSetters,
                                 [](TContainer& parent) -> TControl* { return new TSpeedButton(parent); }};

}  // namespace

const ClassInfo& TSpeedButton::classInfo()
{
    return speedButtonClass;
}

}  // namespace tcm::toolkit
