#include "error_box_watcher.h"
#include "main_form_fixture.h"

#include "toolkit/application/application.h"

#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace tcm::test {
namespace {

using toolkit::Axis;

class ScrollingTest : public MainFormTest {
protected:
    int thickness() const { return formWindow(*form)->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, formWindow(*form)); }
    int h() const { return form->HorzScrollBar().Position(); }
    int v() const { return form->VertScrollBar().Position(); }
    QPoint position() const { return {h(), v()}; }
    QScrollBar* bar(Qt::Orientation o) const
    {
        for (auto* b : formWindow(*form)->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (b->orientation() == o)
                return b;
        return nullptr;
    }
    // What the screen shows of the window (the backing store, not a new paint).
    QImage onScreen() const { return formWindow(*form)->screen()->grabWindow(formWindow(*form)->winId()).toImage(); }
};

TEST_F(ScrollingTest, EachViewHasItsOwnRangeAndMaximum)
{
    const int t = thickness();
    const struct {
        toolkit::TSpeedButton* button;
        int horizontal, vertical;
    } views[] = {{form->SpeedButton1, 1382, 1752}, {form->SpeedButton2, 1512, 1288}, {form->SpeedButton3, 1365, 1342}};
    for (const auto& view : views) {
        click(view.button);
        EXPECT_EQ(form->HorzScrollBar().Range(), view.horizontal);
        EXPECT_EQ(form->VertScrollBar().Range(), view.vertical);
        EXPECT_TRUE(form->HorzScrollBar().IsScrollBarVisible());
        EXPECT_TRUE(form->VertScrollBar().IsScrollBarVisible());
        EXPECT_EQ(formWindow(*form)->clientArea()->size(), QSize(1280 - t, 976 - t));
        // Each bar stops short of the other: the corner square stays free.
        EXPECT_EQ(bar(Qt::Horizontal)->geometry(), QRect(0, 976 - t, 1280 - t, t));
        EXPECT_EQ(bar(Qt::Vertical)->geometry(), QRect(1280 - t, 0, t, 976 - t));
        form->setScrollPosition(Axis::Horizontal, 100000);
        form->setScrollPosition(Axis::Vertical, 100000);
        EXPECT_EQ(position(), QPoint(view.horizontal - (1280 - t), view.vertical - (976 - t)));
        // Panel1 scrolls with the content and reaches its bottom.
        EXPECT_EQ(widget(form->Panel1)->geometry(), QRect(-h(), -v(), 201, view.vertical));
        form->setScrollPosition(Axis::Horizontal, 0);
        form->setScrollPosition(Axis::Vertical, 0);
    }
}

TEST_F(ScrollingTest, BarsAppearExactlyWhenNeeded)
{
    const int t = thickness();
    const struct {
        int width, height;
        bool horizontal, vertical;
    } sizes[] = {
        {1382, 1752, false, false},
        {1381, 1752, true, true},
        {1382 + t, 1751, false, true},
        {1381 + t, 1751, true, true},
    };
    for (const auto& s : sizes) {
        open(s.width, s.height);
        EXPECT_EQ(form->HorzScrollBar().IsScrollBarVisible(), s.horizontal) << s.width << "x" << s.height;
        EXPECT_EQ(form->VertScrollBar().IsScrollBarVisible(), s.vertical) << s.width << "x" << s.height;
        EXPECT_EQ(bar(Qt::Horizontal)->isVisible(), s.horizontal);
    }
    // With the width less a bar at least 1512, no view needs a horizontal bar.
    open(1512 + t, 900);
    for (auto* b : {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3}) {
        click(b);
        EXPECT_FALSE(form->HorzScrollBar().IsScrollBarVisible());
    }
}

TEST_F(ScrollingTest, ViewSwitchClampsThePositionsAndNeverResetsThem)
{
    const int t = thickness();
    form->setScrollPosition(Axis::Horizontal, 100);
    form->setScrollPosition(Axis::Vertical, 350);
    // SpeedButton2 (content rows 228..362) still shows its bottom rows here.
    QTest::mouseClick(widget(form->SpeedButton2), Qt::LeftButton, {}, QPoint(60, 362 - 228));
    const int maxV = 1288 - (976 - t);
    EXPECT_EQ(position(), QPoint(100, std::min(350, maxV)));
    form->SpeedButton1Click(nullptr);
    EXPECT_EQ(position(), QPoint(100, std::min(350, maxV)));  // 350 is not restored
    // The hidden eye chart moved with the content: it is still at its stored content position.
    EXPECT_EQ(widget(form->Image2)->pos() + position(), QPoint(-188, -1206));
}

TEST_F(ScrollingTest, ThumbDragMovesNothingUntilRelease)
{
    QScrollBar* vertical = bar(Qt::Vertical);
    QStyleOptionSlider option;
    option.initFrom(vertical);
    option.orientation = Qt::Vertical;
    option.minimum = vertical->minimum();
    option.maximum = vertical->maximum();
    option.sliderPosition = vertical->sliderPosition();
    option.sliderValue = vertical->value();
    option.pageStep = vertical->pageStep();
    option.singleStep = vertical->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb =
        vertical->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, vertical);
    const QPoint grip = thumb.center();
    const QPoint imageBefore = widget(form->Image1)->pos();

    QTest::mousePress(vertical, Qt::LeftButton, {}, grip);
    QTest::mouseMove(vertical, grip + QPoint(0, 100));
    EXPECT_EQ(v(), 0);
    EXPECT_EQ(widget(form->Image1)->pos(), imageBefore);
    QTest::mouseRelease(vertical, Qt::LeftButton, {}, grip + QPoint(0, 100));
    EXPECT_GT(v(), 0);
    EXPECT_EQ(widget(form->Image1)->pos(), imageBefore - QPoint(0, v()));
}

TEST_F(ScrollingTest, LineAndPageStepsOfTheBars)
{
    open(1024, 720);  // small enough that a whole page fits in the range
    QScrollBar* vertical = bar(Qt::Vertical);
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(v(), 8);
    vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(v(), 0);
    // A click in the track below the thumb pages by the whole visible height.
    QTest::mouseClick(vertical, Qt::LeftButton, {}, QPoint(vertical->width() / 2, vertical->height() - 30));
    EXPECT_EQ(v(), formWindow(*form)->clientArea()->height());
    vertical->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(v(), 1752 - formWindow(*form)->clientArea()->height());
    vertical->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(v(), 0);
}

// A move the program makes puts the bars where the content is, clamped.
TEST_F(ScrollingTest, BarsFollowTheProgramsMoves)
{
    open(1024, 720);
    const struct {
        Axis axis;
        Qt::Orientation orientation;
        int requested;
    } cases[] = {{Axis::Vertical, Qt::Vertical, 100000}, {Axis::Vertical, Qt::Vertical, 40},
                 {Axis::Horizontal, Qt::Horizontal, 100000}, {Axis::Horizontal, Qt::Horizontal, -5}};
    for (const auto& c : cases) {
        form->setScrollPosition(c.axis, c.requested);
        EXPECT_EQ(bar(c.orientation)->value(), c.axis == Axis::Vertical ? v() : h()) << c.requested;
    }
}

TEST_F(ScrollingTest, EnlargingWhileScrolledToTheEndPullsThePositionsBack)
{
    form->setScrollPosition(Axis::Horizontal, 100000);
    form->setScrollPosition(Axis::Vertical, 100000);
    formWindow(*form)->resize(1300, 1200);
    QCoreApplication::processEvents();
    const QSize visible = formWindow(*form)->clientArea()->size();
    EXPECT_EQ(position(), QPoint(1382 - visible.width(), 1752 - visible.height()));
    // The far edge of the content meets the client area's edge.
    EXPECT_EQ(widget(form->Image1)->geometry().right() + 1, visible.width());
    formWindow(*form)->resize(1500, 1800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->VertScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(form->HorzScrollBar().IsScrollBarVisible());
    EXPECT_EQ(position(), QPoint(0, 0));
}

TEST_F(ScrollingTest, FocusBringsTheTextBoxIntoViewWithTheLeastMovement)
{
    open(1024, 720);
    const int t = thickness();
    click(form->SpeedButton3);
    QTest::keyClick(textBox(form->Memo1), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), textBox(form->Memo2));
    // Memo2's inner area (x 195..1361, y 490..1338) is larger than the
    // visible area, so its left and top edges come to the visible area's.
    EXPECT_EQ(position(), QPoint(std::min(195, 1365 - (1024 - t)), std::min(490, 1342 - (720 - t))));
    const QPoint there = position();
    // A click into the box that has the focus does not scroll.
    QTest::mouseClick(textBox(form->Memo2)->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(position(), there);
    QTest::keyClick(textBox(form->Memo2), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), textBox(form->Memo1));
    EXPECT_EQ(position(), QPoint(10, 10));
}

// Focus scrolling follows the window's own active control: the focus leaving
// the window and coming back to the same box is no move.
TEST_F(ScrollingTest, ComingBackToTheSameControlScrollsNothing)
{
    auto away = [this](const char* how) {
        const QPoint before = position();
        if (std::string_view(how) == "another window activated") {
            QApplication::setActiveWindow(nullptr);
            QApplication::setActiveWindow(formWindow(*form));
        } else if (std::string_view(how) == "minimised and restored") {
            formWindow(*form)->showMinimized();
            QCoreApplication::processEvents();
            formWindow(*form)->showNormal();
            QApplication::setActiveWindow(formWindow(*form));
            ASSERT_TRUE(QTest::qWaitForWindowActive(formWindow(*form)));
        } else {
            ErrorBoxWatcher watcher;
            toolkit::Application->ShowException(toolkit::EReadError("a message"));
            ASSERT_EQ(watcher.boxes.size(), 1u);
            // The window manager hands the activation back to the window.
            QApplication::setActiveWindow(formWindow(*form));
        }
        EXPECT_EQ(position(), before) << how;
    };
    const char* routes[] = {"another window activated", "minimised and restored", "an error box closed"};

    // View 1 scrolled to the bottom, Memo1 focused.
    ASSERT_EQ(QApplication::focusWidget(), textBox(form->Memo1));
    form->setScrollPosition(Axis::Vertical, 100000);
    ASSERT_GT(v(), 10);
    for (const char* how : routes)
        away(how);
    EXPECT_EQ(QApplication::focusWidget(), textBox(form->Memo1));

    // View 3 with the article focused, scrolled away from its top-left.
    click(form->SpeedButton3);
    textBox(form->Memo2)->setFocus(Qt::MouseFocusReason);
    form->setScrollPosition(Axis::Horizontal, 0);
    form->setScrollPosition(Axis::Vertical, 0);
    for (const char* how : routes)
        away(how);
    EXPECT_EQ(QApplication::focusWidget(), textBox(form->Memo2));

    // A move to a different control still scrolls.
    form->setScrollPosition(Axis::Horizontal, 100000);
    form->setScrollPosition(Axis::Vertical, 100000);
    QTest::keyClick(textBox(form->Memo2), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(position(), QPoint(10, 10));
}

TEST_F(ScrollingTest, TheWheelNeverScrollsTheWindow)
{
    // Through the window, as the platform delivers a wheel turn over `w`.
    auto wheelOver = [this](QWidget* w) {
        const QPoint at = w->mapTo(formWindow(*form), w->rect().center());
        QWheelEvent wheel(at, formWindow(*form)->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(formWindow(*form)->windowHandle(), &wheel);
    };
    for (QWidget* target : {widget(form->Image1), widget(form->Panel1),
                            static_cast<QWidget*>(bar(Qt::Vertical)), static_cast<QWidget*>(formWindow(*form))}) {
        wheelOver(target);
        EXPECT_EQ(position(), QPoint(0, 0)) << target->objectName().toStdString();
    }
    // A turn over the panel scrolls the focused article, not the window.
    click(form->SpeedButton3);
    textBox(form->Memo2)->setFocus();  // scrolls Memo2 into view
    const QPoint shown = position();
    const int articleTop = textBox(form->Memo2)->verticalScrollBar()->value();
    wheelOver(widget(form->Panel1));
    EXPECT_GT(textBox(form->Memo2)->verticalScrollBar()->value(), articleTop);
    EXPECT_EQ(position(), shown);
    // With the focus on the window itself the wheel does nothing either.
    click(form->SpeedButton1);
    ASSERT_EQ(QApplication::focusWidget(), formWindow(*form));
    const QPoint there = position();
    for (QWidget* target : {widget(form->Image1), static_cast<QWidget*>(bar(Qt::Vertical)),
                            static_cast<QWidget*>(bar(Qt::Horizontal)), static_cast<QWidget*>(formWindow(*form))}) {
        wheelOver(target);
        EXPECT_EQ(position(), there) << target->objectName().toStdString();
    }
    // Keys act inside the focused box only.
    QTest::keyClick(formWindow(*form), Qt::Key_PageDown);
    QTest::keyClick(formWindow(*form), Qt::Key_End);
    EXPECT_EQ(position(), there);
}

// Records the region repainted in the visible area.
class RepaintRecorder : public QObject {
public:
    explicit RepaintRecorder(QWidget* client) : client_(client)
    {
        client->installEventFilter(this);
        for (QWidget* w : client->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    QRegion painted;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(o);
            painted += static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(client_, QPoint(0, 0)));
        }
        return false;
    }

private:
    QWidget* client_;
};

TEST_F(ScrollingTest, ScrollingMovesPixelsAndPaintsOnlyTheNewStrip)
{
    QCoreApplication::processEvents();
    form->setScrollPosition(Axis::Vertical, 400);
    form->setScrollPosition(Axis::Horizontal, 50);
    QCoreApplication::processEvents();
    const QSize visible = formWindow(*form)->clientArea()->size();

    RepaintRecorder recorder(formWindow(*form)->clientArea());
    form->setScrollPosition(Axis::Vertical, 408);
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.painted, QRegion(0, visible.height() - 8, visible.width(), 8));

    recorder.painted = QRegion();
    form->setScrollPosition(Axis::Horizontal, 42);
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.painted, QRegion(0, 0, 8, visible.height()));

    // What the screen shows after the moves equals a fresh paint of every
    // control at the same position.
    const QImage scrolled = onScreen();
    for (QWidget* w : formWindow(*form)->clientArea()->findChildren<QWidget*>())
        if (w->isVisible())
            w->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(onScreen(), scrolled);
}

// Making the window larger from the program paints only what comes newly
// into view: nothing in the window's own layout invalidates more. (A size
// handed over by the window manager is another matter: Qt's widget painting
// reallocates the window's backing store then and repaints all of it.)
TEST_F(ScrollingTest, ResizingPaintsOnlyTheNewlyExposedArea)
{
    open(1000, 700);
    QCoreApplication::processEvents();
    const QSize before = formWindow(*form)->clientArea()->size();
    RepaintRecorder recorder(formWindow(*form)->clientArea());
    formWindow(*form)->resize(formWindow(*form)->width() + 40, formWindow(*form)->height());
    QCoreApplication::processEvents();
    const QSize after = formWindow(*form)->clientArea()->size();
    ASSERT_EQ(after, before + QSize(40, 0));
    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(QRegion(before.width(), 0, 40, after.height()).contains(recorder.painted.boundingRect()))
        << "painted " << recorder.painted.boundingRect().x() << "," << recorder.painted.boundingRect().y() << " "
        << recorder.painted.boundingRect().width() << "x" << recorder.painted.boundingRect().height();
}

}  // namespace
}  // namespace tcm::test
