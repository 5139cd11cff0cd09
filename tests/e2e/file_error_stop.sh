#!/usr/bin/env bash
# End to end: stops for a file that cannot be opened. The error box stands
# alone on a cleared screen; after Ok the program ends with exit status 1
# and, once the terminal is restored, the same message with the data folder
# stays on standard error, where the shell shows it. A folder refused at
# start is left without a new WHATIF.DAT.
# Usage: file_error_stop.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

# The forecast on a folder without DRAVDATA.DAT.
data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"
rm "$data/DRAVDATA.DAT"
tmux_start "$DRAV" --data "$data"
tmux_wait_menu
tmux_keys M-f M-c
tmux_wait_for "Cause: DRAVDATA File could not be opened" 10 || fail "no error box"
screen="$(tmux_screen)"
grep -qF "Error: 2 - File Not Found" <<<"$screen" || fail "the box lacks the error"
if grep -qF -e "Welcome" -e "█" <<<"$screen"; then fail "the box does not stand alone"; fi
tmux_keys Enter
tmux_wait_exit 10 || fail "the program did not end after the box"
[ "$(tmux_exit_status)" = 1 ] || fail "exit status $(tmux_exit_status), expected 1"
if tmux_alternate_screen; then fail "the terminal was left on the alternate screen"; fi
# The pane's text with its history: the note of the dead pane may scroll
# the first line out of sight.
after="$(tmux -L "$E2E_SOCKET" capture-pane -p -S - -t e2e)"
grep -qF "drav: DRAVDATA File could not be opened" <<<"$after" || fail "no message after the stop"
grep -qF "  File : DRAVDATA.DAT" <<<"$after" || fail "the message lacks the file"
grep -qF "  Error: 2 - File Not Found" <<<"$after" || fail "the message lacks the error"
grep -qF "  Data folder: $data" <<<"$after" || fail "the message lacks the data folder"
tmux_stop

# An empty folder is refused at start and keeps nothing of the run.
empty="$E2E_DIR/empty"
mkdir "$empty"
tmux_start "$DRAV" --data "$empty"
tmux_wait_for "Cause: SAYINGS File could not be opened" 10 || fail "no error box for SAYINGS"
tmux_keys Enter
tmux_wait_exit 10 || fail "the program did not end after the box"
[ "$(tmux_exit_status)" = 1 ] || fail "exit status $(tmux_exit_status), expected 1"
grep -qF "  Data folder: $empty" <<<"$(tmux -L "$E2E_SOCKET" capture-pane -p -S - -t e2e)" ||
  fail "no message naming the empty folder"
[ -z "$(ls -A "$empty")" ] || fail "the refused folder holds $(ls -A "$empty")"
echo "file_error_stop: ok"
