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
// window in that state, so the placement is repeated on the moves, resizes
// and frame-extent changes that follow, a few times, until the frame fits.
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
    void place();

    QWidget& window_;
    Bounds bounds_{0, 0, 320, 240};
    bool placedOnce_ = false;
    int triesLeft_ = 0;
    std::unique_ptr<FrameExtentsWatcher> frameWatcher_;
};

}  // namespace tcm::toolkit
