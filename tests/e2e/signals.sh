#!/usr/bin/env bash
# End to end: SIGTERM, SIGHUP, SIGINT and the Ctrl+C key, each while the
# form of a new month is open, and each signal again at the moment Ok saves
# that month. The program ends with 128 + the signal's number (143, 129,
# 130; Ctrl+C as SIGINT), as shells and supervisors expect, and gives the
# terminal back: its main screen, and the modes (stty -g) the shell of the
# pane had before the start. DRAVDATA is whole afterwards (it opens without
# a repair, its keys agree with its months, no journal is left); the month
# of an open form is cancelled, and a save has stored it whole or not at
# all. With DRAV_LONG_TESTS set, each signal meets the save ten times, at
# moments spread over the first 20 ms after Ok.
# Usage: signals.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
start="$E2E_DIR/start"
e2e_shipped_data "$start" "$BUILD"
restore() { rm -rf "$data" && cp -r "$start" "$data"; }
restore

dump() {
  "$BUILD/tests/dump_monthly_file" "$data" || fail "DRAVDATA is not whole"
}

# Starts the program and opens the form for a new month (July 2026).
open_new_month() {
  tmux_stop
  tmux_start "$DRAV" --data "$data"
  tmux_wait_menu
  tmux_keys M-d M-a
  tmux_wait_for "Record will be added" 10 || fail "Add New Data did not open the form"
}

# Every entry 0, which takes the value of the month before; the last one,
# unemployment, then shows April's 4.30 beside April's own.
unemployment_taken() { grep -q '4\.30 .* 4\.30' <<<"$(tmux_screen | sed -n '18p')"; }
type_new_month() {
  local keys=() i
  for i in 1 2 3 4 5 6 7 8 9; do keys+=(0 Enter); done
  tmux -L "$E2E_SOCKET" send-keys -t e2e "${keys[@]}"
  e2e_wait_until 10 unemployment_taken || fail "the entries were not taken: $(tmux_screen | sed -n '18p')"
}

# The program has ended: the terminal is given back.
expect_terminal_back() {
  if tmux_alternate_screen; then fail "the terminal was left on the alternate screen"; fi
  tmux_expect_terminal_restored
}

before="$(dump)"

# The month a save stores, from a save that no signal meets.
open_new_month
type_new_month
tmux_keys M-o
tmux_wait_for "Unemp" 10 || fail "the list did not come back after Ok"
tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Exit did not return to the menu"
tmux_quit
expect_terminal_back
stored="$(dump)"
[ "$(wc -l <<<"$stored")" = "$(($(wc -l <<<"$before") + 1))" ] || fail "Ok did not store one month"

rounds=1
[ -z "${DRAV_LONG_TESTS:-}" ] || rounds=10
for signal in TERM HUP INT; do
  # In the form: the new month is cancelled.
  restore
  open_new_month
  tmux_keys 7500 Enter
  tmux_end_by_signal "$signal"
  expect_terminal_back
  [ "$(dump)" = "$before" ] || fail "SIG$signal in the form left a month behind"

  # At Ok: the month is stored whole, or not at all. The signal follows Ok
  # at once, then (long variants) 2, 4, ... 18 ms later.
  for ((round = 0; round < rounds; round++)); do
    restore
    open_new_month
    type_new_month
    tmux -L "$E2E_SOCKET" send-keys -t e2e M-o
    [ "$round" = 0 ] || sleep "$(printf '0.%03d' $((round * 2)))"
    tmux_end_by_signal "$signal"
    expect_terminal_back
    after="$(dump)"
    [ "$after" = "$before" ] || [ "$after" = "$stored" ] ||
      fail "SIG$signal at Ok left neither the file before nor the one with the month"
  done
done

restore
open_new_month
tmux_keys C-c
tmux_wait_exit 15 || fail "the program did not end after Ctrl+C"
[ "$(tmux_exit_status)" = 130 ] || fail "exit status $(tmux_exit_status) after Ctrl+C, expected 130"
expect_terminal_back
[ "$(dump)" = "$before" ] || fail "Ctrl+C in the form left a month behind"
echo "signals: ok"
