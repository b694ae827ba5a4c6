#!/usr/bin/env bash
# Without a display, the run command's screenshot script shows the viewer on
# a private display, saves one screenshot per view, closes it and exits 0.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
script=$1

command -v Xvfb >/dev/null || e2e_skip "Xvfb is not installed"
out=$E2E_TMP/shots
# The viewer under a name of this test's own, so that viewers other tests run
# at the same time are not taken for one the script left running.
viewer=$E2E_TMP/tcm-viewer
ln -s "$E2E_VIEWER" "$viewer"
if printed=$(env -u DISPLAY -u WAYLAND_DISPLAY bash "$script" "$viewer" "$out" 2>"$E2E_TMP/script.err"); then
    e2e_pass "exit code 0"
else
    e2e_fail "exit code $? ($(cat "$E2E_TMP/script.err"))"
fi
e2e_expect_eq "printed paths" "$out/view-1.png $out/view-2.png $out/view-3.png" "$(echo $printed)"
for view in 1 2 3; do
    e2e_expect_eq "view $view screenshot width" 1280 "$(identify -format %w "$out/view-$view.png" 2>/dev/null)"
done
e2e_expect_eq "three different views" 3 "$(md5sum "$out"/view-*.png | cut -d' ' -f1 | sort -u | wc -l)"
e2e_expect_eq "viewers left running" "" "$(pgrep -f "^$viewer\$" || true)"
e2e_done
