/*
 * Gives a top-level window its stored outer bounds. Before the window is shown it is moved and
 * resized at once. On the first normal show, place is queued, and then re-queued on each reported
 * move or frame change, up to six tries. Each placement subtracts the frame's thickness from the
 * stored outer bounds to get the client rectangle.
 */
#include "toolkit/controls/restored_placement.h"

#include "toolkit/controls/frame_extents.h"

#include <QWidget>

#include <algorithm>

namespace tcm::toolkit {

namespace {

constexpr int placementTries = 6;

}  // namespace

RestoredPlacement::RestoredPlacement(QWidget& window) : window_(window) {}

RestoredPlacement::~RestoredPlacement() = default;

void RestoredPlacement::setBounds(Bounds b)
{
    bounds_ = b;
    // Once the window is visible, the bounds are only stored; a size below 1 is raised to 1.
    if (!window_.isVisible()) {
        window_.move(b.left, b.top);
        window_.resize(std::max(1, b.width), std::max(1, b.height));
    }
}

bool RestoredPlacement::showsNormal() const
{
    return !(window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

void RestoredPlacement::windowStateChanged()
{
    // Placement starts only once, at the first state that is neither minimised nor maximised.
    if (placedOnce_ || !showsNormal())
        return;
    placedOnce_ = true;
    triesLeft_ = placementTries;
    frameWatcher_ = std::make_unique<FrameExtentsWatcher>(window_, [this] { windowMoved(); });
    // Queued, so it runs after the state change has been handled.
    QMetaObject::invokeMethod(this, &RestoredPlacement::place, Qt::QueuedConnection);
}

void RestoredPlacement::windowMoved()
{
    if (triesLeft_ <= 0)
        return;
    // Each move or frame change uses one of the six tries.
    --triesLeft_;
    QMetaObject::invokeMethod(this, &RestoredPlacement::place, Qt::QueuedConnection);
}

void RestoredPlacement::place()
{
    if (!showsNormal()) {
        // A window that has been minimised or maximised meanwhile stops being placed.
        triesLeft_ = 0;
        frameWatcher_.reset();
        return;
    }
    const QRect client = window_.geometry();
    const QRect outer = window_.frameGeometry();
    // Without reported frame extents, the frame is the gap between the outer and client
    // rectangles. For example, an outer left of 100 and a client left of 104 give a left frame of
    // 4.
    const QMargins frame = windowFrameExtents(window_).value_or(QMargins(
        client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
        outer.bottom() - client.bottom()));
    const Bounds& b = bounds_;
    // Bounds {100, 50, 320, 240} with a frame of 4, 24, 4, 4 give a client rectangle at (104, 74)
    // of 312×212.
    const QRect wanted(b.left + frame.left(), b.top + frame.top(),
                       std::max(1, b.width - frame.left() - frame.right()),
                       std::max(1, b.height - frame.top() - frame.bottom()));
    if (client != wanted)
        window_.setGeometry(wanted);
    // Once the tries are spent, frame changes are no longer watched.
    if (triesLeft_ <= 0)
        frameWatcher_.reset();
}

}  // namespace tcm::toolkit
