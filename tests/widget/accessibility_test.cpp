// What assistive technology finds in the real main window: each button,
// picture and text box says what it is, the buttons are buttons that press,
// and the window is named by its caption.

#include "main_form_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace tcm::test {
namespace {

using AccessibilityTest = MainFormTest;

// Returns Qt's accessibility interface for the widget, the same object assistive tools query.
QAccessibleInterface* accessible(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

TEST_F(AccessibilityTest, EachControlSaysWhatItIs)
{
    // Each control is listed with the role and name it must report. The description only has to be
    // present.
    const struct {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
    } expected[] = {
        {widget(form->SpeedButton1), QAccessible::Button, "Hand and nail chart"},
        {widget(form->SpeedButton2), QAccessible::Button, "Eye chart"},
        {widget(form->SpeedButton3), QAccessible::Button, "Face zones"},
        {widget(form->Image1), QAccessible::Graphic, "Hand and nail chart"},
        {widget(form->Image2), QAccessible::Graphic, "Eye chart"},
        {widget(form->Image3), QAccessible::Graphic, "Face zones"},
        {widget(form->Memo1), QAccessible::EditableText, "Disclaimer"},
        {widget(form->Memo2), QAccessible::EditableText, "Article on reading the face"},
    };
    for (const auto& e : expected) {
        QAccessibleInterface* a = accessible(e.control);
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->role(), e.role) << e.name;
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), e.name);
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << e.name;
    }
}

TEST_F(AccessibilityTest, TheWindowIsNamedByItsCaption)
{
    // formWindow gives the top-level widget the form lives in, and its accessible name must be the
    // stored caption.
    QAccessibleInterface* a = accessible(formWindow(*form));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Window);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Traditional Chinese Medicine help you to become a doctor!");
}

TEST_F(AccessibilityTest, PressingAButtonThroughTheInterfaceSwitchesTheView)
{
    const struct {
        toolkit::TSpeedButton* button;
        QWidget* shown;
    } views[] = {{form->SpeedButton3, widget(form->Panel2)}, {form->SpeedButton2, widget(form->Image2)}, {form->SpeedButton1, widget(form->Image1)}};
    for (const auto& v : views) {
        QAccessibleActionInterface* actions = accessible(widget(v.button))->actionInterface();
        ASSERT_NE(actions, nullptr);
        // Press is the only action offered, and it is the one triggered next.
        EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(v.shown->isVisible()) << widget(v.button)->objectName().toStdString();
        // The three views exclude each other: after each press only the chosen one of them is
        // visible.
        for (QWidget* other : {widget(form->Image1), widget(form->Image2),
                               widget(form->Panel2)}) {
            if (other != v.shown) {
                EXPECT_FALSE(other->isVisible()) << widget(v.button)->objectName().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace tcm::test
