#!/usr/bin/env bash
# shellcheck disable=SC2317 # flushed_once is called through e2e_wait_until
# Time from start to the first frame on screen, for one or more viewer
# binaries, on a private Xvfb display with openbox (the end-to-end tests'
# helpers). Each round starts every binary once, in an order that rotates
# from round to round, so load on a shared machine spreads over all of them.
# The first frame is the first flush of the window in Qt's painting log,
# stamped with the wall clock; the start is stamped just before exec.
#
#   tests/bench/first_frame_compare.sh ROUNDS VIEWER...
# prints, per viewer, the median and range (in brackets) of both figures.
# Needs perf (linux-perf) besides the end-to-end tests' tools.
# Many rounds take longer than an end-to-end test may.
E2E_BUDGET=${E2E_BUDGET:-1200}
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

rounds=$1
shift
viewers=("$@")
e2e_start_display

# once VIEWER: starts it under perf stat, waits for its first flush, closes
# it; prints "WALL CPU": ms from start to first frame, and the task clock
# (CPU ms) of the whole run, which idles after the first frame.
once() {
    local log=$E2E_TMP/run.log cpu=$E2E_TMP/cpu.csv start flushed viewer wid
    : >"$log"
    start=${EPOCHREALTIME/[.,]/}
    QT_LOGGING_RULES=qt.widgets.painting=true QT_MESSAGE_PATTERN='%{time yyyy-MM-dd HH:mm:ss.zzz}|%{message}' \
        perf stat -x, -e task-clock -o "$cpu" "$1" >"$log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=("$E2E_APP_PID")
    flushed_once() { grep -q '|Flushing top level' "$log"; }
    e2e_wait_until 20 flushed_once || { echo "no frame from $1" >&2; return 1; }
    flushed=$(grep -m1 '|Flushing top level' "$log" | cut -d'|' -f1)
    viewer=$(pgrep -P "$E2E_APP_PID" | head -n 1)
    wid=$(e2e_wait_window "$viewer") && e2e_close_request "$wid"
    e2e_wait_exit "$E2E_APP_PID" 10 || kill "$E2E_APP_PID"
    # Both stamps in microseconds of the epoch; the log has milliseconds.
    local at=$(($(date -d "$flushed" +%s%N) / 1000))
    echo "$(((at - start) / 1000)) $(awk -F, '/task-clock/ { printf "%d", $1 }' "$cpu")"
}

# median_range NUMBERS...: "median (min-max)".
median_range() {
    local sorted n
    sorted=$(printf '%s\n' "$@" | sort -n)
    n=$(wc -l <<<"$sorted")
    echo "$(sed -n "$(((n + 1) / 2))p" <<<"$sorted") ($(head -n1 <<<"$sorted")-$(tail -n1 <<<"$sorted"))"
}

declare -A wall cpu
for ((r = 0; r < rounds; r++)); do
    for ((i = 0; i < ${#viewers[@]}; i++)); do
        v=${viewers[(i + r) % ${#viewers[@]}]}
        read -r w c <<<"$(once "$v")"
        wall[$v]+="$w "
        cpu[$v]+="$c "
    done
done
printf '%-32s %-22s %s\n' viewer "first frame ms" "CPU ms (task clock)"
for v in "${viewers[@]}"; do
    # shellcheck disable=SC2086 # one number a word
    printf '%-32s %-22s %s\n' "$v" "$(median_range ${wall[$v]})" "$(median_range ${cpu[$v]})"
done
