#include "toolkit/application/form_loader.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "control_widget.h"

#include <gtest/gtest.h>

#include <memory>

namespace tcm::test {
namespace {

// A shown, active window with the focus in one of its text boxes is
// destroyed: the focus leaving its widgets as they go, and the focus and the
// wheel moving on in another window, reach nothing of it (a sanitizer build
// reports any call into the window while it is torn down or after).
TEST(FormTeardown, DestroyingAShownFocusedWindowLeavesNothingWatching)
{
    auto form = std::make_unique<ui::TForm1>();
    toolkit::loadDescription(*form);
    form->setWindowState(toolkit::WindowState::Normal);
    formWindow(*form)->show();
    QApplication::setActiveWindow(formWindow(*form));
    ASSERT_TRUE(QTest::qWaitForWindowActive(formWindow(*form)));
    textBox(form->Memo1)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return textBox(form->Memo1)->hasFocus(); }));

    form.reset();

    QWidget other;
    QLineEdit box(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    box.setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.hasFocus(); }));
    QWheelEvent wheel(QPointF(5, 5), other.mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(other.windowHandle(), &wheel);
}

}  // namespace
}  // namespace tcm::test
