#pragma once

#include "toolkit/rules/geometry.h"

#include <QObject>

#include <memory>

class QWidget;

namespace tcm::toolkit {

class FrameExtentsWatcher;

// The stored bounds of a window's outer frame while it is not maximised.
// The first time the window is shown normal, its frame takes them. The
// frame's thickness is known only once the window manager has framed the
// window in that state, and the window manager answers the un-maximise with
// a geometry of its own and each of the window's requests in turn, so for a
// while the window hears of geometries it has already left. Every move,
// resize or frame-extent change that leaves the window off its bounds is put
// right, a few times; only these corrections count, not the moves and
// resizes the window's own request brings, so that a slow window manager
// cannot use them up before its last stale geometry arrives. After them the
// user's own moves stand.
// On Wayland a window cannot place itself: the compositor chooses where it
// goes, and only the size is the window's.
class RestoredPlacement : public QObject {
public:
    explicit RestoredPlacement(QWidget& window);
    ~RestoredPlacement() override;

    Bounds bounds() const { return bounds_; }
    // Before the window is shown, it moves and resizes to them at once.
    void setBounds(Bounds b);

    // The window's state changed: normal for the first time, it is placed.
    void windowStateChanged();
    // The window moved or changed size.
    void windowMoved();

private:
    bool showsNormal() const;
    // Requests the window's geometry for its bounds when it is elsewhere; a
    // correction uses up one of the tries left.
    void place(bool correction);

    QWidget& window_;
    Bounds bounds_{0, 0, 320, 240};
    bool placedOnce_ = false;
    bool requesting_ = false;  // inside the window's own geometry request
    int triesLeft_ = 0;
    std::unique_ptr<FrameExtentsWatcher> frameWatcher_;
};

}  // namespace tcm::toolkit
