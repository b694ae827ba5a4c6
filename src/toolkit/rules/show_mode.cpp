/*
 * Turns the launcher's show command into the main window's start-up state; launcherShowMode always
 * reports the default command, which keeps the stored state.
 */
#include "toolkit/rules/show_mode.h"

namespace tcm::toolkit {

WindowState startupWindowState(WindowState stored, int showMode)
{
    switch (showMode) {
    case SW_SHOWMAXIMIZED:
        return WindowState::Maximized;
    case SW_SHOWMINNOACTIVE:
        return WindowState::Minimized;
    default:
        return stored;
    }
}

int launcherShowMode()
{
    return SW_SHOWDEFAULT;
}

}  // namespace tcm::toolkit
