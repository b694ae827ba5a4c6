#!/usr/bin/env bash
# What the desktop can do to the viewer, one case per run (the argument), and
# how it ends: never hanging, never dumping core.
#   display-lost        the X server dies: a message, exit 1, within a second
#   window-destroyed    another client destroys its window: a message, exit 1
#   no-wm               no window manager: the window covers the screen, TERM ends it with 0
#   address-space-KIB   under ulimit -v KIB: below what it needs, the start-up
#                       failure report and exit 1; above, a whole session, and TERM ends it with 0
#   early-signal-SIG    SIG at several moments from the start of main: exit 0 each time
#   second-signal       two signals at once: exit 0 within a second
# shellcheck disable=SC2317 # handles_term and shown are called through e2e_wait_until
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

case=${1:?case}
# The least address space the viewer starts with (addressSpaceNeeded).
needed_kib=$((512 * 1024))

# expect_end AFTER CODE: the viewer ends within a second with CODE.
expect_end() {
    if e2e_wait_exit "$E2E_APP_PID" 1; then
        e2e_expect_eq "exit code within a second after $1 (${E2E_EXIT_MS} ms)" "$2" "$E2E_RC"
    else
        e2e_fail "still running a second after $1"
    fi
}

viewer_log() { cat "$E2E_TMP/$(basename "$E2E_VIEWER").log"; }

# The viewer, not the shell that starts it, handles SIGTERM: main has started.
handles_term() {
    local mask
    [[ $(readlink "/proc/$1/exe") == "$(readlink -f "$E2E_VIEWER")" ]] || return 1
    mask=$(awk '/^SigCgt/ { print $2 }' "/proc/$1/status" 2>/dev/null) && [[ -n $mask ]] && (((16#$mask >> 14) & 1))
}

start_viewer() {
    e2e_run "$E2E_VIEWER"
    wid=$(e2e_wait_window "$E2E_APP_PID") || { e2e_fail "viewer window"; e2e_done; }
}

case $case in
display-lost)
    e2e_start_display
    start_viewer
    kill -KILL "$E2E_XVFB_PID"
    expect_end "the X server died" 1
    e2e_expect "a message on stderr" grep -qi 'X11 connection\|X server' <(viewer_log)
    ;;
window-destroyed)
    e2e_start_display
    start_viewer
    /usr/bin/python3 "$(dirname "$0")/destroy_window.py" "$wid" || e2e_fail "could not destroy the window"
    expect_end "its window was destroyed" 1
    e2e_expect_eq "the message" "tcm-viewer: the window was destroyed by another program" "$(viewer_log)"
    ;;
no-wm)
    e2e_start_xvfb
    e2e_run "$E2E_VIEWER"
    shown() { [[ -n $(e2e_windows "$E2E_APP_PID") ]]; }
    e2e_wait_until 15 shown || { e2e_fail "viewer window"; e2e_done; }
    wid=$(e2e_windows "$E2E_APP_PID" | head -n 1)
    covers() { [[ $(e2e_client_geometry "$wid") == "0 0 1280 1024" ]]; }
    e2e_expect "the window covers the screen ($(e2e_client_geometry "$wid"))" e2e_wait_until 5 covers
    kill -TERM "$E2E_APP_PID"
    expect_end SIGTERM 0
    e2e_expect_eq "what the viewer printed" "" "$(viewer_log)"
    ;;
address-space-*)
    limit=${case#address-space-}
    # A sanitizer's runtime reserves terabytes of address space for itself.
    [[ -n ${ASAN_OPTIONS:-} ]] && e2e_skip "address-space limits under a sanitizer build"
    e2e_start_display
    # shellcheck disable=SC2016 # expanded by the inner shell
    e2e_run bash -c 'ulimit -v "$1" && exec "$2"' limit "$limit" "$E2E_VIEWER"
    if ((limit < needed_kib)); then
        e2e_expect_exit "$E2E_APP_PID" 1 "starting with too little address space"
        e2e_expect "the start-up failure report" grep -q 'Exception EOutOfMemory' "$E2E_TMP/bash.log"
    else
        wid=$(e2e_wait_window "$E2E_APP_PID") || { e2e_fail "viewer window"; e2e_done; }
        for button in "107 295" "109 447" "104 143"; do
            # shellcheck disable=SC2086 # the button's two coordinates
            timeout 5 xdotool mousemove --window "$wid" $button click 1
            sleep 0.5
        done
        kill -TERM "$E2E_APP_PID"
        expect_end SIGTERM 0
    fi
    ;;
early-signal-*)
    signal=${case#early-signal-}
    e2e_start_display
    for delay in 0 0.01 0.03 0.1; do
        e2e_run "$E2E_VIEWER"
        e2e_wait_until 10 handles_term "$E2E_APP_PID" || e2e_fail "no handler for SIGTERM"
        sleep "$delay"
        kill -"$signal" "$E2E_APP_PID"
        expect_end "SIG$signal ${delay} s into main" 0
    done
    ;;
second-signal)
    e2e_start_display
    start_viewer
    kill -TERM "$E2E_APP_PID"
    kill -HUP "$E2E_APP_PID"
    expect_end "SIGTERM and SIGHUP" 0
    ;;
*) e2e_fail "unknown case $case" ;;
esac
e2e_done
