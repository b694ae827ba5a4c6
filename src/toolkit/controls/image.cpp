#include "toolkit/controls/image.h"
#include "toolkit/qt/control_tree.h"
#include "toolkit/qt/qt_control_window.h"

#include "toolkit/controls/property_setters.h"
#include "toolkit/qt/qpainter_canvas.h"

#include "graphics/picture_value.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>

#include <array>
#include <exception>

namespace tcm::toolkit {

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(controlWindow(*this), Kind::Graphic)
{
    setFocusPolicy(Qt::NoFocus);
}

TImage::~TImage() = default;

void TImage::setPicture(std::unique_ptr<TGraphic> picture)
{
    picture_ = std::move(picture);
    pictureChanged();
}

void TImage::pictureChanged()
{
    if (autoSize_ && picture_ && !picture_->empty()) {
        const Bounds b = bounds();
        TControl::setBounds({b.left, b.top, picture_->width(), picture_->height()});
    }
    // A picture without transparency that covers the whole control hides what
    // lies behind it, so that need not be painted first.
    const Bounds dest = destination();
    const bool covers = picture_ && !picture_->empty() && !transparent_ && dest.left <= 0 && dest.top <= 0 &&
                        dest.right() >= width() && dest.bottom() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
    update();
}

void TImage::setBounds(Bounds b)
{
    if (autoSize_ && picture_ && !picture_->empty()) {
        b.width = picture_->width();
        b.height = picture_->height();
    }
    TControl::setBounds(b);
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
    if (!picture_)
        return {};
    return pictureDestination(picture_->width(), picture_->height(), width(), height(), settings_);
}

void TImage::preparePaint()
{
    if (picture_)
        picture_->prepareDraw();
}

void TImage::paintEvent(QPaintEvent* event)
{
    // An empty picture draws too: an empty JPEG's first draw is its decode,
    // which fails and is reported.
    if (!picture_)
        return;
    const Bounds d = destination();
    QPainter painter(this);
    QPainterCanvas canvas(painter);
    const QRect exposed = event->rect();
    try {
        picture_->draw(canvas, d, {exposed.x(), exposed.y(), exposed.width(), exposed.height()});
    } catch (...) {
        // The paint ends here; the error is shown once painting is over, so
        // no message box opens in the middle of a paint.
        QMetaObject::invokeMethod(
            this, [error = std::current_exception()] { std::rethrow_exception(error); }, Qt::QueuedConnection);
    }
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
    if (!format) {
        image.setPicture(nullptr);
        return;
    }
    const graphics::PictureValue value = readStoredPicture([&v] { return graphics::readPictureValue(v.data); });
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

const ClassInfo imageClass{imageVocabulary(), &TControl::classInfo(), imageSetters,
                           [](TContainer& parent) -> TControl* { return new TImage(&containerWidget(parent)); }};

}  // namespace

const ClassInfo& TImage::classInfo()
{
    return imageClass;
}

}  // namespace tcm::toolkit
