/*
 * Loads two small test forms through loadDescription and checks how their stored layout is scaled.
 * TScaledForm keeps its font when the density matches, and its control edges grow by the measured
 * text height over the stored one. TDenseForm first has its font rescaled from its stored density,
 * and the resulting text height then scales the layout. The published tables name the fields that
 * loading fills in, which the tests then read.
 */
#include "toolkit/application/form_loader.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/panel.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "control_widget.h"

#include <gtest/gtest.h>

namespace tcm::test {

class TScaledForm : public toolkit::TForm {
public:
    static const toolkit::PublishedTable Published;
    toolkit::TPanel* Panel1 = nullptr;
    toolkit::TMemo* Memo1 = nullptr;
    toolkit::TImage* Image1 = nullptr;
};

class TDenseForm : public toolkit::TForm {
public:
    static const toolkit::PublishedTable Published;
    toolkit::TPanel* Panel1 = nullptr;
};

namespace {
constexpr toolkit::PublishedField scaledFormFields[] = {
    TCM_PUBLISHED_FIELD(TScaledForm, Panel1),
    TCM_PUBLISHED_FIELD(TScaledForm, Memo1),
    TCM_PUBLISHED_FIELD(TScaledForm, Image1),
};
constexpr toolkit::PublishedField denseFormFields[] = {TCM_PUBLISHED_FIELD(TDenseForm, Panel1)};
}  // namespace
TCM_PUBLISHED_TABLE(TScaledForm, scaledFormFields, {});
TCM_PUBLISHED_TABLE(TDenseForm, denseFormFields, {});

namespace {

using toolkit::Bounds;

Bounds boundsOf(const QWidget* w)
{
    return {w->x(), w->y(), w->width(), w->height()};
}

TEST(DisplayScaling, LayoutGrowsByMeasuredOverStoredTextHeight)
{
    // The expected numbers assume a 96 dpi screen. This assertion stops the test on other screens
    // instead of failing every bound.
    ASSERT_EQ(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()), 96);
    TScaledForm form;
    toolkit::loadDescription(form);
    ASSERT_EQ(QFontMetrics(formWindow(form)->font()).height(), 13);
    EXPECT_EQ(formWindow(form)->font().pixelSize(), 11);  // same density: the font is not touched
    EXPECT_EQ(boundsOf(widget(form.Panel1)), (Bounds{13, 26, 130, 65}));
    // Inside the scaled panel; the text box keeps its stored height.
    EXPECT_EQ(boundsOf(widget(form.Memo1)), (Bounds{7, 7, 52, 30}));
    // 111 * 1.3 = 144.3 and (111 + 77) * 1.3 = 244.4: the edges, not the widths, are scaled.
    EXPECT_EQ(boundsOf(widget(form.Image1)), (Bounds{144, 0, 100, 43}));
    // The window's own stored bounds are not scaled.
    EXPECT_EQ(form.restoredBounds(), (Bounds{50, 60, 300, 200}));
    // textHeight reports 13, the measured height, after loading.
    EXPECT_EQ(form.textHeight(), 13);
}

TEST(DisplayScaling, FontFollowsPixelsPerInchThenLayoutFollowsTheFont)
{
    TDenseForm form;
    toolkit::loadDescription(form);
    EXPECT_EQ(formWindow(form)->font().pixelSize(), 11);  // -22 * 96 / 192
    EXPECT_EQ(QFontMetrics(formWindow(form)->font()).height(), 13);
    EXPECT_EQ(boundsOf(widget(form.Panel1)), (Bounds{13, 26, 130, 65}));  // by 13/26
}

}  // namespace
}  // namespace tcm::test

