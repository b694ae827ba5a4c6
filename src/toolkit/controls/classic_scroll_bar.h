#pragma once

#include <QScrollBar>

namespace tcm::toolkit {

// A scroll bar drawn the classic desktop way: bevelled arrow buttons and
// thumb on a flat track, every part a filled rectangle. The style still
// places the parts and handles the mouse; only the drawing is ours. Every
// scroll step repaints the whole bar, and solid fills keep that far cheaper
// than a style's gradients, which Qt spreads over worker threads span by span.
class ClassicScrollBar : public QScrollBar {
    Q_OBJECT

public:
    ClassicScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tcm::toolkit
