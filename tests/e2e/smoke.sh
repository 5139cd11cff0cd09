#!/usr/bin/env bash
# Smoke test: the real program starts in an 80x25 terminal, shows a screen or
# ends by itself, ends cleanly when asked to stop (SIGTERM takes its Cancel
# and Quit paths, exit status 143), gives the terminal back, and refuses to
# run without one.
# Usage: smoke.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
source "$(dirname "$0")/lib/tmux.sh"

mkdir -p "$E2E_HOME"

# Without a terminal the program says so and fails.
if HOME="$E2E_HOME" XDG_DATA_HOME="$E2E_HOME/data" "$DRAV" </dev/null >"$E2E_DIR/out" 2>&1; then
  status=0
else
  status=$?
fi

tmux_start_home "$DRAV"

# Either the program takes over the terminal (its alternate screen, with
# something drawn on it) or it ends on its own.
end_or_screen() { tmux_program_ended || tmux_screen_shown; }
shown=no
if e2e_wait_until 15 end_or_screen && ! tmux_program_ended; then shown=yes; fi

if [ "$shown" = yes ]; then
  tmux_end_by_signal TERM
else
  tmux_wait_exit 15 || fail "the program neither showed a screen nor ended"
  tmux_expect_exit_zero
fi
if tmux_alternate_screen; then fail "the terminal was left on the alternate screen"; fi

# A program that takes over the terminal must refuse to run without one.
if [ "$shown" = yes ] && [ "$status" = 0 ]; then
  fail "the program ran without a terminal and reported success"
fi
echo "smoke: ok"
