#include "toolkit/qt/restored_placement.h"

#include "toolkit/qt/frame_extents.h"

#include <QWidget>
#include <QWindow>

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
    if (placedOnce_ || !showsNormal())
        return;
    placedOnce_ = true;
    triesLeft_ = placementTries;
    frameWatcher_ = std::make_unique<FrameExtentsWatcher>(window_, [this] { windowMoved(); });
    QMetaObject::invokeMethod(this, [this] { place(false); }, Qt::QueuedConnection);
}

void RestoredPlacement::windowMoved()
{
    // The window's own request moves it at once: that is no news.
    if (requesting_ || triesLeft_ <= 0)
        return;
    QMetaObject::invokeMethod(this, [this] { place(true); }, Qt::QueuedConnection);
}

void RestoredPlacement::place(bool correction)
{
    if (!showsNormal()) {
        triesLeft_ = 0;
        frameWatcher_.reset();
        return;
    }
    if (correction && triesLeft_ <= 0)
        return;
    // The native window's geometry is the latest the window system reported
    // (or the window last asked for); the widget may not have heard of it yet.
    QWindow* native = window_.windowHandle();
    const QRect shown = window_.geometry();
    const QRect client = native ? native->geometry() : shown;
    const QRect outer = window_.frameGeometry();
    const QMargins frame = windowFrameExtents(window_).value_or(QMargins(
        shown.left() - outer.left(), shown.top() - outer.top(), outer.right() - shown.right(),
        outer.bottom() - shown.bottom()));
    const Bounds& b = bounds_;
    const QRect wanted(b.left + frame.left(), b.top + frame.top(),
                       std::max(1, b.width - frame.left() - frame.right()),
                       std::max(1, b.height - frame.top() - frame.bottom()));
    if (client != wanted) {
        if (correction)
            --triesLeft_;
        requesting_ = true;
        // Position and size in one request, always: the widget's setGeometry
        // sends a move alone with the native window's size, which may be a
        // stale one the window manager reported.
        if (native)
            native->setGeometry(wanted);
        else
            window_.setGeometry(wanted);
        requesting_ = false;
    }
    if (triesLeft_ <= 0)
        frameWatcher_.reset();
}

}  // namespace tcm::toolkit
