#!/usr/bin/env bash
# End to end: a month whose S&P 500 (12345.67) and gold (10234.50) pass
# 10000 is typed on the form, stored, listed and forecast. The list and the
# forecast report give up a decimal (12345.7, 10234.5) instead of showing
# "#"; the stored values keep both places.
# Usage: wide_values.sh PATH-TO-DRAV BUILD-DIR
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

# S&P 500, prime, T-bill, T-bond, dividend %, P/E, gold; then the CPI and
# unemployment of May 2026. Both wide values are far from the month before:
# each brings the out-of-range warning, which a key dismisses.
type_value() {
  tmux_keys "$1" Enter
  if [ "${2:-}" = warned ]; then
    tmux_wait_for "Out of range of Previous month by 10%" 5 || fail "no warning after $1"
    tmux_keys Space
  fi
}
type_value 12345.67 warned
for value in 6.75 3.7 4.9 1.1 25.5; do type_value "$value"; done
type_value 10234.50 warned
type_value 336.5
type_value 4.3
row5="$(tmux_screen | sed -n '5p')"
grep -q '12345.67' <<<"$row5" || fail "the S&P 500 entry does not hold 12345.67: $row5"
tmux_keys M-o

tmux_wait_for "Unemp" 10 || fail "the list did not come back after Ok"
top="$(tmux_screen | sed -n '4p')"
grep -q '^ 739│2026│Jul│12345.7│  6.75│  3.70│  4.90│  1.10│ 25.50│10234.5│' <<<"$top" ||
  fail "July 2026 is not listed with 12345.7 and 10234.5: $top"
# Stored with both places: Change on the month shows them on its form.
tmux_keys Enter
tmux_wait_for "Record will be changed" 10 || fail "Enter did not open the month's form"
grep -q '12345.67' <<<"$(tmux_screen | sed -n '5p')" || fail "the stored S&P 500 is not 12345.67"
grep -q '10234.50' <<<"$(tmux_screen | sed -n '11p')" || fail "the stored gold is not 10234.50"
tmux_keys Escape
tmux_wait_for "Unemp" 10 || fail "Esc on the form did not return to the list"
tmux_keys Escape
tmux_wait_for "Data Entry" 5 || fail "Exit did not return to the menu"

tmux_keys Escape
if ! tmux_wait_for "OK to Quit?" 2; then tmux_keys Escape; fi
tmux_keys M-f
tmux_wait_for "Current Forecast" 5 || fail "no Forecasts menu"
tmux_keys M-c
tmux_wait_for 'Viewing: RPT00001.$$$' 20 || fail "no report viewer"
tmux_wait_for "Jul 2026   QUANTIVALER MODEL FORECAST" 5 || fail "the forecast is not for July 2026"
screen="$(tmux_screen)"
grep -qF "The S&P 500 Index now is...............:12345.7" <<<"$screen" ||
  fail "the report does not show the S&P 500 as 12345.7"
if grep -q '#' <<<"$screen"; then fail "the report shows # marks"; fi
for _ in $(seq 1 30); do
  tmux_shows "The current gold price now is..........: 10234.5" && break
  tmux_keys PageDown
done
tmux_shows "The current gold price now is..........: 10234.5" ||
  fail "the report does not show gold as 10234.5"
tmux_keys M-d
tmux_wait_for "Data Entry" 5 || fail "Done did not return to the menu"
tmux_quit
echo "wide_values: ok"
