#include "toolkit/controls/speed_button.h"
#include "toolkit/qt/control_tree.h"
#include "toolkit/qt/qt_control_window.h"

#include "toolkit/controls/property_setters.h"
#include "toolkit/pictures/graphic.h"
#include "toolkit/paint/control_painters.h"
#include "toolkit/pictures/display_pixel_format.h"
#include "toolkit/qt/palette_colours.h"
#include "toolkit/qt/qpainter_canvas.h"
#include "toolkit/rules/exceptions.h"

#include "graphics/bitmap_reader.h"
#include "graphics/glyph_mask.h"
#include "graphics/glyph_value.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace tcm::toolkit {

TSpeedButton::TSpeedButton(QWidget* parent) : QWidget(parent), TControl(controlWindow(*this), Kind::Graphic)
{
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::setGlyph(graphics::Raster glyph)
{
    glyph_ = {std::move(glyph), {}};
    update();
}

// The glyph never changes after loading, so its mask is worked out once here
// rather than on every paint.
void TSpeedButton::loaded()
{
    glyph_.mask = graphics::glyphMask(glyph_.pixels);
    update();
}

void TSpeedButton::repaintIfChanged(State before)
{
    if (press_.state() != before)
        update();
}

// While the left button is held, the mouse stays with this button (the
// platform's implicit grab) until it is released.
void TSpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        const State before = state();
        press_.press();
        repaintIfChanged(before);
    }
}

void TSpeedButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event)
{
    const State before = state();
    press_.move(rect().contains(event->position().toPoint()));
    repaintIfChanged(before);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const State before = state();
    const bool clicked = press_.release(rect().contains(event->position().toPoint()));
    repaintIfChanged(before);
    if (clicked)
        click();
}

void TSpeedButton::click()
{
    if (OnClick)
        OnClick(this);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPainterCanvas canvas(p);
    paintSpeedButton(canvas, width(), height(), press_.state(), glyph_, systemColours(palette()));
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
                                 [](TContainer& parent) -> TControl* { return new TSpeedButton(&containerWidget(parent)); }};

}  // namespace

const ClassInfo& TSpeedButton::classInfo()
{
    return speedButtonClass;
}

}  // namespace tcm::toolkit
