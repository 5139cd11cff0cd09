#!/usr/bin/env bash
# End to end: What If Forecasts on a copy of the shipped data (newest month
# June 2026). The list opens with the form for July 2026; two what-if months
# are typed and stored; View Forecast shows the what-if report for August
# 2026; Done removes the preview and returns to the menu.
# Usage: what_if.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"
preview="$data/RPT00001.\$\$\$"

tmux_start "$DRAV" --data "$data"
tmux_wait_menu

tmux_keys M-f M-w
tmux_wait_for "WHAT-IF-DATA ENTRY" 10 || fail "What If Forecasts did not open the form"
row6="$(tmux_screen | sed -n '6p')"
grep -q ' 1 *Jul *2026 *738 *Jun *2026' <<<"$row6" || fail "the form is not for July 2026: $row6"

# Month 1: the S&P 500 and the prime rate; the other fields take June's.
tmux_keys 7000 Tab 7.25 Enter  # Enter presses Ok
tmux_wait_for "View Forecast" 10 || fail "the list did not come back after Ok"
first="$(tmux_screen | sed -n '4p')"
grep -q '^ *1│2026│Jul│7000.00│  7.25│  3.66│  4.95│  1.09│ 25.33│4228.0│333.02│  4.30' <<<"$first" ||
  fail "July 2026 is not the first row: $first"

# Month 2: the S&P 500 only.
tmux_keys M-a
tmux_wait_for "WHAT-IF-DATA ENTRY" 10 || fail "Add Record did not open the form"
grep -q ' 2 *Aug *2026' <<<"$(tmux_screen | sed -n '6p')" || fail "the second form is not for August 2026"
tmux_keys 6900 M-o
tmux_wait_for "View Forecast" 10 || fail "the list did not come back after the second Ok"
second="$(tmux_screen | sed -n '5p')"
grep -q '^ *2│2026│Aug│6900.00│  6.75' <<<"$second" || fail "August 2026 is not the second row: $second"

tmux_keys M-v
tmux_wait_for 'Viewing: RPT00001.$$$' 20 || fail "no report viewer"
tmux_wait_for "Aug 2026   QUANTIVALER MODEL FORECAST      What-If Forecast" 5 ||
  fail "wrong report header"
[ -e "$preview" ] || fail "no preview file"
tmux_keys M-d
e2e_wait_gone "$preview" 5 || fail "Done left the preview"
tmux_wait_for "Data Entry" 5 || fail "the menu did not come back after the forecast"

tmux_quit
echo "what_if: ok"
