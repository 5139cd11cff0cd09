#!/usr/bin/env bash
# End to end: Current Forecast on a copy of the shipped data (destination
# FILE). The viewer shows the report for the newest month; Done removes the
# preview; a second forecast's Print appends the report to DATAFILE.TXT,
# shows the preview once more and removes it; the program quits with 0.
# Usage: current_forecast.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
mkdir -p "$data"
for f in DRAVDATA.DAT SAYINGS.DAT SETUPS.DAT; do
  cp "$BUILD/share/$f" "$data/" || fail "no shipped $f in $BUILD/share"
done
preview="$data/RPT00001.\$\$\$"

gone() {
  local deadline=$((SECONDS + 5))
  while [ -e "$1" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

current_forecast() {
  tmux_keys M-f
  tmux_wait_for "Current Forecast" 5 || fail "no Forecasts menu"
  tmux_keys M-c
  tmux_wait_for 'Viewing: RPT00001.$$$' 20 || fail "no report viewer"
}

tmux_start "$DRAV" --data "$data"
deadline=$((SECONDS + 15))
until grep -qF -e "Data Entry" -e "Hit any Key or Click the Mouse" <<<"$(tmux_screen)"; do
  [ $SECONDS -lt $deadline ] || fail "the program did not start"
  sleep 0.1
done
if tmux_wait_for "Hit any Key or Click the Mouse to Continue" 0; then
  tmux_keys Space
fi
tmux_wait_for "Data Entry" 5 || fail "no menu bar"

current_forecast
tmux_wait_for "THE S&P 500 FORECASTS" 5 || fail "no forecast report"
# The newest month of the shipped data.
tmux_wait_for "Jun 2026   QUANTIVALER MODEL FORECAST      Current Forecast" 5 || fail "wrong report header"
[ -e "$preview" ] || fail "no preview file"
tmux_keys M-d
gone "$preview" || fail "Done left the preview"

current_forecast
tmux_keys M-p
tmux_wait_for 'Viewing: RPT00001.$$$' 20 || fail "no viewer after Print"
grep -qF "Jun 2026   QUANTIVALER MODEL FORECAST" "$data/DATAFILE.TXT" || fail "report not in DATAFILE.TXT"
[ "$(grep -c "Page     2" "$data/DATAFILE.TXT")" = 1 ] || fail "DATAFILE.TXT should hold one report"
tmux_keys M-d
gone "$preview" || fail "Print left the preview"

# The menu comes back with the Forecasts items open: the first Esc closes
# them, the next opens the Quit menu.
tmux_keys Escape
if ! tmux_wait_for "OK to Quit?" 2; then tmux_keys Escape; fi
tmux_wait_for "OK to Quit?" 5 || fail "Esc did not open the Quit menu"
tmux_keys Enter
tmux_wait_exit 10 || fail "the program did not end"
[ "$(tmux_exit_status)" = 0 ] || fail "exit status $(tmux_exit_status), expected 0"
echo "current_forecast: ok"
