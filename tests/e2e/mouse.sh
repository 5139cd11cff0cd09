#!/usr/bin/env bash
# Mouse reports through the real terminal path: clicks on the menu bar open
# a drop-down and a click outside closes it.
# (The terminal's SGR mouse reports are typed into the pane as they stand.)
# Usage: mouse.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
source "$(dirname "$0")/lib/tmux.sh"

tmux_start_home "$DRAV"

# An SGR report of a left-button press and release at (row, column).
click() {
  tmux -L "$E2E_SOCKET" send-keys -t e2e -l $'\e'"[<0;$2;$1M"$'\e'"[<0;$2;$1m"
  sleep 0.5  # longer than a double click takes
}

deadline=$((SECONDS + 15))
until grep -q 'Quit' <<<"$(tmux_screen | head -n 1)"; do
  # The opening notice, when shown, waits for a key or a click.
  grep -q 'Hit any Key' <<<"$(tmux_screen)" && click 12 40
  tmux_wait_exit 0 && fail "the program ended before its menu showed"
  [ $SECONDS -lt $deadline ] || fail "no menu bar after 15 seconds"
  sleep 0.2
done

column="$(tmux_screen | head -n 1 | grep -bo 'Forecasts' | head -n 1 | cut -d: -f1)"
[ -n "$column" ] || fail "no Forecasts entry on the menu bar"
click 1 $((column + 2))
tmux_wait_for "Current Forecast" 5 || fail "a click on Forecasts did not open its items"
click 24 70
drop_down_closed() { ! tmux_shows "Current Forecast"; }
e2e_wait_until 5 drop_down_closed || fail "a click outside did not close the drop-down"

tmux_end_by_signal TERM
echo "mouse: ok"
