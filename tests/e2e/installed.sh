#!/usr/bin/env bash
# The program as the Debian package installs it (unpacked by the package
# test): it starts, maps its maximised window with the stored title, carries
# its desktop id as its window class so that docks group it with its desktop
# entry, opens a second window when started a second time, and each ends with
# exit code 0 on a close request.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

root=${E2E_INSTALLED_ROOT:?}
id=${E2E_APP_ID:?}
viewer=$root/usr/bin/tcm-viewer
title="Traditional Chinese Medicine help you to become a doctor!"
[[ -x $viewer ]] || { e2e_fail "no installed program at $viewer"; e2e_done; }

e2e_start_display
e2e_run "$viewer"
first_pid=$E2E_APP_PID
first=$(e2e_wait_window "$first_pid") || { e2e_fail "installed program's window"; e2e_done; }
e2e_expect "maximised" e2e_wait_until 10 e2e_is_maximized "$first"
e2e_expect_eq "title" "$title" "$(e2e_text_prop "$first" _NET_WM_NAME)"
e2e_expect_eq "WM_CLASS" "\"tcm-viewer\", \"$id\"" "$(e2e_prop "$first" WM_CLASS)"

e2e_run "$viewer"
second_pid=$E2E_APP_PID
second=$(e2e_wait_window "$second_pid") || e2e_fail "a second start opens no window"
e2e_expect "a second start opens a second window" test -n "$second" -a "$second" != "$first"

for pid_window in "$second_pid $second" "$first_pid $first"; do
    read -r pid window <<<"$pid_window"
    [[ -n $window ]] || continue
    e2e_close_request "$window"
    e2e_expect_exit "$pid" 0 "a close request to window $window"
done
e2e_done
