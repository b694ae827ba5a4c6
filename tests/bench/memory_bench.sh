#!/usr/bin/env bash
# shellcheck disable=SC2317 # functions below are called through e2e_wait_until
# Peak resident memory of tcm-viewer after all three views, against a budget
# measured in the same run: an empty maximised Qt window's peak, plus the
# three rasters (width x height x 3 bytes each), plus the embedded window
# description, plus 5 MiB. The programs run on a private Xvfb with openbox,
# taking turns, round after round; prints medians and ranges, the budget and
# the ratio viewer / budget. Beside them, the floor under any Qt window that
# shows the article: the same window with nothing but the article's text in a
# plain text box (TEXT_WINDOW FILE). Never fails on the figures, only when a
# program cannot be measured.
#
# usage: memory_bench.sh VIEWER EMPTY_WINDOW TEXT_WINDOW DESCRIPTION_STREAM CONTENT_DIR [ROUNDS]
#
# With MEMORY_BENCH_SMAPS=DIR it also leaves each program's /proc/PID/status,
# smaps_rollup and smaps, as of its last measurement, in DIR (empty-window.*,
# text-window.*, tcm-viewer.*), for a breakdown by mapping (docs/performance.md).

E2E_BUDGET=${E2E_BUDGET:-600}
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

viewer=$1 empty=$2 text=$3 stream=$4 content=$5 rounds=${6:-5}
pictures=$content/pictures article=$content/texts/article.txt

# Button centres in the viewer's client area: hand (view 1), eye (2), face (3).
buttons=("103 143" "107 295" "109 447")
# A patch right of the navigation panel that every view paints differently.
view_region=400x300+400+100

kib() { echo $(($1 / 1024)); }
raster_bytes=0
for picture in hand-chart.jpg eye-chart.jpg face-zones.bmp; do
    read -r w h < <(identify -format '%w %h\n' "$pictures/$picture" | head -n 1) ||
        { e2e_fail "cannot read the size of $pictures/$picture"; exit 1; }
    # The program holds 24-bit rasters (displayPixelFormat): 3 bytes a pixel.
    raster_bytes=$((raster_bytes + w * h * 3))
done
description_bytes=$(stat -c %s "$stream") || { e2e_fail "no description at $stream"; exit 1; }
headroom_kib=$((5 * 1024))

e2e_start_display >&2

no_clients() { [[ -z $(timeout 5 wmctrl -l 2>/dev/null) ]]; }

# hwm PID: the process's peak resident memory (VmHWM) in KiB.
hwm() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

# settled PID: VmHWM has not moved for three readings 0.2 s apart; sets
# `peak`. Painting and freeing after a paint take a moment after the pixels
# are on screen.
settled() {
    local a b c
    a=$(hwm "$1") && sleep 0.2 && b=$(hwm "$1") && sleep 0.2 && c=$(hwm "$1") || return 1
    peak=$c
    [[ -n $a && $a == "$b" && $b == "$c" ]]
}

# region_signature WID: a checksum of the view region's pixels.
region_signature() {
    local shot=$E2E_TMP/shot.png
    e2e_screenshot "$1" "$shot" || return 1
    timeout 10 convert "$shot" -crop "$view_region" +repage -format '%#' info: 2>/dev/null
}

# shows_background WID COLOUR: the window's centre is painted in COLOUR.
shows_background() {
    local shot=$E2E_TMP/shot.png w h
    e2e_screenshot "$1" "$shot" || return 1
    read -r _ _ w h < <(e2e_client_geometry "$1") || return 1
    local pixel
    pixel=$(e2e_pixel "$shot" $((w / 2)) $((h / 2)))
    [[ ${pixel,,} == "${2,,}" ]]
}

# view_painted WID: the view region is neither black (not yet painted) nor
# the previous view's; sets `signature`.
view_painted() {
    signature=$(region_signature "$1") || return 1
    [[ -n $signature && $signature != "$previous" && $signature != "$black" ]]
}

# keep_smaps PID NAME: saves the process's memory maps when asked to.
keep_smaps() {
    [[ -n ${MEMORY_BENCH_SMAPS:-} ]] || return 0
    mkdir -p "$MEMORY_BENCH_SMAPS"
    local f
    for f in status smaps_rollup smaps; do cat "/proc/$1/$f" >"$MEMORY_BENCH_SMAPS/$2.$f"; done
}

stop() {
    kill -TERM "$1"
    e2e_wait_exit "$1" 5 || exit 1
    e2e_wait_until 5 no_clients || { e2e_fail "a window stayed managed"; exit 1; }
}

background=$("$empty" --print-background)
black=""

# measure_empty: starts the empty window, waits until its background is on
# screen and its peak has settled; prints the peak in KiB.
measure_empty() {
    e2e_run "$empty"
    local pid=$E2E_APP_PID wid
    wid=$(e2e_wait_window "$pid") || exit 1
    e2e_wait_until 10 e2e_is_maximized "$wid" || { e2e_fail "empty window not maximised"; exit 1; }
    e2e_wait_until 10 shows_background "$wid" "$background" || { e2e_fail "empty window not painted"; exit 1; }
    e2e_wait_until 10 settled "$pid" || { e2e_fail "empty window's peak did not settle"; exit 1; }
    keep_smaps "$pid" empty-window
    stop "$pid"
    empty_peak=$peak
}

# measure_text: starts the text window with the article, waits until its box
# is painted and its peak has settled; sets text_peak (KiB).
measure_text() {
    e2e_run "$text" "$article"
    local pid=$E2E_APP_PID wid
    wid=$(e2e_wait_window "$pid") || exit 1
    e2e_wait_until 10 e2e_is_maximized "$wid" || { e2e_fail "text window not maximised"; exit 1; }
    previous=""
    e2e_wait_until 10 view_painted "$wid" || { e2e_fail "text window not painted"; exit 1; }
    e2e_wait_until 10 settled "$pid" || { e2e_fail "text window's peak did not settle"; exit 1; }
    keep_smaps "$pid" text-window
    stop "$pid"
    text_peak=$peak
}

# measure_viewer: starts the viewer, waits for view 1, presses the eye, face
# and hand buttons, each time waiting until the new view is on screen and the
# peak has settled; sets viewer_peak (KiB) and view_peaks (after each view).
measure_viewer() {
    e2e_run "$viewer"
    local pid=$E2E_APP_PID wid x y b
    wid=$(e2e_wait_window "$pid") || exit 1
    e2e_wait_until 10 e2e_is_maximized "$wid" || { e2e_fail "viewer not maximised"; exit 1; }
    previous=""
    e2e_wait_until 10 view_painted "$wid" || { e2e_fail "view 1 not painted"; exit 1; }
    e2e_wait_until 10 settled "$pid" || { e2e_fail "viewer's peak did not settle"; exit 1; }
    view_peaks="$peak"
    for b in 1 2 0; do
        previous=$signature
        read -r x y <<<"${buttons[b]}"
        timeout 5 xdotool mousemove --window "$wid" "$x" "$y" click 1
        e2e_wait_until 10 view_painted "$wid" || { e2e_fail "view $((b + 1)) not painted"; exit 1; }
        e2e_wait_until 10 settled "$pid" || { e2e_fail "viewer's peak did not settle"; exit 1; }
        view_peaks+=" $peak"
    done
    keep_smaps "$pid" tcm-viewer
    stop "$pid"
    viewer_peak=$peak
}

# Black, as an unpainted window shows: the reference for "not yet painted".
convert -size 400x300 xc:black "$E2E_TMP/black.png"
black=$(convert "$E2E_TMP/black.png" -format '%#' info:)

# One untimed start each warms the file cache.
measure_empty
measure_text
measure_viewer
e2e_log "after views 1, 2, 3 and 1 again (KiB): $view_peaks" >&2

empties="" texts="" viewers=""
for ((round = 1; round <= rounds; round++)); do
    measure_empty
    empties+="$empty_peak "
    measure_text
    texts+="$text_peak "
    measure_viewer
    viewers+="$viewer_peak "
done

# stats "V1 V2 ...": "median min max".
stats() {
    tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '
        { v[NR] = $1 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

read -r em elo ehi < <(stats "$empties")
read -r tm tlo thi < <(stats "$texts")
read -r vm vlo vhi < <(stats "$viewers")
awk -v em="$em" -v elo="$elo" -v ehi="$ehi" -v vm="$vm" -v vlo="$vlo" -v vhi="$vhi" \
    -v tm="$tm" -v tlo="$tlo" -v thi="$thi" \
    -v rasters="$(kib "$raster_bytes")" -v desc="$(kib "$description_bytes")" -v head="$headroom_kib" \
    -v rounds="$rounds" 'BEGIN {
    mib = 1024
    budget = em + rasters + desc + head
    printf "peak resident memory (VmHWM), %d rounds (median [range], MiB):\n", rounds
    printf "  %-34s %6.1f  [%.1f .. %.1f]\n", "empty maximised Qt window", em / mib, elo / mib, ehi / mib
    printf "  %-34s %6.1f  [%.1f .. %.1f]\n", "the article in a plain text box", tm / mib, tlo / mib, thi / mib
    printf "  %-34s %6.1f  [%.1f .. %.1f]\n", "tcm-viewer after all three views", vm / mib, vlo / mib, vhi / mib
    printf "budget: empty window %.1f + rasters %.1f + description %.1f + %.1f = %.1f MiB\n",
        em / mib, rasters / mib, desc / mib, head / mib, budget / mib
    printf "tcm-viewer / budget: %.2f (tcm-viewer - budget: %+.1f MiB)\n", vm / budget, (vm - budget) / mib
    printf "floor for the article: text box - empty window = %+.1f MiB, against %.1f MiB allowed beyond pictures and description\n",
        (tm - em) / mib, head / mib }'
e2e_done
