#pragma once

#include "toolkit/paint/stored_colour.h"
#include "toolkit/controls/control.h"
#include "toolkit/controls/control_scroll_bar.h"
#include "toolkit/controls/font_mapping.h"
#include "toolkit/model/scroll_settling.h"
#include "toolkit/objects/object.h"
#include "toolkit/rules/geometry.h"
#include "toolkit/rules/show_mode.h"

#include <QWidget>

#include <memory>

namespace tcm::toolkit {

class FocusScrolling;
class FormClient;
class RestoredPlacement;
class WheelRouting;

// A top-level window built from a stored description. Its controls lie on a
// content plane that the window scrolls over: the client area (inside the
// scroll bars, when they show) shows the plane from the two positions on.
// Aligned controls are placed in the layout rectangle, which is at least the
// content and at least the visible area.
class TForm : public QWidget, public TContainer, public TObject, private ScrolledWindow {
    Q_OBJECT

public:
    TForm();
    ~TForm() override;

    // While a description is applied, nothing is aligned; finishing applies
    // the font, scales the layout for this display, stacks the controls,
    // builds the tab order, tells every control, and aligns once.
    bool loading() const { return loading_; }
    void startLoading() { loading_ = true; }
    void finishLoading();
    void cancelLoading() { loading_ = false; }

    // The window's name and caption (UTF-8), as its description gives them.
    void setName(std::string_view name);
    void setCaption(const std::string& caption);

    Bounds restoredBounds() const;
    void setRestoredBounds(Bounds b);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s) { windowState_ = s; }
    void setColor(TColor c);
    TFont& storedFont() { return font_; }
    int pixelsPerInch() const { return pixelsPerInch_; }
    void setPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
    int textHeight() const { return textHeight_; }
    void setTextHeight(int h) { textHeight_ = h; }

    // Shows the window in its current WindowState.
    void showInState();

    void realign() override;

    // The widget the window's own controls are children of: the visible
    // area, which the content plane scrolls under.
    QWidget* clientArea() const;
    // The same area as the container the window's own controls are created in.
    TContainer& contentPlane() const;
    TControlScrollBar& HorzScrollBar() { return horz_; }
    TControlScrollBar& VertScrollBar() { return vert_; }
    // Scrolls one direction to `position`, clamped to 0 ... its maximum. The
    // pixels already drawn move; only the strip that comes into view repaints.
    void setScrollPosition(Axis axis, int position);

    // The control holding the focus inside this window, or null when the
    // window itself holds it.
    QWidget* activeControl() const;

    // Stored properties of the window itself.
    static const ClassInfo& classInfo();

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
    // Called once the description has been applied and the controls aligned.
    virtual void loaded() {}

private:
    // The scroll layout's view of the window.
    std::vector<RangeChild> rangeChildren() const override;
    int fullWidth() const override { return width(); }
    int fullHeight() const override { return height(); }
    int barThickness() const override;
    void placeBars(ScrollBars bars, int horizontalRange, int verticalRange) override;
    void scrollTo(Axis axis, int position) override { setScrollPosition(axis, position); }
    void layOutContent() override;
    const ScrollAxis& axis(Axis axis) const override;

    void applyFont();
    void scaleForDisplay();
    void buildTabOrder();
    void focusFirstTabStop();
    void prepareFirstFrame();

    FormClient* client_;
    TControlScrollBar horz_;
    TControlScrollBar vert_;
    bool loading_ = false;
    bool aligning_ = false;
    bool firstFramePrepared_ = false;
    WindowState windowState_ = WindowState::Normal;
    TFont font_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    // The watchers are destroyed first of all, in the destructor's body.
    std::unique_ptr<RestoredPlacement> placement_;
    std::unique_ptr<FocusScrolling> focusScrolling_;
    std::unique_ptr<WheelRouting> wheelRouting_;
};

}  // namespace tcm::toolkit
