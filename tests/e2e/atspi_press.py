"""Presses a push button of a running program through the accessibility
interface (AT-SPI), as a screen reader or a switch device would.

    atspi_press.py PID BUTTON_NAME

Waits up to 10 s for the program to show a push button of that name;
exit code 0 once pressed, 1 when no such button appears.
"""
import sys
import time

import pyatspi


def find_button(accessible, name):
    try:
        if accessible.getRoleName() == "push button" and accessible.name == name:
            return accessible
        for child in accessible:
            found = find_button(child, name)
            if found is not None:
                return found
    except Exception:  # an object may go away while it is walked
        pass
    return None


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                button = find_button(app, name)
                if button is not None:
                    action = button.queryAction()
                    names = [action.getName(i) for i in range(action.nActions)]
                    action.doAction(names.index("press") if "press" in names else 0)
                    return 0
        time.sleep(0.2)
    print(f"no push button named {name!r} in process {pid}", file=sys.stderr)
    return 1


sys.exit(main())
