#!/usr/bin/env bash
# shellcheck disable=SC2317 # no_clients is called through e2e_wait_until
# Start-up to pixels on screen: tcm-viewer showing the hand chart, feh showing
# the same chart, an empty maximised Qt window, and the same window with one
# label of one line (the floor under any Qt window that shows text), each timed by
# startup_watch from exec to the moment a fixed patch shows the expected
# pixels, on a private Xvfb with openbox. The programs take turns, round after
# round; prints the medians and ranges and the ratios of medians. Never fails
# on the figures, only when a program cannot be timed.
#
# usage: startup_bench.sh VIEWER EMPTY_WINDOW TEXT_WINDOW STARTUP_WATCH CHART_JPEG [ROUNDS]
# The phases are also drawn (startup_plot.sh) to $STARTUP_PLOT, by default
# startup-phases.svg beside VIEWER.

E2E_BUDGET=${E2E_BUDGET:-900}
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

viewer=$1 empty=$2 text=$3 watch=$4 chart=$5 rounds=${6:-11}
command -v feh >/dev/null || { e2e_fail "feh is not installed (scripts/install-deps.sh)"; exit 1; }

# The patch: white strokes of the first title character on the red band, in
# chart pixels. The viewer draws the chart at client (201, 0).
patch_x=380 patch_y=36 patch_w=48 patch_h=32
viewer_chart_x=201
# feh centres the picture in its window; a borderless window of exactly the
# picture's size at the screen's top-left shows it at 100 % from its top-left
# (the rows below the screen's edge are off screen).
read -r chart_w chart_h < <(identify -format '%w %h' "$chart")
feh_cmd=(feh --geometry "${chart_w}x${chart_h}+0+0" --borderless "$chart")
# feh's image loader decodes with the fast integer DCT and without smooth
# chroma upsampling; on the patch's sharp edges that is up to about 40 levels
# away from our decoder, while a wrong or half-drawn patch is off by far more.
chart_tolerance=48

e2e_start_display >&2

# Waits until the window manager manages no window, so that each start finds
# the screen as the first one did.
no_clients() { [[ -z $(timeout 5 wmctrl -l 2>/dev/null) ]]; }

# calibrate PROGRAM [ARGS...]: starts it (untimed, which also warms the file
# cache), sets `geometry` to "x y width height" of its window's client area,
# and stops it.
calibrate() {
    e2e_run "$@"
    local wid
    wid=$(e2e_wait_window "$E2E_APP_PID") || exit 1
    geometry=$(e2e_client_geometry "$wid") || exit 1
    kill -TERM "$E2E_APP_PID"
    e2e_wait_exit "$E2E_APP_PID" 5 || exit 1
    e2e_wait_until 5 no_clients || { e2e_fail "$1's window stayed managed"; exit 1; }
}

calibrate "$viewer"
read -r vx vy _ _ <<<"$geometry"
calibrate "${feh_cmd[@]}"
read -r fx fy _ _ <<<"$geometry"
calibrate "$empty"
read -r ex ey ew eh <<<"$geometry"
calibrate "$text"
read -r tx ty tw th <<<"$geometry"
background=$("$empty" --print-background)
e2e_log "client origins: tcm-viewer ($vx, $vy), feh ($fx, $fy), empty window ($ex, $ey)," \
    "one-line window ($tx, $ty); empty window background #$background" >&2

names=(tcm-viewer feh "empty Qt window" "Qt, one line")
runs=(
    "--rect $((vx + viewer_chart_x + patch_x)) $((vy + patch_y)) $patch_w $patch_h --jpeg $chart --at $patch_x $patch_y --tolerance $chart_tolerance -- $viewer"
    "--rect $((fx + patch_x)) $((fy + patch_y)) $patch_w $patch_h --jpeg $chart --at $patch_x $patch_y --tolerance $chart_tolerance -- ${feh_cmd[*]}"
    "--rect $((ex + ew / 2 - 8)) $((ey + eh / 2 - 8)) 16 16 --colour $background -- $empty"
    "--rect $((tx + tw / 2 - 8)) $((ty + th / 2 - 8)) 16 16 --colour $background -- $text"
)
times=("" "" "" "") created=("" "" "" "") mapped=("" "" "" "")

for ((round = 1; round <= rounds; round++)); do
    for i in "${!names[@]}"; do
        # shellcheck disable=SC2086  # each run is a list of plain words
        read -r ms at_created at_mapped < <("$watch" ${runs[i]} 2>>"$E2E_TMP/startup_watch.log") ||
            { e2e_fail "round $round: ${names[i]} could not be timed"; exit 1; }
        times[i]+="$ms " created[i]+="$at_created " mapped[i]+="$at_mapped "
        e2e_wait_until 5 no_clients || { e2e_fail "${names[i]}'s window stayed managed"; exit 1; }
    done
done

# stats "T1 T2 ...": "median min max".
stats() {
    tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '
        { v[NR] = $1 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

echo "start-up, exec to the first pixels on screen, $rounds rounds (median [range], ms):"
medians=()
for i in "${!names[@]}"; do
    read -r median low high < <(stats "${times[i]}")
    medians+=("$median")
    printf '  %-16s %7.1f  [%.1f .. %.1f]\n' "${names[i]}" "$median" "$low" "$high"
done
awk -v v="${medians[0]}" -v f="${medians[1]}" -v e="${medians[2]}" -v t="${medians[3]}" 'BEGIN {
    printf "tcm-viewer / feh: %.2f\ntcm-viewer / empty Qt window: %.2f\n", v / f, v / e
    printf "floor for text: one-line Qt window / empty Qt window: %.2f; tcm-viewer / one-line window: %.2f\n", t / e, v / t }'

# The phases, from the medians of the marks: exec to the program's first
# window (a Qt program makes its helper windows right after connecting to the
# display), then to the first window mapped, then to the pixels on screen.
echo "phases (medians, ms): to the first window, to the window mapped, to the pixels"
bars=()
for i in "${!names[@]}"; do
    read -r c _ < <(stats "${created[i]}")
    read -r m _ < <(stats "${mapped[i]}")
    bars+=("${names[i]}|$c $m ${medians[i]}")
    awk -v n="${names[i]}" -v c="$c" -v m="$m" -v t="${medians[i]}" \
        'BEGIN { printf "  %-16s %7.1f %7.1f %7.1f\n", n, c, m - c, t - m }'
done
plot=${STARTUP_PLOT:-$(dirname "$viewer")/startup-phases.svg}
bash "$(dirname "$0")/startup_plot.sh" "${bars[@]}" >"$plot" && echo "plot: $plot"
e2e_done
