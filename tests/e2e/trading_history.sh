#!/usr/bin/env bash
# End to end: Past Trading History on a copy of the shipped data. The viewer
# shows the report from January 1971 at $100; Done removes the preview; the
# program quits with 0.
# Usage: trading_history.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
e2e_shipped_data "$data" "$BUILD"
preview="$data/RPT00001.\$\$\$"

tmux_start "$DRAV" --data "$data"
tmux_wait_menu

tmux_keys M-g
tmux_wait_for "5. Past Trading History" 5 || fail "no Graphics menu"
tmux_keys M-5
tmux_wait_for 'Viewing: RPT00001.$$$' 20 || fail "no report viewer"
tmux_wait_for "PAST TRADING HISTORY" 5 || fail "no trading history report"
screen="$(tmux_screen)"
grep -qE '\$100  Jan  1971 ' <<<"$screen" || fail "the first period is not Jan 1971 at \$100"
grep -qF "Recommended Asset" <<<"$screen" || fail "no column header"
[ -e "$preview" ] || fail "no preview file"
# 111 periods from Jan 1971 to Jan 2026; the last names only its asset.
periods="$(grep -cE '^ +\$[0-9,]+  (Jan|Jul)  [0-9]{4} ' "$preview" || true)"
[ "$periods" = 111 ] || fail "$periods periods, expected 111"
grep -qE '  Jan  2026     [A-Za-z ]+'$'\r''?$' "$preview" || fail "the last period is not Jan 2026 without a return"
tmux_keys M-d
e2e_wait_gone "$preview" 5 || fail "Done left the preview"

tmux_quit
echo "trading_history: ok"
