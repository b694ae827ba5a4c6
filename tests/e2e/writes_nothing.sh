#!/usr/bin/env bash
# The viewer creates no file or directory and prints nothing, whatever the
# session's runtime directory is: unset (a bare X server, a remote shell),
# too open, or a proper one. Its home, temporary and runtime directories stay
# exactly as they were after it has shown all three views and been closed.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_display

# tree_of DIR: every entry below DIR with its mode, one a line.
tree_of() { (cd "$1" && find . -printf '%M %p\n' | sort); }

# try CASE RUNTIME_MODE: RUNTIME_MODE is "unset" or the mode of the runtime
# directory the viewer is given.
try() {
    local name=$1 mode=$2 root=$E2E_TMP/$1
    mkdir -p "$root/home" "$root/tmp"
    local runtime=(-u XDG_RUNTIME_DIR --)
    if [[ $mode != unset ]]; then
        mkdir -m "$mode" "$root/runtime"
        runtime=("XDG_RUNTIME_DIR=$root/runtime")
    fi
    local before
    before=$(tree_of "$root")

    e2e_run env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME "${runtime[@]}" \
        HOME="$root/home" TMPDIR="$root/tmp" "$E2E_VIEWER"
    local wid
    wid=$(e2e_wait_window "$E2E_APP_PID") || { e2e_fail "$name: viewer window"; return; }
    # View 3 loads the article's fonts, view 2 decodes the eye chart.
    local button
    for button in "109 447" "107 295"; do
        sleep 0.3
        # shellcheck disable=SC2086 # the button's two coordinates
        timeout 5 xdotool mousemove --window "$wid" $button click 1
    done
    sleep 0.5
    e2e_close_request "$wid"
    e2e_expect_exit "$E2E_APP_PID" 0 "the close request ($name)"
    e2e_expect_eq "$name: what the viewer printed" "" "$(cat "$E2E_TMP/env.log")"
    e2e_expect_eq "$name: home, temporary and runtime directories" "$before" "$(tree_of "$root")"
}

try unset-runtime-dir unset
try too-open-runtime-dir 755
try session-runtime-dir 700
e2e_done
