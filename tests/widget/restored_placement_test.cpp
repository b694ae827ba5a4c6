// A window shown normal for the first time takes its stored bounds, and is
// put back on them while the window manager settles its frame: a few times,
// then no more, so the user's own moves are never undone.

#include "toolkit/controls/restored_placement.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace tcm::test {
namespace {

TEST(RestoredPlacement, PutsTheWindowBackWhileItSettlesThenLeavesItAlone)
{
    QWidget window;
    toolkit::RestoredPlacement placement(window);
    placement.setBounds({50, 60, 300, 200});
    window.show();
    placement.windowStateChanged();
    QApplication::processEvents();
    // The stored bounds are the outer frame's.
    const QRect stored(50, 60, 300, 200);
    EXPECT_EQ(window.frameGeometry(), stored);

    int putBack = 0;
    for (int move = 0; move < 10; ++move) {
        window.move(10 + move, 10);
        placement.windowMoved();
        QApplication::processEvents();
        if (window.frameGeometry() == stored)
            ++putBack;
    }
    EXPECT_EQ(putBack, 6);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(19, 10));  // the last move stands

    // Placed once, it is never placed again, even after another state change.
    placement.windowStateChanged();
    QApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(19, 10));
}

}  // namespace
}  // namespace tcm::test
