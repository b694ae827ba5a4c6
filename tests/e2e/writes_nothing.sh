#!/usr/bin/env bash
# The viewer creates no file or directory, prints nothing, opens no network
# connection and runs no other program, whatever the session's runtime
# directory is: unset (a bare X server, a remote shell), too open, or a proper
# one with a session bus. A whole session runs under strace: all three views,
# the wheel, typing into the article, its context menu, the close. Its home,
# temporary and runtime directories stay exactly as they were, and the trace
# shows no file opened for writing or created outside /dev and /proc, no
# socket but the display's and the session bus's, and no execve after its own.
# shellcheck disable=SC2317 # menu_open is called through e2e_wait_until
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

command -v strace >/dev/null || { e2e_fail "strace is not installed (scripts/install-deps.sh)"; e2e_done; }
e2e_start_display

# tree_of DIR: every entry below DIR with its mode, one a line.
tree_of() { (cd "$1" && find . -printf '%M %p\n' | sort); }

# A whole session in the window WID of process PID: views 3, 2 and 1 by their
# buttons, the wheel over the window, typing into the article and its context
# menu. The X server hands the input to the viewer in order, so the clicks
# and keys need no pauses; the menu is waited for, because Escape reaches it
# only once it is open.
drive_session() {
    local wid=$1 pid=$2 button
    for button in "109 447" "107 295" "104 143" "109 447"; do
        # shellcheck disable=SC2086 # the button's two coordinates
        timeout 5 xdotool mousemove --window "$wid" $button click 1
    done
    timeout 5 xdotool mousemove --window "$wid" 700 800 click 1 type --delay 20 'typed'
    timeout 5 xdotool click --repeat 3 5 click --repeat 2 4
    menu_open() { (($(e2e_windows "$pid" | wc -l) > 1)); }
    timeout 5 xdotool click 3
    e2e_wait_until 20 menu_open || e2e_fail "the article's context menu did not open"
    timeout 5 xdotool key Escape
    e2e_wait_until 20 eval '! menu_open' || e2e_fail "Escape did not close the context menu"
}

# trace_faults TRACE_PREFIX RUNTIME_DIR: what the trace (one file per thread,
# so no call is split) shows the viewer doing that it must not, one line each.
trace_faults() {
    local calls runtime=$2
    calls=$(cat "$1".*)
    # Files and directories opened for writing or created, outside /dev and
    # /proc; a call that failed (an existing directory made again) did nothing.
    grep -E '^(open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT)|^(creat|mkdir|mkdirat|rename|renameat2?|link|linkat|symlink|symlinkat|mknod|mknodat|truncate|unlink|unlinkat|rmdir)\(' <<<"$calls" |
        grep -vE '^[a-z0-9]+\(([A-Z_0-9]+, )?"/(dev|proc)/|= -1 E'
    # Sockets: only local ones, to the display, the session bus and the C
    # library's name service cache (the user's name looked up, read only).
    grep -E '^socket\(' <<<"$calls" | grep -v '^socket(AF_UNIX,'
    grep -E '^(connect|bind|sendto|sendmsg)\(.*sa_family' <<<"$calls" |
        grep -vE "sun_path=@?\"(/tmp/\\.X11-unix/X[0-9]+|${runtime:-/nonexistent}/bus|(/var)?/run/nscd/socket)\""
    grep -E '^execve\(' <<<"$calls" | tail -n +2
}

# try CASE RUNTIME_MODE: RUNTIME_MODE is "unset" or the mode of the runtime
# directory the viewer is given; a proper one (700) holds a session bus.
try() {
    local name=$1 mode=$2 root=$E2E_TMP/$1
    mkdir -p "$root/home" "$root/tmp"
    local runtime=(-u XDG_RUNTIME_DIR --) runtime_dir=""
    if [[ $mode != unset ]]; then
        runtime_dir=$root/runtime
        mkdir -m "$mode" "$runtime_dir"
        runtime=("XDG_RUNTIME_DIR=$runtime_dir")
    fi
    if [[ $mode == 700 ]]; then
        dbus-daemon --session --nofork --nopidfile --address="unix:path=$runtime_dir/bus" >/dev/null 2>&1 &
        E2E_PIDS+=($!)
        e2e_wait_until 5 test -S "$runtime_dir/bus" || e2e_fail "$name: session bus"
    fi
    local before trace=$E2E_TMP/$name.trace
    before=$(tree_of "$root")

    e2e_run env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u DBUS_SESSION_BUS_ADDRESS "${runtime[@]}" \
        HOME="$root/home" TMPDIR="$root/tmp" ASAN_OPTIONS="$E2E_ASAN_OPTIONS_TRACED" strace -ff -qq -o "$trace" \
        -e trace=%file,%network,%process -e signal=none "$E2E_VIEWER"
    local viewer wid
    viewer=$(e2e_traced_program "$E2E_APP_PID" "$E2E_VIEWER") || { e2e_fail "$name: viewer under strace"; return; }
    wid=$(e2e_wait_window "$viewer") || { e2e_fail "$name: viewer window"; return; }
    drive_session "$wid" "$viewer"
    e2e_close_request "$wid"
    e2e_expect_exit "$E2E_APP_PID" 0 "the close request ($name)"
    e2e_expect_eq "$name: what the viewer printed" "" "$(grep -v '^strace' "$E2E_TMP/env.log")"
    e2e_expect_eq "$name: home, temporary and runtime directories" "$before" "$(tree_of "$root")"
    e2e_expect_eq "$name: writes, sockets and programs in the trace" "" "$(trace_faults "$trace" "$runtime_dir")"
}

try unset-runtime-dir unset
try too-open-runtime-dir 755
try session-runtime-dir 700
e2e_done
