#!/usr/bin/env bash
# Smoke test: the real program starts in an 80x25 terminal, shows a screen or
# ends by itself, ends cleanly when asked to stop (SIGTERM takes its Cancel
# and Quit paths), gives the terminal back, and refuses to run without one.
# Usage: smoke.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
source "$(dirname "$0")/lib/tmux.sh"

home="$E2E_DIR/home"
mkdir -p "$home"

# Without a terminal the program says so and fails.
if HOME="$home" XDG_DATA_HOME="$home/data" "$DRAV" </dev/null >"$E2E_DIR/out" 2>&1; then
  status=0
else
  status=$?
fi

tmux_start env HOME="$home" XDG_DATA_HOME="$home/data" "$DRAV"

# Either the program takes over the terminal (its alternate screen, with
# something drawn on it) or it ends on its own.
deadline=$((SECONDS + 15))
shown=no
while [ $SECONDS -lt $deadline ]; do
  if tmux_wait_exit 0; then break; fi
  if tmux_alternate_screen && grep -q '[^[:space:]]' <<<"$(tmux_screen)"; then shown=yes; break; fi
  sleep 0.1
done

if [ "$shown" = yes ] && ! tmux_wait_exit 0; then
  pid="$(tmux_program_pid)"
  [ -n "$pid" ] || fail "the program's process was not found"
  kill -TERM "$pid"
  tmux_wait_exit 15 || fail "the program did not end after SIGTERM"
fi
tmux_wait_exit 15 || fail "the program neither showed a screen nor ended"
[ "$(tmux_exit_status)" = 0 ] || fail "exit status $(tmux_exit_status), expected 0"
if tmux_alternate_screen; then fail "the terminal was left on the alternate screen"; fi

# A program that takes over the terminal must refuse to run without one.
if [ "$shown" = yes ] && [ "$status" = 0 ]; then
  fail "the program ran without a terminal and reported success"
fi
echo "smoke: ok"
