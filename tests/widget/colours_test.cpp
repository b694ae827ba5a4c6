// Stored colours as the controls draw them: a desktop colour follows the
// user's colour scheme through its own palette role, a fixed colour is its
// stored 0x00BBGGRR value.

#include "toolkit/qt/palette_colours.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace tcm::test {
namespace {

TEST(NamedColours, EachResolvesToItsOwnSchemeRoleOrValue)
{
    // A scheme in which every role has a colour of its own, so a colour
    // resolved through the wrong role shows.
    QPalette scheme;
    int shade = 0;
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Dark, QPalette::Light, QPalette::Base,
                                     QPalette::Text, QPalette::Window, QPalette::WindowText, QPalette::Mid,
                                     QPalette::Midlight, QPalette::Shadow, QPalette::ButtonText}) {
        scheme.setColor(role, QColor(10 + shade, 100 + shade, 200 - shade));
        shade += 7;
    }
    const struct {
        const char* name;
        QColor expected;
    } cases[] = {
        {"clBtnFace", scheme.color(QPalette::Button)},
        {"clBtnShadow", scheme.color(QPalette::Dark)},
        {"clBtnHighlight", scheme.color(QPalette::Light)},
        {"clWindow", scheme.color(QPalette::Base)},
        {"clWindowText", scheme.color(QPalette::Text)},
        {"clRed", QColor(255, 0, 0)},
        {"clNavy", QColor(0, 0, 128)},
        {"clOlive", QColor(128, 128, 0)},
        {"clTeal", QColor(0, 128, 128)},
        {"clSilver", QColor(192, 192, 192)},
    };
    for (const auto& c : cases) {
        const toolkit::NamedColour* named = toolkit::findNamedColour(c.name);
        ASSERT_NE(named, nullptr) << c.name;
        EXPECT_EQ(toolkit::resolveColour(toolkit::TColor::named(*named), scheme).name().toStdString(), c.expected.name().toStdString())
            << c.name;
    }
}

}  // namespace
}  // namespace tcm::test
