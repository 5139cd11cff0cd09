#!/usr/bin/env bash
# End to end: a damaged DRAVDATA.DAT is reported by the real program when
# Edit Data opens it. A damaged table page: the key rebuild is offered, then
# refused as the file is damaged, exit status 46. A damaged record: the
# file and the record are named, exit status 1. Neither changes the file.
# Usage: damaged_data.sh PATH-TO-DRAV BUILD-DIR
set -euo pipefail
DRAV="$1"
BUILD="$2"
source "$(dirname "$0")/lib/tmux.sh"

data="$E2E_DIR/data"
damaged="$E2E_DIR/damaged.dat"

# open_edit_data: starts the program and chooses Data Entry, Edit Data.
open_edit_data() {
  tmux_start "$DRAV" --data "$data"
  tmux_wait_menu
  tmux_keys M-d M-e
}

# expect_unchanged: DRAVDATA.DAT is still the damaged copy, and nothing was
# left beside it.
expect_unchanged() {
  cmp -s "$data/DRAVDATA.DAT" "$damaged" || fail "the damaged file was changed"
  [ "$(ls -A "$data" | sort | tr '\n' ' ')" = "DRAVDATA.DAT SAYINGS.DAT SETUPS.DAT WHATIF.DAT " ] ||
    fail "files left in the data folder: $(ls -A "$data")"
}

e2e_shipped_data "$data" "$BUILD"
"$BUILD/tests/damage_file" "$data/DRAVDATA.DAT" page records || fail "could not damage the file"
cp "$data/DRAVDATA.DAT" "$damaged"
open_edit_data
tmux_wait_for "DRAVDATA Key file is invalid" 10 || fail "no key file warning"
tmux_keys Enter
tmux_wait_for "DRAVDATA.DAT is damaged and cannot be rebuilt" 10 || fail "no damaged-file warning"
tmux_shows "Restore it from a copy. Press OK to quit." || fail "no advice to restore a copy"
if tmux_shows "other stations"; then fail "the damage was blamed on other stations"; fi
tmux_keys Enter
tmux_wait_exit 10 || fail "the program did not end"
[ "$(tmux_exit_status)" = 46 ] || fail "exit status $(tmux_exit_status), expected 46"
expect_unchanged
tmux_stop

# May 2026 (month 737) with an impossible digit in its T-bill rate.
cp "$BUILD/share/DRAVDATA.DAT" "$data/DRAVDATA.DAT"
"$BUILD/tests/damage_file" "$data/DRAVDATA.DAT" record 737 22 0f || fail "could not damage the record"
cp "$data/DRAVDATA.DAT" "$damaged"
open_edit_data
tmux_wait_for "DRAVDATA.DAT is damaged" 10 || fail "no damaged-file warning"
tmux_shows "Code: 36 Invalid Data File (record 737)" || fail "the damaged record is not named"
tmux_keys Enter
tmux_wait_exit 10 || fail "the program did not end"
[ "$(tmux_exit_status)" = 1 ] || fail "exit status $(tmux_exit_status), expected 1"
expect_unchanged
echo "damaged_data: ok"
