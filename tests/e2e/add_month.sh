#!/usr/bin/env bash
# End to end: "Add New Data" on the shipped data opens the list with the form
# for July 2026; the typed values are stored with Ok; the list then shows
# July 2026 at the top, and the CPI typed on its form is in May 2026's row.
# A termination while the next month's form is open leaves no new month.
# Usage: add_month.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"

tmux_start "$DRAV" --data "$data"
tmux_wait_menu

tmux_keys M-d M-a
tmux_wait_for "Record will be added" 10 || fail "Add New Data did not open the form"
row4="$(tmux_screen | sed -n '4p')"
grep -q ' 739 *Jul *2026 *Jun *2026' <<<"$row4" || fail "the form is not for July 2026: $row4"
row16="$(tmux_screen | sed -n '16p')"
grep -q ' 737 *May *2026 *Apr *2026' <<<"$row16" || fail "the lag block is not for May 2026: $row16"

# S&P 500, prime, T-bill, T-bond, dividend %, P/E, gold; then the CPI and
# unemployment of May 2026. Each within 10% of the month before: no warning.
for value in 7500 6.75 3.7 4.9 1.1 25.5 4300 336.5 4.3; do
  tmux_keys "$value" Enter
done
tmux_keys M-o

tmux_wait_for "Unemp" 10 || fail "the list did not come back after Ok"
top="$(tmux_screen | sed -n '4p')"
grep -q '^ 739│2026│Jul│7500.00│  6.75│  3.70│  4.90│  1.10│ 25.50│4300.00│  0.00│  0.00' <<<"$top" ||
  fail "July 2026 is not the top row: $top"
may="$(tmux_screen | sed -n '6p')"
grep -q '^ 737│2026│May│.*│336.50│  4.30' <<<"$may" || fail "May 2026 lacks the CPI typed: $may"

tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Exit did not return to the menu"

# A termination while the form for the next month is open discards that
# month: the form takes its Cancel path, then the program ends.
tmux_keys Escape
tmux_keys M-d M-a
tmux_wait_for "Record will be added" 10 || fail "Add New Data did not open the form again"
grep -q ' 740 *Aug *2026' <<<"$(tmux_screen | sed -n '4p')" || fail "the second form is not for August 2026"
tmux_end_by_signal TERM

tmux_stop
tmux_start "$DRAV" --data "$data"
tmux_wait_menu
top="$(tmux_monthly_list_rows 4 4)"
grep -q '^ 739│2026│Jul│7500.00' <<<"$top" ||
  fail "July 2026 is not the newest month after the restart: $top"
tmux_quit
echo "add_month: ok"
