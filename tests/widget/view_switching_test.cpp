/*
 * Tests how the main form's three speed buttons switch between the views that Image1, Image2 and
 * Panel2 make up, through direct handler calls, simulated mouse and key input, and window
 * activation. Each test first reaches a starting view by calling a handler directly. It then acts
 * through real input or the fixture's click() and checks view(), the button state, the focus, and
 * the show and hide events of the view controls. The event-recording helpers install their filters
 * in their constructors, so tests create them after the starting view is reached and they see only
 * the action under test.
 */
#include "main_form_fixture.h"

#include <QEvent>

namespace tcm::test {
namespace {

// Counts show and hide events of the three view controls.
class VisibilityEvents : public QObject {
public:
    // Events sent before construction are not counted, so an instance must be created after the
    // form has reached its starting view.
    explicit VisibilityEvents(ui::TForm1& form)
    {
        for (QWidget* w : {widget(form.Image1), widget(form.Image2),
                           widget(form.Panel2)})
            w->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
            ++count;
        // Returning false passes the event on to the control, so counting does not change what the
        // control does.
        return false;
    }
};

// Any n other than 1 or 2 yields SpeedButton3.
toolkit::TSpeedButton* button(ui::TForm1& f, int n)
{
    return n == 1 ? f.SpeedButton1 : n == 2 ? f.SpeedButton2 : f.SpeedButton3;
}

// Calls the handler with a null Sender instead of simulating input, so reaching the starting view
// does not depend on the mouse handling under test.
void goToView(ui::TForm1& f, int n)
{
    n == 1 ? f.SpeedButton1Click(nullptr) : n == 2 ? f.SpeedButton2Click(nullptr) : f.SpeedButton3Click(nullptr);
}

TEST_F(MainFormTest, EachButtonLeadsToItsOwnViewFromEveryView)
{
    // Element 0 is a placeholder so that views[n] is view n, for example views[2] == view2.
    const std::array<std::array<bool, 3>, 4> views{{{}, view1, view2, view3}};
    for (int from = 1; from <= 3; ++from) {
        for (int to = 1; to <= 3; ++to) {
            // All nine ordered pairs are run, including the three where from == to.
            goToView(*form, from);
            ASSERT_EQ(view(), views[from]);
            // Constructed after goToView, so events from reaching the starting view are excluded.
            VisibilityEvents events(*form);
            click(button(*form, to));
            EXPECT_EQ(view(), views[to]) << from << " -> " << to;
            // A real switch shows one control and hides one; a click on the
            // current view's button changes nothing at all.
            EXPECT_EQ(events.count, from == to ? 0 : 2) << from << " -> " << to;
        }
    }
}

// Records the order of show and hide events of the view controls.
class VisibilityOrder : public QObject {
public:
    explicit VisibilityOrder(ui::TForm1& form)
    {
        for (QWidget* w : {widget(form.Image1), widget(form.Image2),
                           widget(form.Panel2)})
            w->installEventFilter(this);
    }
    std::vector<std::string> seen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
            seen.push_back((e->type() == QEvent::Show ? "show " : "hide ") + o->objectName().toStdString());
        return false;
    }
};

TEST_F(MainFormTest, NewViewIsShownBeforeTheOldOneIsHidden)
{
    // Lists only the six pairs with from != to, because clicking the current view's button
    // produces no events.
    const struct {
        int from, to;
        std::vector<std::string> order;
    } cases[] = {
        {1, 2, {"show Image2", "hide Image1"}},
        {1, 3, {"show Panel2", "hide Image1"}},
        {2, 1, {"show Image1", "hide Image2"}},
        {2, 3, {"show Panel2", "hide Image2"}},
        {3, 1, {"show Image1", "hide Panel2"}},
        {3, 2, {"show Image2", "hide Panel2"}},
    };
    for (const auto& c : cases) {
        goToView(*form, c.from);
        // A fresh recorder for each case keeps earlier cases' events out of seen.
        VisibilityOrder order(*form);
        click(button(*form, c.to));
        EXPECT_EQ(order.seen, c.order) << c.from << " -> " << c.to;
    }
}

// Counts the clicks a button's handler gets, then passes each on to it.
struct ClickCounter : toolkit::TObject {
    int count = 0;
    toolkit::TNotifyEvent handler;

    // Keeps the existing handler and installs one that counts and then forwards, so the view still
    // switches. Afterwards the button's OnClick refers to this counter.
    void countClicks(toolkit::TSpeedButton& button)
    {
        handler = button.OnClick;
        button.OnClick = {this, [](toolkit::TObject& self, toolkit::TObject* Sender) {
                              // Casts back to ClickCounter, which is the object registered with
                              // the event in countClicks.
                              auto& counter = static_cast<ClickCounter&>(self);
                              ++counter.count;
                              counter.handler(Sender);
                          }};
    }
};

// Counts the double-click events a widget receives.
class DoubleClicks : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The comparison is a bool, so the count rises by 1 only for a double-click event.
        count += e->type() == QEvent::MouseButtonDblClick;
        return false;
    }
};

TEST_F(MainFormTest, DoubleClickCountsAsTwoClicks)
{
    ClickCounter clicks;
    clicks.countClicks(*form->SpeedButton2);
    DoubleClicks doubleClicks;
    widget(form->SpeedButton2)->installEventFilter(&doubleClicks);
    // Through the window, as the platform delivers it: press, release, press
    // with a double-click event, release.
    const QPoint at = widget(form->SpeedButton2)->mapTo(formWindow(*form), widget(form->SpeedButton2)->rect().center());
    QTest::mouseDClick(formWindow(*form)->windowHandle(), Qt::LeftButton, {}, at);
    // Confirms a double-click event really arrived before the test checks that it produced two
    // handler calls.
    ASSERT_EQ(doubleClicks.count, 1);
    EXPECT_EQ(clicks.count, 2);
    EXPECT_EQ(view(), view2);
    // After the final release the button is raised again rather than left down.
    EXPECT_EQ(form->SpeedButton2->state(), toolkit::TSpeedButton::State::Up);
}

TEST_F(MainFormTest, DraggingOffTheButtonCancelsAndBackOnClicks)
{
    auto* b = form->SpeedButton3;
    const QPoint inside = widget(b)->rect().center();
    // 20 pixels past the button's right edge, at the same height as its centre.
    const QPoint outside(widget(b)->width() + 20, inside.y());
    using State = toolkit::TSpeedButton::State;

    QTest::mousePress(widget(b), Qt::LeftButton, {}, inside);
    EXPECT_EQ(b->state(), State::Down);
    // Dragging off while still pressed raises the button, and the release outside then triggers no
    // click, so the view stays at view1.
    QTest::mouseMove(widget(b), outside);
    EXPECT_EQ(b->state(), State::Up);
    QTest::mouseRelease(widget(b), Qt::LeftButton, {}, outside);
    EXPECT_EQ(view(), view1);

    QTest::mousePress(widget(b), Qt::LeftButton, {}, inside);
    QTest::mouseMove(widget(b), outside);
    // Moving back inside presses the button again, so the release there counts as a click and
    // shows view3.
    QTest::mouseMove(widget(b), inside);
    EXPECT_EQ(b->state(), State::Down);
    QTest::mouseRelease(widget(b), Qt::LeftButton, {}, inside);
    EXPECT_EQ(b->state(), State::Up);
    EXPECT_EQ(view(), view3);
}

TEST_F(MainFormTest, OnlyTheLeftButtonActsAndNoKeySwitches)
{
    for (Qt::MouseButton which : {Qt::RightButton, Qt::MiddleButton}) {
        // Right and middle presses leave the button up and must not switch the view.
        QTest::mousePress(widget(form->SpeedButton2), which, {}, widget(form->SpeedButton2)->rect().center());
        EXPECT_EQ(form->SpeedButton2->state(), toolkit::TSpeedButton::State::Up);
        QTest::mouseRelease(widget(form->SpeedButton2), which, {}, widget(form->SpeedButton2)->rect().center());
    }
    for (int key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Down, Qt::Key_A, Qt::Key_2})
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    EXPECT_EQ(view(), view1);
    // Clicking a button moves no focus; buttons never hold it.
    click(form->SpeedButton3);
    EXPECT_EQ(QApplication::focusWidget(), textBox(form->Memo1));
    EXPECT_EQ(widget(form->SpeedButton3)->focusPolicy(), Qt::NoFocus);
}

TEST_F(MainFormTest, HidingTheViewWithTheFocusLeavesItOnTheWindowUntilTab)
{
    click(form->SpeedButton3);
    textBox(form->Memo2)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), textBox(form->Memo2));
    // Switching away hides Memo2 while it has the focus. The focus falls back to the window itself
    // and the form's active control becomes null.
    click(form->SpeedButton1);
    EXPECT_EQ(QApplication::focusWidget(), formWindow(*form));
    EXPECT_EQ(form->activeControl(), nullptr);
    // Tab from the window moves the focus to Memo1.
    QTest::keyClick(formWindow(*form), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), textBox(form->Memo1));

    // With the focus in Memo1, switching views leaves it there.
    click(form->SpeedButton3);
    click(form->SpeedButton2);
    EXPECT_EQ(QApplication::focusWidget(), textBox(form->Memo1));
}

TEST_F(MainFormTest, TheWindowsNextActivationGivesTheFocusToTheFirstTextBox)
{
    click(form->SpeedButton3);
    textBox(form->Memo2)->setFocus(Qt::MouseFocusReason);
    click(form->SpeedButton2);
    ASSERT_EQ(QApplication::focusWidget(), formWindow(*form));
    // Deactivating and reactivating the window makes it give the focus to Memo1 instead of leaving
    // it on the window.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(formWindow(*form));
    EXPECT_EQ(QApplication::focusWidget(), textBox(form->Memo1));
}

TEST_F(MainFormTest, TypedTextSurvivesViewSwitches)
{
    click(form->SpeedButton3);
    textBox(form->Memo2)->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(textBox(form->Memo2), "kept");
    click(form->SpeedButton1);
    click(form->SpeedButton3);
    // Checks the prefix only, so any text Memo2 already held after the typed text does not matter.
    EXPECT_TRUE(textBox(form->Memo2)->toPlainText().startsWith("kept"));
}

}  // namespace
}  // namespace tcm::test
