#!/usr/bin/env bash
# screenshots.sh VIEWER OUTDIR: on a machine without a display, starts the
# viewer on a private virtual display with a window manager, saves a
# screenshot of each of its three views to OUTDIR, closes it, and prints
# the three paths. Everything it starts is stopped again.
#
# Every step waits for what the next one needs (the display, the window
# manager framing windows, the maximised window, each view painted), with a
# generous deadline, never for a fixed time: on a busy machine each may take
# seconds.
set -euo pipefail

viewer=$1
out=$2
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "screenshots.sh: $*" >&2
    exit 1
}

now_ms() {
    local t=${EPOCHREALTIME/[.,]/}
    echo $((t / 1000))
}

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds; fails when the
# deadline passes first.
wait_for() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@" >/dev/null 2>&1; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.1
    done
}

alive() { kill -0 "$1" 2>/dev/null; }

# -noreset: by default the server resets when its last client disconnects,
# and a client connecting just then (the window manager, while the script's
# first query ends) is refused.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
pids+=("$xvfb_pid")
xvfb_settled() { grep -q '[0-9]' "$work/display" || ! alive "$xvfb_pid"; }
wait_for 30 xvfb_settled || true
grep -q '[0-9]' "$work/display" || { cat "$work/xvfb.log" >&2; fail "Xvfb opened no display"; }
DISPLAY=:$(tr -dc 0-9 <"$work/display")
export DISPLAY
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
pids+=("$wm_pid")
# xprop succeeds whether or not the property is there: its output tells.
wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wm_settled() { wm_announced || ! alive "$wm_pid"; }
wait_for 30 wm_settled || true
wm_announced || { cat "$work/openbox.log" >&2; fail "the window manager did not start"; }

# openbox announces itself before its loop runs, and a window mapped in
# between can stay unmapped. A probe window is waited for until it is framed;
# while none is, a fresh probe joins the earlier ones once the newest has
# been there 3 s. None is given up: on a busy machine the probe program may
# take seconds to show its window, and openbox as long to frame it.
window_named() { xdotool search "$@" --name "^$probe\$" | head -n 1 | grep .; }
framed() {
    local wid
    wid=$(window_named --onlyvisible) && xprop -id "$wid" _NET_FRAME_EXTENTS | grep -q =
}
probes=()
probe_pids=()
new_probe() {
    probe=probe-$$-$((${#probes[@]} + 1))
    xmessage -title "$probe" probe >/dev/null 2>&1 &
    probe_pids+=($!)
    probes+=("$probe")
    shown_since=0
}
new_probe
deadline=$(($(now_ms) + 30000))
framed_probe=""
while [[ -z $framed_probe ]] && (($(now_ms) < deadline)); do
    for probe in "${probes[@]}"; do
        if framed; then
            framed_probe=$probe
            break
        fi
    done
    [[ -n $framed_probe ]] && break
    probe=${probes[-1]}
    if ((shown_since == 0)); then
        window_named >/dev/null && shown_since=$(now_ms)
    elif (($(now_ms) - shown_since >= 3000)); then
        new_probe
    fi
    sleep 0.1
done
kill "${probe_pids[@]}" 2>/dev/null || true
wait "${probe_pids[@]}" 2>/dev/null || true
[[ -n $framed_probe ]] || fail "the window manager frames no windows (${#probes[@]} probes in 30 s)"

"$viewer" >"$work/viewer.log" 2>&1 &
viewer_pid=$!
pids+=("$viewer_pid")
window_of_viewer() { xdotool search --onlyvisible --pid "$viewer_pid" --name . | head -n 1 | grep .; }
wait_for 30 window_of_viewer || { cat "$work/viewer.log" >&2; fail "the viewer showed no window"; }
window=$(window_of_viewer)

# Maximised: the window manager sets the state before it resizes the window,
# so the frame (the window and _NET_FRAME_EXTENTS) must fill the screen.
fills_screen() {
    local x y w h l r t b
    xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ\|_NET_WM_STATE_MAXIMIZED_HORZ.*_NET_WM_STATE_MAXIMIZED_VERT' || return 1
    read -r l r t b < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,) || return 1
    read -r x y w h < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }') || return 1
    [[ "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))" == "0 0 1280 1024" ]]
}
wait_for 30 fills_screen || fail "the viewer's window was not maximised"

# view_print FILE: a fingerprint of the view area right of the navigation
# panel; fails while the area is of one colour, not painted yet. A view is
# painted whole in one go, its picture decoded first, so a changed area is
# the new view complete.
view_print() {
    local area=600x400+210+10
    (($(convert "$1" -crop "$area" +repage -format '%k' info:) > 1)) || return 1
    convert "$1" -crop "$area" +repage -format '%#' info:
}

# The view buttons' centres in the window, as the window stores them.
buttons=("103 143" "107 295" "109 447")
paths=()
shown=""  # the fingerprint of the view on screen; view 1 shows at start
for view in 1 2 3; do
    read -r x y <<<"${buttons[view - 1]}"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    path=$out/view-$view.png
    # The screenshot is taken until it shows the view: painted, and for
    # views 2 and 3 no longer the view before.
    view_shown() {
        local print
        import -window "$window" "$path" && print=$(view_print "$path") && [[ $print != "$shown" ]] &&
            shown=$print
    }
    wait_for 30 view_shown || fail "view $view was not painted"
    paths+=("$path")
done
wmctrl -i -c "$window"
wait_for 30 eval '! alive '"$viewer_pid" || fail "the viewer did not end after the close request"
printf '%s\n' "${paths[@]}"
