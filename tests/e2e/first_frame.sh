#!/usr/bin/env bash
# shellcheck disable=SC2317 # opened and painted are called through e2e_wait_until
# What the viewer does up to its first frame: the window is painted once, at
# its maximised size (never first at its restored 1032 x 651), and the
# article's CJK font stays closed until view 3 shows; the first frame needs
# only the window's Latin font. Paints come from Qt's painting log, opened
# files from strace.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

command -v strace >/dev/null || { e2e_fail "strace is not installed (scripts/install-deps.sh)"; e2e_done; }
e2e_start_display

trace=$E2E_TMP/openat.trace
ASAN_OPTIONS=$E2E_ASAN_OPTIONS_TRACED QT_LOGGING_RULES=qt.widgets.painting=true e2e_run strace -f -qq -e trace=openat -o "$trace" "$E2E_VIEWER"
paint_log=$E2E_TMP/strace.log
viewer=$(e2e_traced_program "$E2E_APP_PID" "$E2E_VIEWER") || { e2e_fail "viewer under strace"; e2e_done; }
wid=$(e2e_wait_window "$viewer") || { e2e_fail "viewer window"; e2e_done; }
e2e_expect "maximised" e2e_wait_until 10 e2e_is_maximized "$wid"

opened() { grep -v ENOENT "$trace" | grep -q "$1"; }
cjk_font='wqy-microhei\.ttc'
e2e_expect "the window font is opened for the first frame" e2e_wait_until 10 opened 'DejaVuSansCondensed\.ttf'

# The first paint of the whole window covers the maximised client area.
read -r _ _ width height <<<"$(e2e_client_geometry "$wid")"
painted() { grep -q 'Painting and flushing dirty top level' "$paint_log"; }
e2e_wait_until 20 painted || e2e_fail "no paint of the whole window in Qt's painting log"
first_paint=$(grep -m1 'Painting and flushing dirty top level' "$paint_log" | grep -o 'bounds=([0-9]*,[0-9]* [0-9]*x[0-9]*)')
e2e_expect_eq "the first paint's area" "bounds=(0,0 ${width}x${height})" "$first_paint"

if opened "$cjk_font"; then e2e_fail "the CJK font was opened before view 3 showed"; else
    e2e_pass "no CJK font before view 3"; fi
timeout 5 xdotool mousemove --window "$wid" 109 447 click 1  # view 3's button
e2e_expect "the CJK font is opened once view 3 shows" e2e_wait_until 10 opened "$cjk_font"

e2e_close_request "$wid"
e2e_expect_exit "$E2E_APP_PID" 0 "the close request"
e2e_done
