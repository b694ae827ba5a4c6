#!/usr/bin/env bash
# The scrolling bench on a real X server: scroll_bench --x11 on a private Xvfb
# (1280 x 1024 x 24) with openbox, the window maximised, a line step against
# a full repaint of the client area, each waited for until the server has
# handled what Qt sent. Never fails on the figures, only when the bench cannot
# run.
#
# usage: scroll_xvfb_bench.sh SCROLL_BENCH [ROUNDS]
#
# Extra environment passes through to the bench, e.g.
# QT_LOGGING_RULES=qt.widgets.painting=true to see what each step repaints and
# flushes (docs/performance.md).

E2E_BUDGET=${E2E_BUDGET:-300}
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

bench=$1 rounds=${2:-21}

e2e_start_display >&2
"$bench" --x11 "$rounds" || { e2e_fail "scroll_bench --x11 could not run"; exit 1; }
e2e_done
