#!/usr/bin/env bash
# The terminal's look follows its locale and NO_COLOR: in a UTF-8 locale the
# block glyphs and colours show; in the C locale with NO_COLOR set the same
# screens show in ASCII look-alikes without any colour, their hot letters
# underlined.
# Usage: plain_terminal.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"

# The pane with its attributes as escape sequences.
screen_with_attributes() {
  tmux -L "$E2E_SOCKET" capture-pane -p -e -t e2e
}
# True when an SGR sequence sets a foreground or background colour.
has_colour() {
  grep -qE $'\e\\[([0-9;]*;)?(3[0-7]|4[0-7]|9[0-7]|10[0-7]|38|48)[;m]' <<<"$(screen_with_attributes)"
}
has_non_ascii() {
  LC_ALL=C grep -q $'[\x80-\xff]' <<<"$(tmux_screen)"
}

tmux_start "$DRAV" --data "$data"
tmux_wait_menu
tmux_wait_for "Welcome to the Tamsel" 5 || fail "no welcome window"
tmux_shows "█" || fail "no block glyphs in a UTF-8 locale"
has_colour || fail "no colours in a UTF-8 locale"
tmux_quit
tmux_stop

tmux_start env LANG=C LC_ALL=C NO_COLOR=1 "$DRAV" --data "$data"
tmux_wait_menu
tmux_wait_for "Welcome to the Tamsel" 5 || fail "no welcome window"
if has_non_ascii; then fail "characters beyond ASCII in the C locale"; fi
tmux_shows "#" || fail "no ASCII look-alike of the block frame"
if has_colour; then fail "colours shown with NO_COLOR set"; fi
# The menu bar's hot letters are underlined, colours or not.
underlined() {
  grep -qE $'\e\\[([0-9;]*;)?4[;m]' <<<"$(screen_with_attributes | sed -n "$1p")"
}
underlined 1 || fail "no underlined hot letter on the menu bar with NO_COLOR set"
tmux_keys F1
tmux_wait_for "Help: Data Entry" 5 || fail "F1 on the bar showed no help"
if has_non_ascii; then fail "characters beyond ASCII in the help window"; fi
tmux_keys Escape
help_gone() { ! tmux_shows "Help: Data Entry"; }
e2e_wait_until 5 help_gone || fail "Esc did not close the help window"
tmux_keys M-f
tmux_wait_for "Historical Forecasts" 5 || fail "no Forecasts menu"
underlined 3 || fail "Current Forecast shows no underlined hot letter"
tmux_keys Escape
tmux_quit
echo "plain_terminal: ok"
