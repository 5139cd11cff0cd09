#!/usr/bin/env bash
# End to end: Current Forecast on a copy of the shipped data (destination
# FILE). The viewer shows the report for the newest month; Done removes the
# preview; in a second forecast Tab across the buttons prints nothing, and
# Print appends the report to DATAFILE.TXT, says so with the file's path,
# shows the preview once more and removes it; the program quits with 0.
# Usage: current_forecast.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"
preview="$data/RPT00001.\$\$\$"

current_forecast() {
  tmux_keys M-f
  tmux_wait_for "Current Forecast" 5 || fail "no Forecasts menu"
  tmux_keys M-c
  tmux_wait_for 'Viewing: RPT00001.$$$' 20 || fail "no report viewer"
}

tmux_start "$DRAV" --data "$data"
tmux_wait_menu

current_forecast
tmux_wait_for "THE S&P 500 FORECASTS" 5 || fail "no forecast report"
# The newest month of the shipped data.
tmux_wait_for "Jun 2026   QUANTIVALER MODEL FORECAST      Current Forecast" 5 || fail "wrong report header"
[ -e "$preview" ] || fail "no preview file"
tmux_keys M-d
e2e_wait_gone "$preview" 5 || fail "Done left the preview"

current_forecast
# Tab moves the focus across the buttons and prints nothing.
tmux_keys Tab Tab Tab BTab BTab
tmux_keys M-p
tmux_wait_for "Report added to $data/DATAFILE.TXT" 20 || fail "Print did not say where the report went"
tmux_keys Enter
tmux_wait_for 'Viewing: RPT00001.$$$' 20 || fail "no viewer after Print"
grep -qF "Jun 2026   QUANTIVALER MODEL FORECAST" "$data/DATAFILE.TXT" || fail "report not in DATAFILE.TXT"
[ "$(grep -c "Page     2" "$data/DATAFILE.TXT")" = 1 ] || fail "DATAFILE.TXT should hold one report"
tmux_keys M-d
e2e_wait_gone "$preview" 5 || fail "Print left the preview"

tmux_quit
echo "current_forecast: ok"
