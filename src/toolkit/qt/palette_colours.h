#pragma once

#include "toolkit/paint/colour.h"
#include "toolkit/paint/stored_colour.h"

#include <QColor>
#include <QPalette>

namespace tcm::toolkit {

// The desktop's classic 3-D colours, from the palette roles that hold them.
SystemColours systemColours(const QPalette& palette);

QColor toQColor(Colour colour);

// A stored colour as Qt draws it under `palette`.
QColor resolveColour(const TColor& colour, const QPalette& palette);

}  // namespace tcm::toolkit
