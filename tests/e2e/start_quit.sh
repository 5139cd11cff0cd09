#!/usr/bin/env bash
# End to end: the program starts on a data folder holding the shipped files,
# shows the welcome window with a famous saying and the menu bar; Esc opens
# the Quit menu, its item ends the program with exit status 0 and the
# terminal is given back.
# Usage: start_quit.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

# Without a terminal: --help (naming the default data folder) and --version
# answer on standard output; a chosen data folder that does not exist is
# refused, never created.
"$DRAV" --help | grep -q -- "--data DIR" || fail "--help"
env -u XDG_DATA_HOME HOME="$E2E_HOME" "$DRAV" --help |
  grep -qF "Default data folder: $E2E_HOME/.local/share/drav" || fail "--help does not name the default folder"
"$DRAV" --version | grep -q "^drav " || fail "--version"
if "$DRAV" --data "$E2E_DIR/missing" </dev/null 2>"$E2E_DIR/err"; then fail "ran on a missing folder"; fi
grep -q "missing" "$E2E_DIR/err" || fail "no message for a missing folder"
[ ! -e "$E2E_DIR/missing" ] || fail "--data created the folder"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"

tmux_start "$DRAV" --data "$data"
# The opening notice, when the shipped settings ask for it, covers the
# welcome window until a key.
tmux_wait_menu
tmux_wait_for "Welcome to the Tamsel QUANTIVALER MODEL Program." 5 || fail "no welcome window"

# The saying: screen rows 16-18 inside the frame; the shipped file always has one.
saying="$(tmux_screen | sed -n '16,18p' | sed 's/█//g' | tr -d ' ')"
[ -n "$saying" ] || fail "the welcome window shows no saying"

tmux_keys Escape
tmux_wait_for "OK to Quit?" 5 || fail "Esc did not open the Quit menu"
tmux_confirm_quit
if tmux_alternate_screen; then fail "the terminal was left on the alternate screen"; fi
[ -e "$data/WHATIF.DAT" ] || fail "WHATIF.DAT was not created at start"
echo "start_quit: ok"
