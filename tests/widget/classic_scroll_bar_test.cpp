#include "toolkit/qt/classic_scroll_bar.h"
#include "toolkit/qt/palette_colours.h"

#include <QImage>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tcm::test {
namespace {

// Reads the parts' places from the style, as the bar's mouse handling does.
class Probe : public toolkit::ClassicScrollBar {
public:
    using ClassicScrollBar::ClassicScrollBar;
    QRect part(QStyle::SubControl control) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
    }
};

QRgb rgb(const toolkit::TColor& c, const QWidget& w)
{
    return toolkit::resolveColour(c, w.palette()).rgb();
}

// Arrow buttons and thumb are raised where the style places them (light top
// left, dark bottom right), an arrow sits in each button, the track is
// lighter than the face; a pressed arrow button turns sunken.
TEST(ClassicScrollBar, DrawsRaisedButtonsAndThumbWhereTheStylePlacesThem)
{
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        Probe bar(orientation, nullptr);
        bar.resize(orientation == Qt::Vertical ? QSize(16, 300) : QSize(300, 16));
        bar.setRange(0, 1000);
        bar.setPageStep(300);
        bar.setValue(400);
        bar.show();
        const QImage shot = bar.grab().toImage();
        const QRgb highlight = rgb(toolkit::clBtnHighlight, bar);
        const QRgb dark = bar.palette().color(QPalette::Active, QPalette::Shadow).rgb();

        for (QStyle::SubControl control :
             {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSlider}) {
            const QRect r = bar.part(control);
            ASSERT_FALSE(r.isEmpty()) << orientation << " " << control;
            EXPECT_EQ(shot.pixel(r.topLeft()), highlight) << orientation << " " << control;
            EXPECT_EQ(shot.pixel(r.bottomRight()), dark) << orientation << " " << control;
            if (control != QStyle::SC_ScrollBarSlider) {
                EXPECT_EQ(shot.pixel(r.center()), bar.palette().color(QPalette::ButtonText).rgb())
                    << orientation << " " << control;
            }
        }
        const QRect page = bar.part(QStyle::SC_ScrollBarAddPage);
        EXPECT_NE(shot.pixel(page.center()), rgb(toolkit::clBtnFace, bar)) << orientation;

        const QRect arrow = bar.part(QStyle::SC_ScrollBarSubLine);
        QTest::mousePress(&bar, Qt::LeftButton, {}, arrow.center());
        const QImage pressed = bar.grab().toImage();
        EXPECT_EQ(pressed.pixel(arrow.topLeft()), dark) << orientation;
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, arrow.center());
        EXPECT_EQ(bar.grab().toImage().pixel(arrow.topLeft()), highlight) << orientation;
    }
}

// Each arrow points the way its button scrolls: its tip, one pixel wide, on
// the side it points to and its widest line on the other.
TEST(ClassicScrollBar, EachArrowPointsTheWayItsButtonScrolls)
{
    enum Towards { Up, Down, Left, Right };
    const struct {
        Qt::Orientation orientation;
        QStyle::SubControl button;
        Towards towards;
    } cases[] = {
        {Qt::Vertical, QStyle::SC_ScrollBarSubLine, Up},
        {Qt::Vertical, QStyle::SC_ScrollBarAddLine, Down},
        {Qt::Horizontal, QStyle::SC_ScrollBarSubLine, Left},
        {Qt::Horizontal, QStyle::SC_ScrollBarAddLine, Right},
    };
    for (const auto& c : cases) {
        static const char* const names[] = {"up", "down", "left", "right"};
        SCOPED_TRACE(names[c.towards]);
        Probe bar(c.orientation, nullptr);
        bar.resize(c.orientation == Qt::Vertical ? QSize(16, 300) : QSize(300, 16));
        bar.setRange(0, 1000);
        bar.setPageStep(300);
        bar.show();
        const QImage shot = bar.grab().toImage();
        const QRgb ink = bar.palette().color(QPalette::ButtonText).rgb();
        const QRect r = bar.part(c.button);

        // The arrow's width on each line across the way it points, in order
        // along that way (top to bottom, or left to right).
        const bool vertical = c.towards == Up || c.towards == Down;
        std::vector<int> widths;
        for (int along = 0; along < (vertical ? r.height() : r.width()); ++along) {
            int width = 0;
            for (int across = 0; across < (vertical ? r.width() : r.height()); ++across) {
                const QPoint p = r.topLeft() + (vertical ? QPoint(across, along) : QPoint(along, across));
                width += shot.pixel(p) == ink;
            }
            if (width > 0)
                widths.push_back(width);
        }
        ASSERT_GE(widths.size(), 2u);
        const bool tipFirst = c.towards == Up || c.towards == Left;
        EXPECT_EQ(tipFirst ? widths.front() : widths.back(), 1);
        EXPECT_GT(tipFirst ? widths.back() : widths.front(), 1);
        EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()) == tipFirst)
            << "widths along the arrow: " << ::testing::PrintToString(widths);
    }
}

}  // namespace
}  // namespace tcm::test
