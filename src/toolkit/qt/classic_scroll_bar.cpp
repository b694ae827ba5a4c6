/*
 * Paints a QScrollBar itself while the style still places the parts and handles the mouse. Each
 * paint asks the style for every part's rectangle, fills the track, then draws the two arrow
 * buttons and, when the bar can scroll, the thumb, each as a face with push-button rings. The
 * mouse handlers record which part the left button went down on and whether the pointer is still
 * over it. Each change of that repaints the bar so the part draws pressed.
 */
#include "toolkit/qt/classic_scroll_bar.h"

#include "toolkit/paint/bevel_painter.h"
#include "toolkit/qt/palette_colours.h"
#include "toolkit/qt/qpainter_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tcm::toolkit {

namespace {

enum class ArrowDirection { Up, Down, Left, Right };

// A button face with the push button's rings, raised or pressed.
void paintButton(QPainter& painter, const QRect& r, bool sunken, const QPalette& palette)
{
    // An empty part draws nothing; the rings are sized from the part's own width and height.
    if (r.isEmpty())
        return;
    painter.fillRect(r, resolveColour(clBtnFace, palette));
    const auto rings = pushButtonRings(r.width(), r.height(), sunken);
    painter.save();
    // The rings are laid out from the origin, so the painter moves to the part's corner and is
    // restored afterwards.
    painter.translate(r.topLeft());
    QPainterCanvas canvas(painter);
    paintRings(canvas, rings, systemColours(palette));
    painter.restore();
}

// A solid arrow four pixels deep, one row (or column) at a time, centred in
// `r`; a pressed button shows it one pixel down and right.
void paintArrow(QPainter& painter, const QRect& r, ArrowDirection direction, bool sunken, const QColor& colour)
{
    constexpr int depth = 4;
    // QRect::center rounds down: a 16 by 16 part at 0,0 centres at 7,7, so an up arrow fills rows
    // 5 to 8, widths 1 to 7, starting at x 7, 6, 5, 4.
    const QPoint centre = r.center() + (sunken ? QPoint(1, 1) : QPoint(0, 0));
    for (int row = 0; row < depth; ++row) {
        const int span = 2 * row + 1;  // 1, 3, 5, 7
        switch (direction) {
        case ArrowDirection::Up:
            painter.fillRect(centre.x() - row, centre.y() - depth / 2 + row, span, 1, colour);
            break;
        case ArrowDirection::Down:
            painter.fillRect(centre.x() - row, centre.y() + depth / 2 - row, span, 1, colour);
            break;
        case ArrowDirection::Left:
            painter.fillRect(centre.x() - depth / 2 + row, centre.y() - row, 1, span, colour);
            break;
        case ArrowDirection::Right:
            painter.fillRect(centre.x() + depth / 2 - row, centre.y() - row, 1, span, colour);
            break;
        }
    }
}

QColor mixed(const QColor& a, const QColor& b)
{
    // A plain channel average; e.g. 255 and 192 give 223.
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

}  // namespace

ClassicScrollBar::ClassicScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted below
}

QRect ClassicScrollBar::partRect(QStyle::SubControl part) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

void ClassicScrollBar::setPressed(QStyle::SubControl part, bool onIt)
{
    // Repaints only on a real change, so moves that keep the same state cost no paint.
    if (part == pressedPart_ && onIt == onPressedPart_)
        return;
    pressedPart_ = part;
    onPressedPart_ = onIt;
    update();
}

void ClassicScrollBar::mousePressEvent(QMouseEvent* event)
{
    // Only a press with no part already held is recorded, and the style's own hit test picks the
    // part, so it matches the part the style acts on.
    if (event->button() == Qt::LeftButton && pressedPart_ == QStyle::SC_None) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        setPressed(style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, event->position().toPoint(), this),
                   true);
    }
    QScrollBar::mousePressEvent(event);
}

void ClassicScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging off the held part draws it raised and back on draws it pressed; the part stays held
    // until release.
    if (pressedPart_ != QStyle::SC_None)
        setPressed(pressedPart_, partRect(pressedPart_).contains(event->position().toPoint()));
    QScrollBar::mouseMoveEvent(event);
}

void ClassicScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Any left release clears the held part, wherever the pointer is.
    if (event->button() == Qt::LeftButton)
        setPressed(QStyle::SC_None, false);
    QScrollBar::mouseReleaseEvent(event);
}

void ClassicScrollBar::paintEvent(QPaintEvent*)
{
    const auto part = [this](QStyle::SubControl control) { return partRect(control); };
    const auto pressed = [this](QStyle::SubControl control) { return pressedPart_ == control && onPressedPart_; };
    const QPalette& colours = palette();
    // A disabled bar, or one with nothing to scroll (maximum equal to minimum), shows no pressed
    // parts, grey arrows and no thumb.
    const bool active = isEnabled() && maximum() > minimum();
    QPainter painter(this);

    // The track: lighter than the face, darker while a press pages through it.
    const QColor track = mixed(resolveColour(clBtnHighlight, colours), resolveColour(clBtnFace, colours));
    painter.fillRect(rect(), track);
    // Holding the button on a page area darkens that area with the shadow colour.
    for (QStyle::SubControl page : {QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage})
        if (active && pressed(page))
            painter.fillRect(part(page), resolveColour(clBtnShadow, colours));
    const bool vertical = orientation() == Qt::Vertical;
    const QColor arrow = active ? colours.color(QPalette::ButtonText) : resolveColour(clBtnShadow, colours);
    const struct {
        QStyle::SubControl control;
        ArrowDirection direction;
    } buttons[] = {
        {QStyle::SC_ScrollBarSubLine, vertical ? ArrowDirection::Up : ArrowDirection::Left},
        {QStyle::SC_ScrollBarAddLine, vertical ? ArrowDirection::Down : ArrowDirection::Right},
    };
    for (const auto& button : buttons) {
        const bool sunken = active && pressed(button.control);
        const QRect r = part(button.control);
        paintButton(painter, r, sunken, colours);
        paintArrow(painter, r, button.direction, sunken, arrow);
    }
    // The thumb is always drawn raised, even while dragged.
    if (active)
        paintButton(painter, part(QStyle::SC_ScrollBarSlider), false, colours);
}

}  // namespace tcm::toolkit
