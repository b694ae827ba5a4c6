#!/usr/bin/env bash
# screenshots.sh VIEWER OUTDIR: on a machine without a display, starts the
# viewer on a private virtual display with a window manager, saves a
# screenshot of each of its three views to OUTDIR, closes it, and prints
# the three paths. Everything it starts is stopped again.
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

# wait_for SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds.
wait_for() {
    local tries=$(($1 * 10))
    shift
    until "$@" >/dev/null 2>&1; do
        ((tries-- > 0)) || return 1
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for 10 grep -q '[0-9]' "$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(tr -dc 0-9 <"$work/display")
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK
# openbox announces itself before its loop runs, and a window mapped in
# between can stay unmapped: probe windows are mapped until one is framed.
probe_framed() {
    local wid
    wid=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
    [[ -n $wid ]] && xprop -id "$wid" _NET_FRAME_EXTENTS | grep -q =
}
framed=false
for attempt in 1 2 3 4 5; do
    xmessage -title "probe-$$-$attempt" probe >/dev/null 2>&1 &
    probe=$!
    wait_for 2 probe_framed "probe-$$-$attempt" && framed=true
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    $framed && break
done
$framed || { echo "screenshots.sh: the window manager frames no windows" >&2; exit 1; }

"$viewer" >"$work/viewer.log" 2>&1 &
viewer_pid=$!
pids+=("$viewer_pid")
window_of_viewer() { xdotool search --onlyvisible --pid "$viewer_pid" --name . | head -n 1 | grep .; }
wait_for 20 window_of_viewer || { echo "screenshots.sh: the viewer showed no window" >&2; cat "$work/viewer.log" >&2; exit 1; }
window=$(window_of_viewer)
sleep 1.5  # the maximised window and its first chart painted

# The view buttons' centres in the window, as the window stores them.
buttons=("103 143" "107 295" "109 447")
paths=()
for view in 1 2 3; do
    read -r x y <<<"${buttons[view - 1]}"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 1.5  # the view's picture decoded and painted
    path=$out/view-$view.png
    import -window "$window" "$path"
    paths+=("$path")
done
wmctrl -i -c "$window"
wait_for 10 bash -c "! kill -0 $viewer_pid"
printf '%s\n' "${paths[@]}"
