#!/usr/bin/env bash
# End to end: SIGTERM, SIGHUP, SIGINT and the Ctrl+C key, each while the form
# of a new month is open. The program cancels the month, gives the terminal
# back and ends with 128 + the signal's number (143, 129, 130; Ctrl+C as
# SIGINT), as shells and supervisors expect; no new month is left stored.
# Usage: signals.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"

open_new_month() {
  tmux_stop
  tmux_start "$DRAV" --data "$data"
  tmux_wait_menu
  tmux_keys M-d M-a
  tmux_wait_for "Record will be added" 10 || fail "Add New Data did not open the form"
  tmux_keys 7500 Enter
}

for signal in TERM HUP INT; do
  open_new_month
  tmux_end_by_signal "$signal"
  if tmux_alternate_screen; then fail "SIG$signal left the terminal on the alternate screen"; fi
done

open_new_month
tmux_keys C-c
tmux_wait_exit 15 || fail "the program did not end after Ctrl+C"
[ "$(tmux_exit_status)" = 130 ] || fail "exit status $(tmux_exit_status) after Ctrl+C, expected 130"

tmux_stop
tmux_start "$DRAV" --data "$data"
tmux_wait_menu
tmux_keys M-d M-e
tmux_wait_for "Unemp" 10 || fail "Edit Data did not open the list"
grep -q '^ 738│2026│Jun│' <<<"$(tmux_screen | sed -n '4p')" ||
  fail "a new month was left stored: $(tmux_screen | sed -n '4p')"
tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Exit did not return to the menu"
tmux_quit
echo "signals: ok"
