#!/usr/bin/env bash
# shellcheck disable=SC2317 # functions below are called through e2e_wait_until
# Minimise and restore brings the viewer back maximised; the first un-maximise
# puts its outer frame (client area plus the WM's frame) at the stored bounds.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

expected_outer="239 108 1032 651"

e2e_start_display
e2e_run "$E2E_VIEWER"
wid=$(e2e_wait_window "$E2E_APP_PID") || { e2e_fail "viewer window"; e2e_done; }
e2e_expect "maximised at start" e2e_wait_until 10 e2e_is_maximized "$wid"
maximized=$(e2e_client_geometry "$wid")

e2e_minimize "$wid"
e2e_expect "minimised (_NET_WM_STATE_HIDDEN)" e2e_wait_until 10 e2e_has_state "$wid" _NET_WM_STATE_HIDDEN
e2e_activate "$wid"
e2e_expect "shown again after restore" e2e_wait_until 10 e2e_lacks_state "$wid" _NET_WM_STATE_HIDDEN
e2e_expect "viewable after restore" e2e_wait_until 10 e2e_is_viewable "$wid"
maximized_again() { e2e_is_maximized "$wid" && [[ $(e2e_client_geometry "$wid") == "$maximized" ]]; }
e2e_wait_until 10 maximized_again
e2e_expect "maximised after restore [$(e2e_state "$wid")]" e2e_is_maximized "$wid"
e2e_expect_eq "client area after restore" "$maximized" "$(e2e_client_geometry "$wid")"

e2e_unmaximize "$wid"
e2e_expect "no longer maximised" e2e_wait_until 10 e2e_lacks_state "$wid" \
    _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ
outer_is_expected() { [[ $(e2e_outer_geometry "$wid") == "$expected_outer" ]]; }
e2e_wait_until 5 outer_is_expected
# The placement must hold, not merely pass through the expected bounds.
sleep 0.3
e2e_log "client area $(e2e_client_geometry "$wid"), frame extents (l r t b) $(e2e_frame_extents "$wid")," \
    "frame window $(e2e_client_geometry "$(e2e_toplevel "$wid")")"
e2e_expect_eq "outer frame after the first un-maximise (x y w h)" "$expected_outer" "$(e2e_outer_geometry "$wid")"

e2e_close_request "$wid"
e2e_expect_exit "$E2E_APP_PID" 0 "the close request"
e2e_done
