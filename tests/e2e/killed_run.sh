#!/usr/bin/env bash
# End to end: what a run killed with SIGKILL leaves behind is gone after a
# restart. Killed in the form of a new month: the month it had added is not
# in the list, and the forecast is for the newest real month. Killed while
# the report viewer shows: its preview file is removed at the next start.
# Usage: killed_run.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"
preview="$data/RPT00001.\$\$\$"

kill_program() {
  local pid
  pid="$(tmux_program_pid)"
  [ -n "$pid" ] || fail "the program's process was not found"
  kill -KILL "$pid"
  tmux_wait_exit 10 || fail "the program did not end after SIGKILL"
  tmux_stop
}

tmux_start "$DRAV" --data "$data"
tmux_wait_menu
tmux_keys M-d M-a
tmux_wait_for "Record will be added" 10 || fail "Add New Data did not open the form"
grep -q ' 739 *Jul *2026' <<<"$(tmux_screen | sed -n '4p')" || fail "the form is not for July 2026"
kill_program

tmux_start "$DRAV" --data "$data"
tmux_wait_menu
top="$(tmux_monthly_list_rows 4 4)"
grep -q '^ 738│2026│Jun│' <<<"$top" || fail "June 2026 is not the newest month: $top"
tmux_keys M-f
tmux_wait_for "Current Forecast" 5 || fail "no Forecasts menu"
tmux_keys M-c
tmux_wait_for 'Viewing: RPT00001.$$$' 20 || fail "no report viewer"
tmux_wait_for "Jun 2026   QUANTIVALER MODEL FORECAST      Current Forecast" 5 ||
  fail "the forecast is not for June 2026"
[ -e "$preview" ] || fail "no preview file"
kill_program
[ -e "$preview" ] || fail "the killed viewer's preview is gone already"

tmux_start "$DRAV" --data "$data"
tmux_wait_menu
[ ! -e "$preview" ] || fail "the start left the killed viewer's preview"
tmux_quit
echo "killed_run: ok"
