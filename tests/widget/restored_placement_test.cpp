// A window shown normal for the first time takes its stored bounds, and is
// put back on them while the window manager settles its frame: a few times,
// then no more, so the user's own moves are never undone.

#include "toolkit/qt/restored_placement.h"

#include <QApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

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

// A window that tells its placement of every move and resize, as the form does.
class ReportingWindow : public QWidget {
public:
    toolkit::RestoredPlacement* placement = nullptr;

protected:
    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        if (placement)
            placement->windowMoved();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (placement)
            placement->windowMoved();
    }
};

std::string text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

void settle()
{
    for (int turn = 0; turn < 5; ++turn)
        QApplication::processEvents();
}

// A slow window manager reports, after the window has placed itself, the
// geometry it gave the un-maximised window and its answers to the window's
// earlier requests, each a move and a resize. The moves and resizes the
// window's own corrections bring must not use up its tries: every stale
// geometry is put right.
TEST(RestoredPlacement, PutsRightEveryStaleGeometryOfASlowWindowManager)
{
    ReportingWindow window;
    toolkit::RestoredPlacement placement(window);
    window.placement = &placement;
    placement.setBounds({239, 108, 1032, 651});
    window.show();
    placement.windowStateChanged();
    settle();
    const QRect stored(239, 108, 1032, 651);
    ASSERT_EQ(window.frameGeometry(), stored);

    const QRect stale[] = {
        {1, 20, 1280, 1005},   // the un-maximise's own geometry
        {240, 128, 1032, 632}, // an answer to a request sized for the maximised frame
        {239, 127, 1030, 626}, // an answer placed for the maximised frame
        {240, 128, 1280, 1005},
        {1, 20, 1030, 626},
        {0, 0, 1032, 651},
    };
    for (const QRect& reported : stale) {
        window.setGeometry(reported);
        settle();
        EXPECT_EQ(text(window.frameGeometry()), text(stored)) << "after " << text(reported);
    }
    // The tries are used up: the user's own move stands.
    window.move(10, 10);
    settle();
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(10, 10));
}

}  // namespace
}  // namespace tcm::test
