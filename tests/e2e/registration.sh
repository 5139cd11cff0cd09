#!/usr/bin/env bash
# End to end: "Registration" on the shipped data (reports to FILE): the form
# filled in with a card number and printed with Ctrl+Enter adds it to
# DATAFILE.TXT, owner-only, and says so with its path; Esc closes the form,
# and after Quit no data file holds the card number.
# Usage: registration.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"
card="4111222233334444"

tmux_start "$DRAV" --data "$data"
tmux_wait_menu

tmux_keys M-r
tmux_wait_for "TAMSEL REGISTRATION FORM" 10 || fail "Registration did not open the order form"
tmux_keys "Jane Investor" Enter
grep -q 'Date       : [0-9][0-9]/[0-9][0-9]/[0-9][0-9]' <<<"$(tmux_screen | sed -n '5p')" ||
  fail "completing the name did not date the order"
tmux_shows "AMOUNT ENCLOSED:  49.95" || fail "completing the name did not set the amount"

# Visa is the second payment choice: Tab through the fields to the payment,
# then Right to Visa; Tab to the card number.
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do tmux_keys Tab; done
tmux_keys Right Right Tab "$card" Enter 0928
tmux_keys C-j  # Ctrl+Enter: Print
e2e_wait_until 5 grep -q "YOUR SUPPORT IS GREATLY APPRECIATED" "$data/DATAFILE.TXT" 2>/dev/null ||
  fail "Ctrl+Enter did not print the form to DATAFILE.TXT"
grep -q "Name    : Jane Investor" "$data/DATAFILE.TXT" || fail "the printout lacks the name"
grep -q "Type of Payment : Visa   Account #: $card" "$data/DATAFILE.TXT" ||
  fail "the printout lacks the card"
[ "$(stat -c %a "$data/DATAFILE.TXT")" = 600 ] || fail "DATAFILE.TXT is not owner-only"
tmux_wait_for "Report added to $data/DATAFILE.TXT" 5 || fail "the print did not say where it went"
tmux_keys Enter
tmux_shows "TAMSEL REGISTRATION FORM" || fail "the form did not stay open after printing"

tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Esc did not close the order form"
tmux_quit
for f in "$data"/*; do
  [ "$(basename "$f")" = DATAFILE.TXT ] && continue
  if grep -qF "$card" "$f"; then fail "$(basename "$f") holds the card number"; fi
done

tmux_stop
echo "registration: ok"
