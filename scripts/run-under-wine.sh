#!/usr/bin/env bash
# Runs a Windows program under Wine: the Windows build's emulator for its
# tests (CMAKE_CROSSCOMPILING_EMULATOR), usable by hand the same way.
#
#   scripts/run-under-wine.sh WINE_DIR PROGRAM.exe [ARGS...]
#
# Everything Wine keeps lives in WINE_DIR (in the build tree): the prefix,
# and a home of its own, so nothing is written to the user's home. No display
# is needed, and Wine's own messages are off. The prefix is made on first use,
# under a lock, so two tests starting at once do not both make it; its log
# stays in WINE_DIR/prefix.log and is shown only when making it fails. The
# Wine server stays up to 30 seconds after the last program ends.
#
# Wine takes the ANSI code page from the Unix locale (LC_ALL, else LC_CTYPE,
# else LANG), which must be installed: zh_CN.UTF-8 gives code page 936,
# en_US.UTF-8 code page 1252, "C" gives 1252.
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 WINE_DIR PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
wine_dir=$(realpath -m "$1")
shift

export WINEPREFIX=$wine_dir/prefix
export HOME=$wine_dir/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export WINEDEBUG=-all
# No .NET or HTML engine (their installers would ask to download them), no
# desktop menu entries, no window for the console programs.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

make_prefix() {
  rm -rf "$WINEPREFIX"
  mkdir -p "$HOME"
  # wineboot returns before the prefix is fully written; the server ends
  # once everything started for it has finished.
  if ! { wineboot --init && wineserver --wait; } >"$wine_dir/prefix.log" 2>&1 {lock}>&-; then
    echo "making the Wine prefix $WINEPREFIX failed:" >&2
    cat "$wine_dir/prefix.log" >&2
    exit 1
  fi
  touch "$WINEPREFIX/.complete"
}

# Under one lock: make the prefix if it is not there yet, and start the
# server if none runs. The server stays 30 seconds after its last program
# ends (instead of Wine's 3), so a test starting as another ends never meets
# a server on its way out ("wine client error: recvmsg"). Wine's own
# services start with a new server and live as long as it does: they are
# started here with none of the caller's output attached, so that ctest,
# which waits for every holder of a test's output, does not wait for them.
mkdir -p "$wine_dir"
exec {lock}>"$wine_dir/prefix.lock"
flock "$lock"
[[ -f $WINEPREFIX/.complete ]] || make_prefix
# (What starts here must not inherit the lock, or the server would hold it.)
if wineserver --persistent=30 </dev/null >/dev/null 2>&1 {lock}>&-; then
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1 {lock}>&- || true
fi
exec {lock}>&-

# Wine's launcher now and then ends with exit code 1 before the program has
# started, printing nothing (3 times in some 30 runs of the Windows tests on
# a loaded machine; the program's own output was empty each time). Every
# test program prints as soon as it starts, so a run that failed without a
# line on standard output is started once more; a run that printed anything
# stands as it is.
capture=$(mktemp "$wine_dir/run.XXXXXX")
trap 'rm -f "$capture"' EXIT
for attempt in 1 2; do
  rc=0
  wine "$@" | tee "$capture" || rc=${PIPESTATUS[0]}
  if ((rc == 0 || attempt == 2)) || [[ -s $capture ]]; then
    exit "$rc"
  fi
  echo "run-under-wine: Wine ended with exit code $rc before $1 printed anything; starting it once more" >&2
done
