#!/usr/bin/env bash
# End to end: on a copy of the shipped data with an empty SAYINGS.DAT,
# Setups > Famous Sayings opens the form for saying 1 at once; the saying
# typed is stored with Enter and listed. A hang-up while the form for a
# second saying is open leaves no blank saying behind, and after a restart
# the welcome window shows the first saying, the only one.
# Usage: sayings.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"
"$BUILD/tests/make_empty_file" SAYINGS "$data" || fail "no empty SAYINGS.DAT"

line1="Patience is the companion of wisdom."
line2="                    - an old proverb"

tmux_start "$DRAV" --data "$data"
tmux_wait_menu
tmux_keys M-s M-y
tmux_wait_for "Record will be added" 10 || fail "Famous Sayings did not open the form at once"
tmux_shows "Number:  1" || fail "the first saying is not number 1"
tmux_keys "$line1" Down "$line2" Enter
tmux_wait_for "Famous Sayings List" 10 || fail "the list did not come back after Ok"
grep -qF "  1 $line1" <<<"$(tmux_screen | sed -n '5p')" ||
  fail "saying 1 is not the first row: $(tmux_screen | sed -n '5p')"

# A hang-up while the form for saying 2 is open: the form takes its Cancel
# path, then the program ends.
tmux_keys IC
tmux_wait_for "Number:  2" 10 || fail "Ins did not open the form for saying 2"
tmux_keys "half typed"
tmux_end_by_signal HUP

tmux_stop
tmux_start "$DRAV" --data "$data"
tmux_wait_menu
tmux_wait_for "$line1" 5 || fail "the welcome window does not show the first saying"
tmux_shows "- an old proverb" || fail "the welcome window lacks the saying's second line"
tmux_keys M-s M-y
tmux_wait_for "Famous Sayings List" 10 || fail "Famous Sayings did not open the list"
[ -z "$(tmux_screen | sed -n '6p' | tr -d ' ')" ] || fail "a second saying was left: $(tmux_screen | sed -n '6p')"
tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Exit did not return to the menu"
tmux_quit
echo "sayings: ok"
