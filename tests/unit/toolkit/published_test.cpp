// Binding through a window class's published table, without any platform:
// a field takes only a control of its class (or one derived from it), and a
// handler runs on the window with the sender it is given.

#include "toolkit/objects/notify_event.h"
#include "toolkit/objects/published.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace tcm::toolkit::test {

// Stand-ins for control classes: each names itself as ClassInfo does.
struct NamedClass {
    std::string_view className;
    std::string_view name() const { return className; }
};

struct TBox : TObject {
    static const NamedClass& classInfo()
    {
        static const NamedClass info{"TBox"};
        return info;
    }
};
struct TFancyBox : TBox {};
struct TLabel : TObject {
    static const NamedClass& classInfo()
    {
        static const NamedClass info{"TLabel"};
        return info;
    }
};

struct TWindow : TObject {
    static const PublishedTable Published;
    TBox* Box1 = nullptr;
    TLabel* Label1 = nullptr;
    TObject* lastSender = nullptr;
    int clicks = 0;

    void BoxClick(TObject* Sender)
    {
        ++clicks;
        lastSender = Sender;
    }
};

namespace {
constexpr PublishedField windowFields[] = {TCM_PUBLISHED_FIELD(TWindow, Box1), TCM_PUBLISHED_FIELD(TWindow, Label1)};
constexpr PublishedMethod windowMethods[] = {TCM_PUBLISHED_METHOD(TWindow, BoxClick)};
}  // namespace
TCM_PUBLISHED_TABLE(TWindow, windowFields, windowMethods);

namespace {

TEST(Published, ListsNamesAndClassesInDeclarationOrder)
{
    EXPECT_EQ(TWindow::Published.className, "TWindow");
    ASSERT_EQ(TWindow::Published.fields.size(), 2u);
    EXPECT_EQ(TWindow::Published.fields[0].name, "Box1");
    EXPECT_EQ(TWindow::Published.fields[0].className(), "TBox");
    EXPECT_EQ(TWindow::Published.fields[1].className(), "TLabel");
    EXPECT_EQ(TWindow::Published.findField("Label1"), &TWindow::Published.fields[1]);
    EXPECT_EQ(TWindow::Published.findMethod("BoxClick"), &TWindow::Published.methods[0]);
    // Fields and handlers are looked up apart, and names match exactly.
    EXPECT_EQ(TWindow::Published.findMethod("Box1"), nullptr);
    EXPECT_EQ(TWindow::Published.findField("BoxClick"), nullptr);
    EXPECT_EQ(TWindow::Published.findField("box1"), nullptr);
}

TEST(Published, FieldTakesOnlyAControlOfItsClass)
{
    const struct {
        const char* what;
        TObject* (*make)();
        bool taken;
    } cases[] = {
        {"its own class", []() -> TObject* { return new TBox; }, true},
        {"a derived class", []() -> TObject* { return new TFancyBox; }, true},
        {"another class", []() -> TObject* { return new TLabel; }, false},
    };
    const PublishedField& box = *TWindow::Published.findField("Box1");
    for (const auto& c : cases) {
        TWindow window;
        const std::unique_ptr<TObject> control(c.make());
        EXPECT_EQ(box.bind(window, *control), c.taken) << c.what;
        EXPECT_EQ(box.read(window), c.taken ? control.get() : nullptr) << c.what;
        EXPECT_EQ(window.Label1, nullptr) << c.what;
    }
}

TEST(Published, BoundHandlerRunsOnTheWindowWithItsSender)
{
    TWindow window;
    TBox sender;
    const TNotifyEvent onClick{&window, TWindow::Published.findMethod("BoxClick")->invoke};
    ASSERT_TRUE(onClick);
    onClick(&sender);
    onClick(&sender);
    EXPECT_EQ(window.clicks, 2);
    EXPECT_EQ(window.lastSender, &sender);
    EXPECT_FALSE(TNotifyEvent{});
}

}  // namespace
}  // namespace tcm::toolkit::test
