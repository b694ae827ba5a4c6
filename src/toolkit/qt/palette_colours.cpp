/*
 * Maps Qt palette colours to the toolkit's colours and back, so a stored colour, system ones
 * included, resolves against a widget's palette before Qt draws it.
 */
#include "toolkit/qt/palette_colours.h"

namespace tcm::toolkit {

namespace {

Colour fromQColor(const QColor& c)
{
    // QRgb keeps alpha in its top byte; the mask keeps only red, green and blue.
    return Colour::fromRgb(c.rgb() & 0xFFFFFF);
}

}  // namespace

SystemColours systemColours(const QPalette& palette)
{
    // Every role is read from the Active group, whatever state the widget is in.
    const auto role = [&palette](QPalette::ColorRole r) { return fromQColor(palette.color(QPalette::Active, r)); };
    return {
        .btnFace = role(QPalette::Button),
        .btnShadow = role(QPalette::Dark),
        .btnHighlight = role(QPalette::Light),
        .darkShadow = role(QPalette::Shadow),
        .window = role(QPalette::Base),
        .windowText = role(QPalette::Text),
    };
}

QColor toQColor(Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QColor resolveColour(const TColor& colour, const QPalette& palette)
{
    return toQColor(colour.resolve(systemColours(palette)));
}

}  // namespace tcm::toolkit
