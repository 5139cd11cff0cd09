#!/usr/bin/env bash
# The terminal backend in the real program: a terminal made smaller than
# 80x25 gets a notice, keys meanwhile do nothing, making it large again
# repaints the screen as it was, and SIGHUP ends the program cleanly.
# Usage: terminal.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
source "$(dirname "$0")/lib/tmux.sh"

home="$E2E_DIR/home"
mkdir -p "$home"
tmux_start env HOME="$home" XDG_DATA_HOME="$home/data" "$DRAV"

deadline=$((SECONDS + 15))
until tmux_alternate_screen && grep -q '[^[:space:]]' <<<"$(tmux_screen)"; do
  tmux_wait_exit 0 && fail "the program ended before it showed a screen"
  [ $SECONDS -lt $deadline ] || fail "no screen after 15 seconds"
  sleep 0.1
done
sleep 0.5
before="$(tmux_screen)"

tmux -L "$E2E_SOCKET" resize-window -t e2e -x 60 -y 20
tmux_wait_for "needs an 80x25 terminal" 10 || fail "no notice in a 60x20 terminal"
tmux_keys x

tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
deadline=$((SECONDS + 10))
until [ "$(tmux_screen)" = "$before" ]; do
  [ $SECONDS -lt $deadline ] || fail "the screen was not repainted as it was"
  sleep 0.1
done

pid="$(tmux_program_pid)"
[ -n "$pid" ] || fail "the program's process was not found"
kill -HUP "$pid"
tmux_wait_exit 15 || fail "the program did not end after SIGHUP"
[ "$(tmux_exit_status)" = 0 ] || fail "exit status $(tmux_exit_status), expected 0"
if tmux_alternate_screen; then fail "the terminal was left on the alternate screen"; fi
echo "terminal: ok"
