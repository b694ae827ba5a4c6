// The window's rules, whatever the platform, on a platform window that
// records what it is asked to do and reports what a test makes it report:
// the scroll layout and the bars, scrolling a focused control into view,
// and scaling the stored layout for the display.

#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/native/window_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tcm::toolkit::test {
namespace {

// Stands in for the window's content plane. A realign request on it is passed to the owning form,
// so layout changes made through the plane reach TForm::realign. form must be set before any
// realign, and createFormWindow does that.
struct ContentPlane : TContainer {
    TForm* form = nullptr;
    void realign() override { form->realign(); }
};

// Platform form window for tests. Restack, tab and scroll calls append to log, and bar placement
// and positions are stored for inspection. The client size, measured text height and screen
// density are plain fields that a test sets before loading.
class RecordingFormWindow : public native::FormWindow {
public:
    // Keeps the form's event sink so tests can raise scroll, focus and first-show events as the
    // platform would.
    explicit RecordingFormWindow(native::FormEvents& events) : events(events) {}

    TContainer& contentPlane() override { return plane; }
    std::vector<TControl*> childControls() const override { return children; }
    void restackControls() override { log += "restack;"; }
    // Records the order as "tabs" followed by each control's Name and a closing ";", e.g. "tabs
    // Control1;" for one control.
    void setTabSequence(const std::vector<TControl*>& sequence) override
    {
        log += "tabs";
        for (TControl* c : sequence)
            log += " " + c->Name();
        log += ";";
    }
    void setName(std::string_view) override {}
    void setCaption(std::string_view) override {}
    void setColor(TColor) override {}
    void setFont(const TFont& f) override { fontHeight = f.height; }
    int measuredTextHeight() const override { return measured; }
    int screenPixelsPerInch() const override { return screenPpi; }
    Bounds restoredBounds() const override { return {}; }
    void setRestoredBounds(Bounds) override {}
    void showInState(WindowState) override {}
    native::Extent clientSize() const override { return client; }
    native::Extent visibleSize() const override { return visible; }
    // With both bars shown, 10 pixels are lost on each side, so the 100 x 100 client leaves 90 x
    // 90 visible.
    int scrollBarThickness() const override { return 10; }
    // Stores what the form decided: the visible extent left after the bars, and each bar's
    // placement with its shown flag and range.
    void placeScrollBars(native::Extent v, native::ScrollBarPlacement h, native::ScrollBarPlacement vert) override
    {
        visible = v;
        horizontalBar = h;
        verticalBar = vert;
    }
    void setScrollBarPosition(Axis axis, int position) override
    {
        (axis == Axis::Horizontal ? horizontalValue : verticalValue) = position;
    }
    // The content moves opposite to the position change, so going from position 0 to 50 logs
    // "scroll 0,-50;".
    void scrollContent(int dx, int dy) override { log += "scroll " + std::to_string(dx) + "," + std::to_string(dy) + ";"; }
    TControl* focusedControl() const override { return nullptr; }

    native::FormEvents& events;
    ContentPlane plane;
    std::vector<TControl*> children;
    std::string log;
    // The client area stays 100 x 100 unless a test changes it, while visible is replaced by each
    // placeScrollBars call.
    native::Extent client{100, 100};
    native::Extent visible{100, 100};
    native::ScrollBarPlacement horizontalBar, verticalBar;
    // Each value stays -1 until the form first positions that bar.
    int horizontalValue = -1, verticalValue = -1;
    int fontHeight = 0;
    // Together with screenPpi these defaults are the stored display, 13 pixels at 96 per inch, so
    // a load with them scales nothing.
    int measured = 13;
    int screenPpi = 96;
};

// Minimal control window. Bounds are stored and returned as given, and children is a list a test
// fills. The parent container is held by reference, so it must outlive the window.
class PlainWindow : public native::ControlWindow {
public:
    explicit PlainWindow(TContainer& parent, Bounds b = {}) : parent_(parent), bounds_(b) {}
    Bounds bounds() const override { return bounds_; }
    void setBounds(Bounds b) override { bounds_ = b; }
    void setVisible(bool) override {}
    void invalidate() override {}
    void setOpaque(bool) override {}
    std::vector<TControl*> childControls() const override { return children; }
    void giveUpFocus() override {}
    TContainer* parentContainer() const override { return &parent_; }
    void setName(std::string_view) override {}
    void setAccessibleText(std::string_view, std::string_view) override {}

    std::vector<TControl*> children;

private:
    TContainer& parent_;
    Bounds bounds_;
};

class RecordingFactory : public native::WindowFactory {
public:
    std::unique_ptr<native::ControlWindow> createPanelWindow(TPanel&, TContainer&) override { throw std::logic_error("no panels"); }
    std::unique_ptr<native::ControlWindow> createGraphicWindow(TControl&, TContainer& parent) override
    {
        return std::make_unique<PlainWindow>(parent);
    }
    native::TextBoxWindow createTextBoxWindow(TMemo&, TContainer&) override { throw std::logic_error("no text boxes"); }
    std::unique_ptr<native::FormWindow> createFormWindow(TForm& form, native::FormEvents& events) override
    {
        auto window = std::make_unique<RecordingFormWindow>(events);
        // Points the plane at the form being built so that realign requests on the plane reach it.
        window->plane.form = &form;
        return window;
    }
};

struct TPlainControl : TControl {
    TPlainControl(TContainer& parent, Bounds b) : TControl(std::make_unique<PlainWindow>(parent, b), Kind::Windowed) {}
    std::vector<TControl*>& children() { return static_cast<PlainWindow&>(window()).children; }
};

// A control that holds others, as a panel does.
struct TBox : TPlainControl, TContainer {
    using TPlainControl::TPlainControl;
    // Realigning the box does nothing, so the bounds a test gives its children stay as set.
    void realign() override {}
};

// A picture that counts the times its control is about to be painted first.
struct CountingPicture : TGraphic {
    int width() const override { return 10; }
    int height() const override { return 10; }
    void draw(Canvas&, Bounds, Bounds) override {}
    // The first-show test expects one call for a picture that can appear in the first frame and
    // none otherwise.
    void prepareDraw() override { ++prepared; }
    int prepared = 0;
};

// A window whose client area is 100 x 100 pixels (bars 10 thick) with one
// control on it at `bounds`, loaded.
class FormTest : public ::testing::Test {
protected:
    // The factory is process-wide, so it is installed before each test and cleared afterwards,
    // leaving no pointer to this fixture once it is gone.
    void SetUp() override { native::setWindowFactory(&factory); }
    void TearDown() override { native::setWindowFactory(nullptr); }

    // Builds a fresh, loaded form with one control at bounds. The control is created between
    // startLoading and finishLoading so the load's scaling, stacking and tab ordering cover it.
    // The log is then cleared so each test sees only what it triggers. The old control is reset
    // first because it refers to the old form's plane.
    void open(Bounds bounds)
    {
        control.reset();
        form = std::make_unique<TForm>();
        form->startLoading();
        control = std::make_unique<TPlainControl>(form->contentPlane(), bounds);
        control->setName("Control1");
        window().children = {control.get()};
        form->finishLoading();
        window().log.clear();
    }
    // The cast holds because the factory builds only RecordingFormWindow for forms.
    RecordingFormWindow& window() { return static_cast<RecordingFormWindow&>(form->window()); }

    // Declared first so it is destroyed last, after the control and the form.
    RecordingFactory factory;
    std::unique_ptr<TForm> form;
    std::unique_ptr<TPlainControl> control;  // goes before the window, as a platform's child window would
};

// Content of 400 x 300 in a 100 x 100 client needs both bars. Each bar takes 10 pixels from the
// other direction, leaving 90 x 90 visible, and each bar's range is the content's extent.
TEST_F(FormTest, BarsTakeTheirRoomFromTheClientAreaAndClampEveryMove)
{
    open({0, 0, 400, 300});
    EXPECT_EQ(window().visible, (native::Extent{90, 90}));
    EXPECT_TRUE(window().horizontalBar.shown);
    EXPECT_EQ(window().horizontalBar.range, 400);
    EXPECT_TRUE(window().verticalBar.shown);
    EXPECT_EQ(window().verticalBar.range, 300);

    const struct {
        Axis axis;
        int requested;
        int position;     // where the bar and the content end up
        const char* log;  // how far the pixels move, nothing when they stay
    } cases[] = {
        {Axis::Vertical, 50, 50, "scroll 0,-50;"},
        {Axis::Vertical, 50, 50, ""},
        {Axis::Vertical, 100000, 210, "scroll 0,-160;"},   // 300 less the 90 visible
        {Axis::Horizontal, 100000, 310, "scroll -310,0;"}, // 400 less 90
        {Axis::Horizontal, -5, 0, "scroll 310,0;"},
    };
    // Each request goes through the window's scroll event, as a drag on a platform bar would. The
    // form's bar, the platform bar and the logged move must agree. The move is the difference from
    // the previous position, so 50 to 210 logs -160 and 310 to 0 logs +310.
    for (const auto& c : cases) {
        window().log.clear();
        window().events.scrollRequested(c.axis, c.requested);
        const bool across = c.axis == Axis::Horizontal;
        EXPECT_EQ((across ? form->HorzScrollBar() : form->VertScrollBar()).Position(), c.position) << c.requested;
        EXPECT_EQ(across ? window().horizontalValue : window().verticalValue, c.position) << c.requested;
        EXPECT_EQ(window().log, c.log) << c.requested;
    }
}

// The view moves only as far as needed. Inner {150,200,20,20} puts the far edges at the view's
// edges: 150+20-90 = 80 and 200+20-90 = 130. Starting at 100 with inner {-50,-20} moves to 50 and
// 80. A control taller than the 90 visible rows is scrolled to its top, 100.
TEST_F(FormTest, AFocusedControlIsScrolledIntoViewWithTheLeastMovement)
{
    const struct {
        const char* what;
        int startX, startY;  // positions before the focus moves
        Bounds inner;        // the control's inner area, in client-area coordinates
        int x, y;            // positions after
    } cases[] = {
        {"already in view", 0, 0, {10, 10, 20, 20}, 0, 0},
        {"past the right and bottom edges", 0, 0, {150, 200, 20, 20}, 80, 130},
        {"above and left of the view", 100, 100, {-50, -20, 10, 10}, 50, 80},
        {"taller than the view: its top", 0, 0, {0, 100, 10, 150}, 0, 100},
    };
    // open runs afresh for each case so that positions from the previous case do not carry over.
    for (const auto& c : cases) {
        open({0, 0, 400, 300});
        form->setScrollPosition(Axis::Horizontal, c.startX);
        form->setScrollPosition(Axis::Vertical, c.startY);
        window().events.controlFocused(c.inner);
        EXPECT_EQ(form->HorzScrollBar().Position(), c.x) << c.what;
        EXPECT_EQ(form->VertScrollBar().Position(), c.y) << c.what;
    }
    // While a description is applied, the focus moves nothing.
    open({0, 0, 400, 300});
    // Calling startLoading on a loaded form puts it back in that state. The same focus that
    // scrolled to 130 above now leaves the bar at 0.
    form->startLoading();
    window().events.controlFocused({150, 200, 20, 20});
    EXPECT_EQ(form->VertScrollBar().Position(), 0);
}

// The font scales by the screen density over 96, so -11 becomes -22 at 192. Bounds scale by the
// measured over the stored text height, so 26/13 doubles {10,20,30,40}. A zero density or a zero
// stored height leaves its part unscaled. After loading, textHeight reports the measured height,
// or 0 when none was stored.
TEST_F(FormTest, LoadingScalesTheFontAndLayoutForTheDisplay)
{
    const struct {
        const char* what;
        int screenPpi;      // 0: no screen
        int measured;       // the height of "0" in the window's font as the platform measures it
        int storedTextHeight;
        int fontHeight;     // the height the font is drawn at
        Bounds bounds;      // the control stored at {10, 20, 30, 40}
    } cases[] = {
        {"the stored display", 96, 13, 13, -11, {10, 20, 30, 40}},
        {"twice the density", 192, 26, 13, -22, {20, 40, 60, 80}},
        {"no screen: the stored density", 0, 13, 13, -11, {10, 20, 30, 40}},
        {"another font on the same display", 96, 26, 13, -11, {20, 40, 60, 80}},
        {"no stored text height", 96, 26, 0, -11, {10, 20, 30, 40}},
    };
    // Each case sets the reported density and text height on the new form's window before loading.
    // The control is reset first because it refers to the previous form's plane.
    for (const auto& c : cases) {
        control.reset();
        form = std::make_unique<TForm>();
        window().screenPpi = c.screenPpi;
        window().measured = c.measured;
        form->startLoading();
        form->setTextHeight(c.storedTextHeight);
        control = std::make_unique<TPlainControl>(form->contentPlane(), Bounds{10, 20, 30, 40});
        window().children = {control.get()};
        form->finishLoading();
        EXPECT_EQ(window().fontHeight, c.fontHeight) << c.what;
        EXPECT_EQ(control->bounds(), c.bounds) << c.what;
        EXPECT_EQ(form->textHeight(), c.storedTextHeight > 0 ? c.measured : 0) << c.what;
    }
}

// The pictures the first frame shows start their slow work when the window
// is first shown: those shown, on shown parents, within the largest client
// area the screen allows (200 x 100 here), and no other.
TEST_F(FormTest, FirstShowingPreparesThePicturesTheFirstFrameCanShow)
{
    const struct {
        const char* what;
        bool boxShown, imageShown;
        Bounds box, image;  // the box in the client area, the picture in the box
        int prepared;
    } cases[] = {
        {"in view", true, true, {0, 0, 300, 300}, {10, 10, 20, 20}, 1},
        {"partly in view", true, true, {0, 0, 300, 300}, {190, 90, 20, 20}, 1},
        {"hidden", true, false, {0, 0, 300, 300}, {10, 10, 20, 20}, 0},
        {"on a hidden parent", false, true, {0, 0, 300, 300}, {10, 10, 20, 20}, 0},
        {"right of the largest area", true, true, {0, 0, 300, 300}, {200, 10, 20, 20}, 0},
        {"below it, by its parent's place", true, true, {0, 60, 300, 300}, {10, 40, 20, 20}, 0},
        {"scrolled out above and left", true, true, {-100, -100, 300, 300}, {50, 50, 20, 20}, 0},
        {"scrolled into view", true, true, {-100, -100, 300, 300}, {90, 90, 20, 20}, 1},
    };
    // The image's place in the client area is the box's offset plus its own. {0,60} plus {10,40}
    // puts its top at 100, just outside the 100-high area. {-100,-100} plus {90,90} puts it at
    // -10, so it is partly in view.
    for (const auto& c : cases) {
        control.reset();
        form = std::make_unique<TForm>();
        auto box = std::make_unique<TBox>(form->contentPlane(), c.box);
        TImage image(*box);
        auto picture = std::make_unique<CountingPicture>();
        CountingPicture& counted = *picture;
        image.setPicture(std::move(picture));
        image.setBounds(c.image);
        box->children() = {&image};
        window().children = {box.get()};
        image.SetVisible(c.imageShown);
        box->SetVisible(c.boxShown);
        window().events.firstShown({200, 100});
        EXPECT_EQ(counted.prepared, c.prepared) << c.what;
        window().children.clear();
        box->children().clear();
    }
}

// Finishing the form's load restacks, then sets the tab order, then ends the load of the child
// that had started its own.
TEST_F(FormTest, FinishingTheLoadStacksOrdersAndReleasesEveryControl)
{
    form = std::make_unique<TForm>();
    form->startLoading();
    control = std::make_unique<TPlainControl>(form->contentPlane(), Bounds{0, 0, 10, 10});
    control->setName("Control1");
    control->startLoading();
    window().children = {control.get()};
    form->finishLoading();
    EXPECT_EQ(window().log, "restack;tabs Control1;");
    EXPECT_FALSE(control->loading());
    EXPECT_FALSE(form->loading());
}

}  // namespace
}  // namespace tcm::toolkit::test
