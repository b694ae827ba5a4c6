#!/usr/bin/env bash
# shellcheck disable=SC2317 # functions below are called through e2e_wait_until
# The viewer under Wayland, through Qt's Wayland platform, on a headless
# compositor: sway with its headless backend, which can ask a window to close
# from the outside (weston's headless backend cannot). The window maps with
# the desktop id as its app id and the caption as its title; a view button
# pressed through the accessibility interface (AT-SPI, as a screen reader
# does) switches the view; a close request from the compositor and SIGTERM
# each end the program with exit code 0.

# Its own session bus, for the accessibility bus and registry.
if [[ -z ${E2E_SESSION_BUS:-} ]]; then
    E2E_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

id=${E2E_APP_ID:?}
title="Traditional Chinese Medicine help you to become a doctor!"
for tool in sway swaymsg grim convert setpriv; do
    command -v "$tool" >/dev/null || { e2e_fail "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
done
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
    { e2e_fail "Qt's Wayland platform is not installed (qt6-wayland)"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { e2e_fail "python3-pyatspi is not installed"; exit 1; }

# sway will not run as root: as root, the compositor runs as nobody, in a
# runtime directory of its own; the viewer, as root, still reaches its socket.
chmod 711 "$E2E_TMP"
runtime=$E2E_TMP/wayland-runtime
mkdir -m 700 "$runtime"
as_compositor=()
if ((EUID == 0)); then
    chown nobody:nogroup "$runtime"
    as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
cat >"$E2E_TMP/sway.config" <<'CONFIG'
output HEADLESS-1 resolution 1280x1024 position 0 0
seat seat0 fallback true
# Windows keep the size they ask for and stack, as on a desktop.
for_window [app_id=".*"] floating enable
CONFIG
chmod 644 "$E2E_TMP/sway.config"
env -i PATH="$PATH" XDG_RUNTIME_DIR="$runtime" HOME="$runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as_compositor[@]}" \
    sway -c "$E2E_TMP/sway.config" >"$E2E_TMP/sway.log" 2>&1 &
sway_pid=$!
E2E_PIDS+=("$sway_pid")
# A sway that ends cannot run here; one that is merely slow is waited for.
compositor_ready() { compgen -G "$runtime/sway-ipc.*.sock" >/dev/null && [[ -S $runtime/wayland-1 ]]; }
compositor_settled() { compositor_ready || ! e2e_process_alive "$sway_pid"; }
e2e_wait_until 30 compositor_settled
if ! compositor_ready; then
    cat "$E2E_TMP/sway.log"
    e2e_process_alive "$sway_pid" || e2e_skip "sway did not start"
    e2e_fail "sway started but opened no display within 30 s"
    exit 1
fi
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-1 QT_QPA_PLATFORM=wayland
# Qt's accessibility bridge serves AT-SPI without a screen reader running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock")
export SWAYSOCK
unset DISPLAY
e2e_log "sway on $WAYLAND_DISPLAY"

# viewer_window PID: "x y width height title" of PID's window on the output,
# its client area only; nothing until it is mapped.
viewer_window() {
    timeout 5 swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(n):
    if n.get("pid") == int(sys.argv[1]) and n.get("visible"):
        r, w = n["rect"], n["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], n.get("app_id"), n.get("name"), sep="\t")
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$1"
}
mapped() { [[ -n $(viewer_window "$1") ]]; }

# press PID NAME: presses the push button NAME of process PID through AT-SPI.
press() { timeout 20 /usr/bin/python3 "$(dirname "$0")/atspi_press.py" "$1" "$2"; }

# chart_hash X Y: a fingerprint of the view area right of the navigation
# panel; fails while the area is of one colour, not painted yet.
chart_hash() {
    local shot=$E2E_TMP/chart.png
    timeout 10 grim -g "$(($1 + 210)),$(($2 + 10)) 600x400" "$shot" 2>/dev/null &&
        (($(convert "$shot" -format '%k' info: 2>/dev/null) > 1)) &&
        convert "$shot" -format '%#' info: 2>/dev/null
}

# Run 1: the window, a view switch, and a close request from the compositor.
e2e_run "$E2E_VIEWER"
pid=$E2E_APP_PID
e2e_wait_until 30 mapped "$pid" || { e2e_fail "no mapped window within 30 s"; cat "$E2E_TMP/tcm-viewer.log"; e2e_done; }
IFS=$'\t' read -r x y w h app_id name < <(viewer_window "$pid")
e2e_log "window at $x,$y, $w x $h"
e2e_expect_eq "app id" "$id" "$app_id"
e2e_expect_eq "title" "$title" "$name"
first_painted() { first=$(chart_hash "$x" "$y"); }
e2e_wait_until 20 first_painted || e2e_fail "view 1 was not painted"
timeout 10 grim "$E2E_OUT/wayland-view-1.png" 2>/dev/null
press "$pid" "Face zones" || e2e_fail "could not press \"Face zones\" through AT-SPI"
changed() { local now; now=$(chart_hash "$x" "$y") && [[ $now != "$first" ]]; }
e2e_expect "pressing \"Face zones\" switches the view" e2e_wait_until 20 changed
timeout 10 grim "$E2E_OUT/wayland-view-3.png" 2>/dev/null
press "$pid" "Hand and nail chart" || e2e_fail "could not press \"Hand and nail chart\" through AT-SPI"
back() { [[ $(chart_hash "$x" "$y") == "$first" ]]; }
e2e_expect "pressing \"Hand and nail chart\" brings view 1 back" e2e_wait_until 20 back
timeout 5 swaymsg -q "[pid=$pid] kill" || e2e_fail "swaymsg kill"
e2e_expect_exit "$pid" 0 "the compositor's close request"

# Run 2: SIGTERM.
e2e_run "$E2E_VIEWER"
pid=$E2E_APP_PID
e2e_wait_until 30 mapped "$pid" || { e2e_fail "no mapped window in the second run"; e2e_done; }
kill -TERM "$pid"
e2e_expect_exit "$pid" 0 "SIGTERM"
e2e_expect_eq "what the viewer printed" "" "$(cat "$E2E_TMP/tcm-viewer.log")"
e2e_done
