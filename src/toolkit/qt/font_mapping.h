#pragma once

#include "toolkit/paint/stored_font.h"

#include <QFont>

#include <string>

namespace tcm::toolkit {

// The installed family that stands in for a stored face name.
QString mappedFamily(const std::string& storedName);

// The Qt font that draws `font` on this desktop.
QFont toQFont(const TFont& font);

}  // namespace tcm::toolkit
