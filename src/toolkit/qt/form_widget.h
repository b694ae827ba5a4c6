#pragma once

#include "toolkit/controls/form.h"
#include "toolkit/native/form_window.h"

#include <QWidget>

#include <memory>

class QScrollBar;

namespace tcm::toolkit {

class FocusScrolling;
class FormClient;
class RestoredPlacement;
class WheelRouting;

// A window's native window on Qt: the top-level widget, with the client
// area its controls are children of and the two scroll bars, reporting to
// the shared TForm what the desktop and the user do to it.
class FormWidget : public QWidget, public native::FormWindow {
    Q_OBJECT

public:
    FormWidget(TForm& form, native::FormEvents& events);
    ~FormWidget() override;

    // The widget the window's own controls are children of: the visible
    // area, which the content plane scrolls under.
    QWidget* clientArea() const;
    QScrollBar& scrollBar(Axis axis) const;
    // The focused widget inside the window, or null when the window itself
    // holds the focus.
    QWidget* activeWidget() const;

    TContainer& contentPlane() override;
    std::vector<TControl*> childControls() const override;
    void restackControls() override;
    void setTabSequence(const std::vector<TControl*>& sequence) override;
    void setName(std::string_view name) override;
    void setCaption(std::string_view caption) override;
    void setColor(TColor colour) override;
    using QWidget::setFont;
    void setFont(const TFont& font) override;
    int measuredTextHeight() const override;
    int screenPixelsPerInch() const override;
    Bounds restoredBounds() const override;
    void setRestoredBounds(Bounds bounds) override;
    void showInState(WindowState state) override;
    native::Extent clientSize() const override;
    native::Extent visibleSize() const override;
    int scrollBarThickness() const override;
    void placeScrollBars(native::Extent visible, native::ScrollBarPlacement horizontal,
                         native::ScrollBarPlacement vertical) override;
    void setScrollBarPosition(Axis axis, int position) override;
    void scrollContent(int dx, int dy) override;
    TControl* focusedControl() const override;

signals:
    // The window was closed, by any route.
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void focusFirstTabStop();
    // The user's input on the bar of `axis` (a QAbstractSlider::SliderAction).
    void barInput(Axis axis, int action);

    TForm& form_;
    native::FormEvents& events_;
    FormClient* client_;
    QScrollBar* horz_;
    QScrollBar* vert_;
    bool firstShown_ = false;
    // The watchers are destroyed first of all, in the destructor's body.
    std::unique_ptr<RestoredPlacement> placement_;
    std::unique_ptr<FocusScrolling> focusScrolling_;
    std::unique_ptr<WheelRouting> wheelRouting_;
};

// The Qt window a form lives in, for the Qt side and its tests.
FormWidget& formWidget(const TForm& form);

}  // namespace tcm::toolkit
