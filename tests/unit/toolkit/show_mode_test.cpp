/*
 * Checks how the state stored for the window combines with the show command it starts with: a
 * maximise or minimise command can change it, other commands keep the stored state. Also checks
 * that the launcher's show mode is SW_SHOWDEFAULT.
 */
#include "toolkit/rules/show_mode.h"

#include <gtest/gtest.h>

namespace tcm::toolkit {
namespace {

TEST(StartupWindowState, OnlyMaximisedAndMinimisedRequestsCount)
{
    using W = WindowState;
    EXPECT_EQ(startupWindowState(W::Maximized, SW_SHOWMAXIMIZED), W::Maximized);
    EXPECT_EQ(startupWindowState(W::Maximized, SW_SHOWDEFAULT), W::Maximized);
    EXPECT_EQ(startupWindowState(W::Maximized, 1 /* normal */), W::Maximized);
    // From Maximized, SW_SHOWMINNOACTIVE gives Minimized, while 1 and SW_SHOWDEFAULT above keep
    // Maximized.
    EXPECT_EQ(startupWindowState(W::Maximized, SW_SHOWMINNOACTIVE), W::Minimized);
    EXPECT_EQ(startupWindowState(W::Normal, SW_SHOWMAXIMIZED), W::Maximized);
    EXPECT_EQ(startupWindowState(W::Normal, 6 /* minimise */), W::Normal);
    EXPECT_EQ(launcherShowMode(), SW_SHOWDEFAULT);
}

}  // namespace
}  // namespace tcm::toolkit
