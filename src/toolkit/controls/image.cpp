/*
 * Shows an owned TGraphic in an area of the parent, placed by the stretch, center and proportional
 * settings. Every setter ends in pictureChanged, which resizes to the picture under AutoSize,
 * marks the native window opaque only when the picture covers it, and repaints. paint draws into
 * destination(), which is recomputed from the current size each time. The stored "Picture.Data"
 * chooses a format by its class name and lets that format build the graphic.
 */
#include "toolkit/controls/image.h"

#include "toolkit/controls/property_setters.h"
#include "toolkit/native/window_factory.h"

#include "graphics/picture_value.h"

#include <array>

namespace tcm::toolkit {

TImage::TImage(TContainer& parent) : TControl(native::windowFactory().createGraphicWindow(*this, parent), Kind::Graphic)
{
}

TImage::~TImage() = default;

void TImage::setPicture(std::unique_ptr<TGraphic> picture)
{
    picture_ = std::move(picture);
    pictureChanged();
}

void TImage::pictureChanged()
{
    // Calls the base setBounds directly: this class's own setBounds ends in pictureChanged and
    // would come back here.
    if (autoSize_ && picture_ && !picture_->empty()) {
        const Bounds b = bounds();
        TControl::setBounds({b.left, b.top, picture_->width(), picture_->height()});
    }
    // A picture without transparency that covers the whole control hides what
    // lies behind it, so that need not be painted first.
    const Bounds dest = destination();
    const Bounds own = bounds();
    // Opaque only if an untransparent picture reaches every edge. For example, a destination of
    // {-10, 0, 120, 60} covers a 100×60 control, while {10, 0, 80, 60} leaves a strip uncovered,
    // so the parent must be painted first.
    const bool covers = picture_ && !picture_->empty() && !transparent_ && dest.left <= 0 && dest.top <= 0 &&
                        dest.right() >= own.width && dest.bottom() >= own.height;
    window().setOpaque(covers);
    window().invalidate();
}

void TImage::setBounds(Bounds b)
{
    // Under AutoSize the requested size is replaced by the picture's, so only the position of `b`
    // is kept.
    if (autoSize_ && picture_ && !picture_->empty()) {
        b.width = picture_->width();
        b.height = picture_->height();
    }
    TControl::setBounds(b);
    // The destination depends on the control's size, so opacity and painting are worked out again
    // after any move or resize.
    pictureChanged();
}

void TImage::setAutoSize(bool on)
{
    autoSize_ = on;
    pictureChanged();
}

void TImage::setStretch(bool on)
{
    settings_.stretch = on;
    pictureChanged();
}

void TImage::setCenter(bool on)
{
    settings_.center = on;
    pictureChanged();
}

void TImage::setProportional(bool on)
{
    settings_.proportional = on;
    pictureChanged();
}

void TImage::setTransparent(bool on)
{
    transparent_ = on;
    pictureChanged();
}

Bounds TImage::destination() const
{
    // With no picture the destination is empty, and pictureChanged then marks the window not
    // opaque.
    if (!picture_)
        return {};
    const Bounds own = bounds();
    return pictureDestination(picture_->width(), picture_->height(), own.width, own.height, settings_);
}

void TImage::preparePaint()
{
    if (picture_)
        picture_->prepareDraw();
}

void TImage::paint(Canvas& canvas, Bounds exposed, const SystemColours&)
{
    if (picture_)
        picture_->draw(canvas, destination(), exposed);
}

namespace {

// A stored picture: its class name chooses the format; a name of no
// registered format leaves the control without a picture, silently.
// The name is read first, so whatever follows a name of no format is not read.
void setPictureData(TObject& o, const stream::Value& v, const StoredProperty&, LoadContext& context)
{
    auto& image = static_cast<TImage&>(o);
    const PictureFormat* format =
        findPictureClass(readStoredPicture([&v] { return graphics::readPictureClassName(v.data); }));
    // An unknown format clears any earlier picture rather than keeping it.
    if (!format) {
        image.setPicture(nullptr);
        return;
    }
    const graphics::PictureValue value = readStoredPicture([&v] { return graphics::readPictureValue(v.data); });
    // The format builds the graphic from the file bytes, told how long the description's bytes
    // last so it may keep views of them.
    image.setPicture(format->create(value.file, context.descriptionLifetime()));
}

constexpr PropertySetter imageSetters[] = {
    booleanRow<&TImage::setAutoSize>("AutoSize"),
    booleanRow<&TImage::setStretch>("Stretch"),
    booleanRow<&TImage::setCenter>("Center"),
    booleanRow<&TImage::setProportional>("Proportional"),
    booleanRow<&TImage::setTransparent>("Transparent"),
    customRow("Picture.Data", ValueKind::Bytes, setPictureData),
};

// Chained to TControl's class info, so the base properties load too; the factory's new image is
// owned by the parent.
const ClassInfo imageClass{imageVocabulary(), &TControl::classInfo(), imageSetters,
                           [](TContainer& parent) -> TControl* { return new TImage(parent); }};

}  // namespace

const ClassInfo& TImage::classInfo()
{
    return imageClass;
}

}  // namespace tcm::toolkit
