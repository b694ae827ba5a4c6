// A push button's press logic on sequences of what the platform reports:
// which state it shows after each step and whether the release clicks.

#include "toolkit/model/button_press.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tcm::toolkit::test {
namespace {

// One report: 'p' press, 'i'/'o' move inside/outside, 'I'/'O' release inside/outside.
struct Case {
    const char* what;
    std::string steps;
    std::string states;  // after each step: 'd' down, 'u' up
    int clicks;
};

TEST(ButtonPress, FollowsPressDragAndRelease)
{
    const Case cases[] = {
        {"click", "pI", "du", 1},
        {"release off the button", "pO", "du", 0},
        {"drag off and release there", "poO", "duu", 0},
        {"drag off and back", "poiI", "dudu", 1},
        {"moves without a press", "ioI", "uuu", 0},
        {"release without a press", "I", "u", 0},
        {"double click: two presses, two clicks", "pIpI", "dudu", 2},
        {"a second release is no click", "pII", "duu", 1},
    };
    for (const Case& c : cases) {
        ButtonPress press;
        std::string states;
        int clicks = 0;
        for (char step : c.steps) {
            switch (step) {
            case 'p': press.press(); break;
            case 'i': press.move(true); break;
            case 'o': press.move(false); break;
            case 'I': clicks += press.release(true); break;
            case 'O': clicks += press.release(false); break;
            }
            states += press.state() == ButtonState::Down ? 'd' : 'u';
        }
        EXPECT_EQ(states, c.states) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

}  // namespace
}  // namespace tcm::toolkit::test
