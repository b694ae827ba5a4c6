#include "toolkit/qt/font_mapping.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace tcm::toolkit {

namespace {

// Larger stored heights are drawn at this size.
constexpr int maxPixelSize = 1024;

}  // namespace

QString mappedFamily(const std::string& storedName)
{
    // The stored faces have no file here; an installed sans face whose
    // widths are close to theirs takes their place, so stored lines fit the
    // boxes they were written for (at 11 pixels: 13 pixels high, like the
    // stored text height). Ideographs fall back to an installed CJK face
    // through fontconfig.
    static constexpr std::array<std::pair<std::string_view, const char*>, 3> substitutes{{
        {"MS Sans Serif", "DejaVu Sans Condensed"},
        {"MS Shell Dlg", "DejaVu Sans Condensed"},
        {"Tahoma", "DejaVu Sans Condensed"},
    }};
    for (const auto& [stored, installed] : substitutes)
        if (stored == storedName)
            return QString::fromLatin1(installed);
    return QString::fromStdString(storedName);
}

QFont toQFont(const TFont& font)
{
    QFont f(mappedFamily(font.name));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    if (font.height < 0) {
        f.setPixelSize(static_cast<int>(std::min<std::int64_t>(-std::int64_t{font.height}, maxPixelSize)));
    } else if (font.height > 0) {
        // A cell height: the largest pixel size whose line fits in it, found
        // by halving the range (line heights grow with the pixel size).
        int fits = 1;
        int tooBig = std::min(font.height, maxPixelSize) + 1;
        while (tooBig - fits > 1) {
            const int size = fits + (tooBig - fits) / 2;
            f.setPixelSize(size);
            (QFontMetrics(f).height() <= font.height ? fits : tooBig) = size;
        }
        f.setPixelSize(fits);
    }
    return f;
}

}  // namespace tcm::toolkit
