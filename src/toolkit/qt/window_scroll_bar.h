#pragma once

#include "toolkit/native/form_window.h"

#include <QRect>

class QScrollBar;
class QWidget;

namespace tcm::toolkit {

// A window's scroll bar along `axis` on Qt: drawn the classic way, never
// focused, stepping by the shared line step, moving the content when the
// thumb is released; hidden until the content needs it.
QScrollBar* createWindowScrollBar(Axis axis, QWidget& window);

// Shows or hides `bar` at `geometry` for the range it scrolls over;
// `visible` is the visible area's extent along its axis, the page. Its
// largest position is the range less the page. Reports nothing.
void placeWindowScrollBar(QScrollBar& bar, native::ScrollBarPlacement placement, int visible, const QRect& geometry);

}  // namespace tcm::toolkit
