#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build in turn for SECONDS each, growing its
# corpus under WORK (never in the source tree), and prints per target the
# executions, libFuzzer's final coverage (cov: edges, ft: features) and the
# findings it saved. Exits 1 when any target found something.
#   long_run.sh FUZZ_BUILD SECONDS WORK
set -euo pipefail

build=$1
seconds=$2
work=$3
found=0

printf '%-20s %12s %8s %8s %9s\n' target executions cov ft findings
for entry in "$build"/fuzz-targets/*; do
    name=$(basename "$entry")
    # The fuzzer, then its own flags and seed folders, one a line.
    mapfile -t lines <"$entry"
    dir=$work/$name
    mkdir -p "$dir/corpus" "$dir/findings"
    touch "$dir/started"  # findings of earlier runs stay, but are not counted again
    # libFuzzer adds what it finds to the first folder it is given, so the
    # scratch corpus comes before the seeds, which are only read. A finding
    # ends the target's run; its status is read from the findings.
    "${lines[0]}" "$dir/corpus" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$dir/findings/" "${lines[@]:1}" >"$dir/log" 2>&1 || true
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -n 1)
    last=$(grep -E '^#[0-9]+.*cov: ' "$dir/log" | tail -n 1 || true)
    cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
    ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
    findings=$(find "$dir/findings" -type f -newer "$dir/started" | wc -l)
    printf '%-20s %12s %8s %8s %9s\n' "$name" "${executions:-?}" "${cov:-?}" "${ft:-?}" "$findings"
    if ((findings > 0)); then
        found=1
        find "$dir/findings" -type f -newer "$dir/started" -printf '    %p\n'
        echo "    log: $dir/log"
    fi
done
echo "corpora and logs: $work"
exit $found
