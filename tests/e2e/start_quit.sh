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

# Without a terminal: --help and --version answer on standard output; a
# chosen data folder that does not exist is refused, never created.
"$DRAV" --help | grep -q -- "--data DIR" || fail "--help"
"$DRAV" --version | grep -q "^drav " || fail "--version"
if "$DRAV" --data "$E2E_DIR/missing" </dev/null 2>"$E2E_DIR/err"; then fail "ran on a missing folder"; fi
grep -q "missing" "$E2E_DIR/err" || fail "no message for a missing folder"
[ ! -e "$E2E_DIR/missing" ] || fail "--data created the folder"

data="$E2E_DIR/data"
mkdir -p "$data"
for f in DRAVDATA.DAT SAYINGS.DAT SETUPS.DAT; do
  cp "$BUILD/share/$f" "$data/" || fail "no shipped $f in $BUILD/share"
done

tmux_start "$DRAV" --data "$data"
# The opening notice, when the shipped settings ask for it, covers the
# welcome window until a key.
deadline=$((SECONDS + 15))
until grep -qF -e "Welcome to the Tamsel" -e "Hit any Key or Click the Mouse" <<<"$(tmux_screen)"; do
  [ $SECONDS -lt $deadline ] || fail "neither the welcome window nor the notice"
  sleep 0.1
done
if tmux_wait_for "Hit any Key or Click the Mouse to Continue" 0; then
  tmux_keys Space
fi
tmux_wait_for "Welcome to the Tamsel QUANTIVALER MODEL Program." 5 || fail "no welcome window"
tmux_wait_for "Data Entry" 5 || fail "no menu bar"

# The saying: screen rows 16-18 inside the frame; the shipped file always has one.
saying="$(tmux_screen | sed -n '16,18p' | sed 's/█//g' | tr -d ' ')"
[ -n "$saying" ] || fail "the welcome window shows no saying"

tmux_keys Escape
tmux_wait_for "OK to Quit?" 5 || fail "Esc did not open the Quit menu"
tmux_keys Enter
tmux_wait_exit 10 || fail "the program did not end"
[ "$(tmux_exit_status)" = 0 ] || fail "exit status $(tmux_exit_status), expected 0"
if tmux_alternate_screen; then fail "the terminal was left on the alternate screen"; fi
[ -e "$data/WHATIF.DAT" ] || fail "WHATIF.DAT was not created at start"
echo "start_quit: ok"
