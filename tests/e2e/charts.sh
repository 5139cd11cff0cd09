#!/usr/bin/env bash
# End to end: the four charts of the Graphics menu on a copy of the shipped
# data, each drawn from its selection screen, compared with the golden
# screen of the same chart in the headless tests (their text), and left
# with Esc; the program quits with 0.
# Usage: charts.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
GOLDEN="$(dirname "$0")/../golden"
source "$(dirname "$0")/lib/tmux.sh"

# The 25 text rows of a golden screen file, trailing blanks dropped, as
# capture-pane shows them.
golden_text() {
  sed -n '2,26p' "$GOLDEN/$1.txt" | sed -e 's/^|//' -e 's/|$//' -e 's/ *$//'
}

screen_matches() {
  [ "$(tmux_screen | sed -e 's/ *$//')" = "$(golden_text "$1")" ]
}

# chart ITEM SCREEN-TEXT GOLDEN KEY...: opens Graphics item ITEM, waits for
# its selection screen, sends the keys, waits for the chart and leaves it
# and the screen with Esc.
chart() {
  local item="$1" text="$2" golden="$3"
  shift 3
  tmux_keys M-g
  tmux_wait_for "$item" 5 || fail "no Graphics menu"
  tmux_keys "M-${item:0:1}"
  tmux_wait_for "$text" 20 || fail "no selection screen for $item"
  tmux_keys "$@"
  if ! e2e_wait_until 10 screen_matches "$golden"; then
    diff <(golden_text "$golden") <(tmux_screen | sed -e 's/ *$//') >&2 || true
    fail "the chart of $item differs from $golden"
  fi
  tmux_keys Escape
  tmux_wait_for "$text" 5 || fail "Esc did not leave the chart of $item"
  tmux_keys Escape
  e2e_wait_until 5 tmux_shows "Data Entry" || fail "Esc did not leave the screen of $item"
  ! tmux_shows "$text" || fail "the screen of $item stayed"
}

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"
tmux_start "$DRAV" --data "$data"
tmux_wait_menu

chart "1. Data vs. Time" "Actual data plotted against time." chart_time_sp500 M-p
chart "2. Actual vs. Predicted" "Percentage of change of actual" chart_change_sp500_3mo M-p
chart "3. Predicted, Actual vs. Time" "Predicted and actual data plotted" \
  chart_time_inflation_12mo Right Right Tab Down Down Down M-p
chart "4. One Variable vs. Another" "This routine will plot one variable" \
  chart_scatter_sp500_tbond Tab Down Down M-p

tmux_quit
echo "charts: ok"
