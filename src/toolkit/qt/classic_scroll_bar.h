#pragma once

#include <QScrollBar>
#include <QStyle>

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
    // Follow which part the left button holds down (Qt keeps that to itself),
    // so that it draws pressed while the pointer stays on it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect partRect(QStyle::SubControl part) const;
    void setPressed(QStyle::SubControl part, bool onIt);

    QStyle::SubControl pressedPart_ = QStyle::SC_None;
    bool onPressedPart_ = false;
};

}  // namespace tcm::toolkit
