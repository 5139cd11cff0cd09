#!/usr/bin/env bash
# A crash signal gives the terminal back before the program dies by it: the
# main screen returns and mouse reporting is off; the signal still ends the
# program as it would (exit status 128 + signal number).
# Usage: crash_restore.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"

mouse_reporting() {
  [ "$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}')" != 000 ]
}

for signal in SEGV ABRT; do
  # No core file: the signal is sent on purpose.
  tmux_start sh -c 'ulimit -c 0; exec "$@"' sh "$DRAV" --data "$data"
  tmux_wait_menu
  mouse_reporting || fail "no mouse reporting while the program runs"
  pid="$(tmux_program_pid)"
  [ -n "$pid" ] || fail "the program's process was not found"
  kill "-$signal" "$pid"
  tmux_wait_exit 10 || fail "the program did not end after SIG$signal"
  expected=$((128 + $(kill -l "$signal")))
  [ "$(tmux_exit_status)" = "$expected" ] || fail "exit status $(tmux_exit_status) after SIG$signal, expected $expected"
  if tmux_alternate_screen; then fail "SIG$signal left the terminal on the alternate screen"; fi
  if mouse_reporting; then fail "SIG$signal left mouse reporting on"; fi
  tmux_stop
done
echo "crash_restore: ok"
