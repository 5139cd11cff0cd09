#!/usr/bin/env bash
# The terminal backend in the real program: a terminal made smaller than
# 80x25 gets a notice, keys meanwhile do nothing, making it large again
# repaints the screen as it was, and SIGHUP ends the program cleanly.
# Usage: terminal.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
source "$(dirname "$0")/lib/tmux.sh"

tmux_start_home "$DRAV"

screen_or_end() { tmux_screen_shown || tmux_program_ended; }
e2e_wait_until 15 screen_or_end || fail "no screen after 15 seconds"
tmux_screen_shown || fail "the program ended before it showed a screen"
sleep 0.5
before="$(tmux_screen)"

tmux -L "$E2E_SOCKET" resize-window -t e2e -x 60 -y 20
tmux_wait_for "needs an 80x25 terminal" 10 || fail "no notice in a 60x20 terminal"
tmux_keys x

tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
screen_as_before() { [ "$(tmux_screen)" = "$before" ]; }
e2e_wait_until 10 screen_as_before || fail "the screen was not repainted as it was"

tmux_end_by_signal HUP
if tmux_alternate_screen; then fail "the terminal was left on the alternate screen"; fi
echo "terminal: ok"
