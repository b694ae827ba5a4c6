/*
 * Builds the program's icon from the executable's resources: the icon group lists image ids, each
 * id names an icon image resource, and each image with its mask becomes one pixmap of the QIcon. A
 * toolkit exception on the way gives a theme or drawn icon instead.
 */
#include "toolkit/qt/program_icon.h"

#include "toolkit/application/resources.h"
#include "toolkit/pictures/display_pixel_format.h"
#include "toolkit/qt/masked_image.h"
#include "toolkit/rules/exceptions.h"

#include "graphics/icon_reader.h"
#include "toolkit/pictures/graphic.h"

#include <QPainter>
#include <QPixmap>

#include <string>

namespace tcm::toolkit {

namespace {

std::span<const std::uint8_t> resource(std::string_view type, std::string_view name)
{
    const auto bytes = findResource(type, name);
    // A missing resource becomes an exception naming it, so the whole read fails rather than
    // skipping an image.
    if (!bytes)
        throw EResNotFound("Resource " + std::string(name) + " not found");
    return *bytes;
}

}  // namespace

QIcon readIconResource(std::string_view name)
{
    QIcon icon;
    readStoredPicture([&] {
        // Each entry adds one pixmap; QIcon chooses among them by size when it draws.
        for (const graphics::IconGroupEntry& entry : graphics::readIconGroup(resource(RT_GROUP_ICON, name))) {
            const graphics::MaskedImage image = graphics::readIconImage(
                resource(RT_ICON, std::to_string(entry.imageId)), displayPixelFormat);
            icon.addPixmap(QPixmap::fromImage(maskedImage(image.pixels, image.mask)));
        }
    });
    return icon;
}

QIcon loadProgramIcon(std::string_view name)
{
    // Only the toolkit's Exception family is caught; any other exception still leaves this
    // function.
    try {
        return readIconResource(name);
    } catch (const Exception&) {
        // A program without a usable icon still runs, with a generic one.
        return genericApplicationIcon();
    }
}

QIcon genericApplicationIcon()
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    // A null icon means no installed theme has the name, so the drawn picture follows.
    if (!themed.isNull())
        return themed;
    // A grey window with a blue title bar, on a transparent ground.
    QPixmap picture(32, 32);
    // A new pixmap's pixels are undefined; the fill clears all that the window drawing leaves
    // untouched.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRect(3, 5, 25, 21);
    p.fillRect(4, 6, 24, 5, QColor(0x3A, 0x6E, 0xA5));
    // The painter must end before the pixmap is copied into the icon.
    p.end();
    return QIcon(picture);
}

}  // namespace tcm::toolkit
