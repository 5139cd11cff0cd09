#!/usr/bin/env bash
# End to end: the Setups forms on a copy of the shipped data (notice on,
# destination FILE). Printer Setup's LPT2 and Opening Screens' No hold
# after a restart: no notice, the printer form shows LPT2, and a printed
# forecast goes to LPT2 (pointed at a file), not to DATAFILE.TXT.
# Usage: settings_restart.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"
lpt2="$E2E_DIR/lpt2.out"

tmux_start "$DRAV" --data "$data"
tmux_wait_menu

tmux_keys M-p
tmux_wait_for "elect output for DRAV Program." 5 || fail "Printer Setup did not open"
tmux_shows "•FILE" || fail "the shipped destination FILE is not chosen"
tmux_keys Right Right  # from the last option round to LPT1, then LPT2
tmux_wait_for "•LPT2" 5 || fail "LPT2 was not chosen"
tmux_keys Enter
tmux_wait_for "Data Entry" 5 || fail "Ok did not close Printer Setup"

tmux_keys Escape M-o
tmux_wait_for "Opening Screen On ?" 5 || fail "Opening Screens did not open"
tmux_shows "•Yes" || fail "the shipped notice switch is not Yes"
tmux_keys Right
tmux_wait_for "•No" 5 || fail "No was not chosen"
tmux_keys M-o
tmux_wait_for "Data Entry" 5 || fail "Ok did not close Opening Screens"
tmux_quit

tmux_stop
tmux_start env DRAV_PORT_LPT2="$lpt2" "$DRAV" --data "$data"
e2e_wait_until 15 tmux_shows_first_screen || fail "the program did not start again"
tmux_wait_for "Welcome to the Tamsel" 5 || fail "no welcome window after the restart"
sleep 0.5
if tmux_shows "Hit any Key or Click the Mouse"; then fail "the notice was shown although switched off"; fi

tmux_keys M-p
tmux_wait_for "elect output for DRAV Program." 5 || fail "Printer Setup did not open again"
tmux_shows "•LPT2" || fail "LPT2 is not the stored destination"
tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Exit did not close Printer Setup"

tmux_keys Escape M-f
tmux_wait_for "Current Forecast" 5 || fail "no Forecasts menu"
tmux_keys M-c
tmux_wait_for 'Viewing: RPT00001.$$$' 20 || fail "no report viewer"
tmux_keys M-p
e2e_wait_until 20 grep -qF "QUANTIVALER MODEL FORECAST" "$lpt2" || fail "the report did not reach LPT2"
[ ! -e "$data/DATAFILE.TXT" ] || fail "the report went to DATAFILE.TXT too"
tmux_wait_for 'Viewing: RPT00001.$$$' 20 || fail "no viewer after Print"
tmux_keys M-d
tmux_wait_for "Data Entry" 5 || fail "Done did not close the viewer"
tmux_quit
echo "settings_restart: ok"
