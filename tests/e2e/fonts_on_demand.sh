#!/usr/bin/env bash
# The article's CJK font is opened when view 3 first shows, not at start-up:
# the first frame (view 1) needs only the window's Latin font. The files the
# viewer opens are traced with strace.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

command -v strace >/dev/null || { e2e_fail "strace is not installed (scripts/install-deps.sh)"; e2e_done; }
e2e_start_display

trace=$E2E_TMP/openat.trace
e2e_run strace -f -qq -e trace=openat -o "$trace" "$E2E_VIEWER"
viewer_started() { [[ -n $(pgrep -P "$E2E_APP_PID") ]]; }
e2e_wait_until 10 viewer_started || { e2e_fail "viewer under strace"; e2e_done; }
viewer=$(pgrep -P "$E2E_APP_PID" | head -n 1)
wid=$(e2e_wait_window "$viewer") || { e2e_fail "viewer window"; e2e_done; }

opened() { grep -v ENOENT "$trace" | grep -q "$1"; }
cjk_font='wqy-microhei\.ttc'
# The first frame is drawn once the Latin font is open.
e2e_expect "the window font is opened for the first frame" e2e_wait_until 10 opened 'DejaVuSansCondensed\.ttf'
sleep 0.5
if opened "$cjk_font"; then e2e_fail "the CJK font was opened before view 3 showed"; else
    e2e_pass "no CJK font before view 3"; fi

timeout 5 xdotool mousemove --window "$wid" 109 447 click 1  # view 3's button
e2e_expect "the CJK font is opened once view 3 shows" e2e_wait_until 10 opened "$cjk_font"

e2e_close_request "$wid"
if e2e_wait_exit "$E2E_APP_PID" 10; then
    e2e_expect_eq "exit code" 0 "$E2E_RC"
else
    e2e_fail "still running 10 s after the close request"
fi
e2e_done
