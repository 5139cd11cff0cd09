#!/usr/bin/env bash
# The terminal at other sizes than 80x25, and a storm of resizes. At 20x5
# and 79x24 a notice says which size is needed (whole, at 20 columns too)
# and keys do nothing; at 200x60 the screen shows whole in the top left
# corner and works. A storm of resizes in the monthly list and then in its
# form for a new month, ending at 80x25, leaves the screen as it was, and
# the form then stores the month typed. The terminal's modes are restored at
# the end. With DRAV_LONG_TESTS set, each storm is ten times as long.
# Usage: terminal_sizes.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"
months="$("$BUILD/tests/dump_monthly_file" "$data" | wc -l)"

# The screen's first 25 rows, cut to 80 columns, trailing blanks dropped;
# and what shows right of column 80 or below row 25.
screen_80x25() { tmux_screen | head -25 | LC_ALL=C.UTF-8 sed -E 's/^(.{80}).*/\1/; s/ *$//'; }
beyond_80x25() { { tmux_screen | LC_ALL=C.UTF-8 sed -E 's/^.{0,80}//'; tmux_screen | sed -n '26,$p'; } | tr -d ' \n'; }
screen_is() { [ "$(screen_80x25)" = "$1" ]; }
# The screen once it has stopped changing (two looks 0.2 s apart agree).
settled_screen() {
  local last="" now
  now="$(screen_80x25)"
  while [ "$now" != "$last" ]; do
    last="$now"
    sleep 0.2
    now="$(screen_80x25)"
  done
  printf '%s\n' "$now"
}
notice_shown() {
  local shown
  shown="$(tmux_screen | tr '\n' ' ' | tr -s ' ')"
  grep -qF "needs an 80x25 terminal" <<<"$shown" && grep -qF "make this window larger" <<<"$shown"
}
# Sizes in turn, as fast as tmux takes them, ending at 80x25.
storm_rounds=1
[ -z "${DRAV_LONG_TESTS:-}" ] || storm_rounds=10
storm() {
  local size round
  for ((round = 0; round < storm_rounds; round++)); do
    for size in 20x5 200x60 79x24 81x26 120x40 80x24 79x25 30x10 200x60 100x30 \
      60x20 80x25 20x5 160x50 79x24 80x25 90x28 40x12 200x60 80x25; do
      tmux_resize "${size%x*}" "${size#*x}"
    done
  done
  tmux_resize 80 25
}

tmux_start "$DRAV" --data "$data"
tmux_wait_menu
tmux_keys M-d M-e
tmux_wait_for "Unemp" 10 || fail "Edit Data did not open the list"
list="$(settled_screen)"

for size in 20x5 79x24; do
  tmux_resize "${size%x*}" "${size#*x}"
  e2e_wait_until 10 notice_shown || fail "no whole notice at $size: $(tmux_screen)"
  tmux_keys Escape  # would leave the list: ignored while the screen cannot be seen
done
tmux_resize 200 60
e2e_wait_until 10 screen_is "$list" || fail "the list is not whole at 200x60"
[ -z "$(beyond_80x25)" ] || fail "something shows outside the 80x25 corner: $(beyond_80x25)"
tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Exit did not work at 200x60"
tmux_shows "Unemp" && fail "the list is still shown at 200x60"

tmux_resize 80 25
tmux_keys Escape
tmux_keys M-d M-e
tmux_wait_for "Unemp" 10 || fail "Edit Data did not open the list again"
list="$(settled_screen)"
storm
e2e_wait_until 10 screen_is "$list" || fail "the list is not as it was after the storm"

tmux_keys IC
tmux_wait_for "Record will be added" 10 || fail "Ins did not open the form for a new month"
tmux_keys 7 5 0 0 Enter
tmux_wait_for "7500.00" 5 || fail "the S&P 500 typed does not show"
form="$(settled_screen)"
storm
e2e_wait_until 10 screen_is "$form" || fail "the form is not as it was after the storm"
# The rest of the entries 0: the values of the month before.
for i in 2 3 4 5 6 7 8 9; do tmux_keys 0 Enter; done
tmux_keys M-o
tmux_wait_for "Unemp" 10 || fail "the list did not come back after Ok"
grep -q '^ 739│2026│Jul│7500.00' <<<"$(tmux_screen | sed -n '4p')" ||
  fail "July 2026 is not stored as typed: $(tmux_screen | sed -n '4p')"
tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Exit did not return to the menu"
tmux_quit
tmux_expect_terminal_restored
[ "$("$BUILD/tests/dump_monthly_file" "$data" | wc -l)" = $((months + 1)) ] || fail "not one month more"
echo "terminal_sizes: ok"
