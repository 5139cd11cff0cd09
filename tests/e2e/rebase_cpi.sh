#!/usr/bin/env bash
# End to end: "Adjust File to New Baseline" on a copy of the shipped data
# rebases the CPI with OLD 100 and NEW 200; the monthly list then shows every
# CPI doubled, the two newest months still 0.00, the other columns as before.
# Usage: rebase_cpi.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"

tmux_start "$DRAV" --data "$data"
tmux_wait_menu
before="$(tmux_monthly_list_rows)"

tmux_keys M-d M-b
tmux_wait_for "Enter the index you wish to change." 10 || fail "the baseline dialog did not open"
tmux_keys Left M-o
tmux_wait_for "Adjusting the Consumer Price Index" 10 || fail "the CPI view did not open"
tmux_keys 100 Enter 200 Enter M-c
tmux_wait_for "months were converted." 20 || fail "no message after the conversion"
tmux_keys Enter
tmux_wait_for "Enter the index you wish to change." 10 || fail "not back in the dialog"
tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Exit did not return to the menu"
tmux_keys Escape

after="$(tmux_monthly_list_rows)"
# Column 11 is the CPI; every other column stays as it was.
paste -d '\n' <(echo "$before") <(echo "$after") | awk -F'│' '
  NR % 2 == 1 { for (i = 1; i <= NF; i++) was[i] = $i; n = NF; next }
  {
    if (NF != n) { print "columns differ: " $0; bad = 1; next }
    for (i = 1; i <= NF; i++) {
      if (i == 11) {
        expected = sprintf("%6.2f", was[i] * 2)
        if ($i != expected) { print "CPI " was[i] " became " $i ", not " expected; bad = 1 }
      } else if ($i != was[i]) { print "column " i " changed: " was[i] " -> " $i; bad = 1 }
    }
  }
  END { exit bad }' || fail "the list does not show the CPI doubled"
newest="$(echo "$after" | sed -n '1p')"
grep -q '│  0.00│  0.00 *$' <<<"$newest" || fail "the newest month has a CPI now: $newest"
third="$(echo "$after" | sed -n '3p')"
[ "$(awk -F'│' '{print $11}' <<<"$third")" != "  0.00" ] || fail "the third newest month has no CPI: $third"

tmux_quit
echo "rebase_cpi: ok"
