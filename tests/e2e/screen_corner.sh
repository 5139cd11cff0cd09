#!/usr/bin/env bash
# End to end: the terminal backend writes the bottom-right cell of the 80x25
# screen without scrolling the terminal, also when that cell alone changes:
# the top row keeps its text, the bottom row ends in the mark.
# Usage: screen_corner.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

dashes="$(printf -- '-%.0s' $(seq 78))"

# The screen holds the top row and the bottom row ending in $1, nothing
# between them, in 25 rows.
corners_shown() {
  local screen rows
  screen="$(tmux_screen)"
  rows="$(wc -l <<<"$screen")"
  [ "$rows" = 25 ] || return 1
  [ "$(sed -n 1p <<<"$screen")" = "top row$(printf '%72s' '')1" ] || return 1
  [ "$(sed -n 25p <<<"$screen")" = "3${dashes}$1" ] || return 1
  [ -z "$(sed -n '2,24p' <<<"$screen" | tr -d ' \n')" ]
}

tmux_start "$BUILD/tests/screen_corner"
e2e_wait_until 10 corners_shown 4 || fail "the corners are not all shown on an unscrolled screen"
tmux_keys Space
e2e_wait_until 5 corners_shown 5 || fail "the bottom-right cell alone did not change in place"
tmux_keys Space
tmux_wait_exit 10 || fail "the tool did not end"
tmux_expect_exit_zero
echo "screen_corner: ok"
