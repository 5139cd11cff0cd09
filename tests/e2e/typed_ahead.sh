#!/usr/bin/env bash
# End to end: keys pasted into the new month's form never answer its
# warnings. The T-bill rate of 534 warns; the rest of the paste, Enter
# included, was typed before the warning appeared and is dropped, so
# nothing is stored and May 2026 keeps its CPI and unemployment. A paste
# with a character the field refuses stops there.
# Usage: typed_ahead.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"

tmux_start "$DRAV" --data "$data"
tmux_wait_menu

# The newest months as the list shows them, before the pastes.
before="$(tmux_monthly_list_rows 4 8)"
grep -q '^ 738│2026│Jun│' <<<"$before" || fail "June 2026 is not the newest month: $before"

tmux_keys M-d M-a
tmux_wait_for "Record will be added" 10 || fail "Add New Data did not open the form"
tmux_paste $'7500\t0\t534\tx0\t0\t0\t0\t0\t0\t\r'
tmux_wait_for "Hit a key to continue." 5 || fail "the T-bill rate of 534 did not warn"
sleep 0.5
tmux_shows "Hit a key to continue." || fail "the pasted keys answered the warning"
tmux_shows "Record will be added" || fail "the pasted Enter stored the month"
tmux_keys y
warning_gone() { ! tmux_shows "Hit a key to continue."; }
e2e_wait_until 5 warning_gone || fail "a key pressed after the warning did not end it"
tmux_shows "534.00" || fail "the form does not show the T-bill rate typed"
tmux_keys Escape
tmux_wait_for "Unemp" 10 || fail "Cancel did not return to the list"

# A character the S&P 500 entry refuses stops the rest of the paste: the
# prime rate gets nothing.
tmux_keys Insert
tmux_wait_for "Record will be added" 10 || fail "Ins did not open the form"
tmux_paste $'7500x\t7.5\t'
sleep 0.5
grep -q 'S & P 500 Close *7500 ' <<<"$(tmux_screen | sed -n '5p')" ||
  fail "the S&P 500 entry does not show what it took: $(tmux_screen | sed -n '5p')"
grep -q 'Prime Rate *0.00' <<<"$(tmux_screen | sed -n '6p')" ||
  fail "the paste went on past the refused key: $(tmux_screen | sed -n '6p')"

tmux_keys Escape
tmux_wait_for "Unemp" 10 || fail "Cancel did not return to the list"
after="$(tmux_screen | sed -n '4,8p')"
[ "$after" = "$before" ] || fail "the list changed: $after"
tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Exit did not return to the menu"
tmux_quit
echo "typed_ahead: ok"
