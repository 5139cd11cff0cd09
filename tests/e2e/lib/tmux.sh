# Helpers for end-to-end tests that drive the real program under tmux.
# Source this file; every helper works on one private tmux server, so nothing
# else running tmux is touched.
#
#   source "$(dirname "$0")/lib/tmux.sh"
#   tmux_start "$DRAV" --data "$dir"       # an 80x25 pane running the program
#   tmux_wait_for "Welcome" 10 || fail "no welcome window"
#   tmux_keys Escape                        # tmux key names; one call per key
#   tmux_wait_exit 10 || fail "did not end"
#   [ "$(tmux_exit_status)" = 0 ] || fail "bad exit status"
#   tmux_stop                               # also run by the EXIT trap
#
# For the program's own screens:
#   e2e_shipped_data "$E2E_DIR/data" "$BUILD"   # a folder with the shipped files
#   tmux_start "$DRAV" --data "$E2E_DIR/data"
#   tmux_wait_menu                          # past the opening notice to the menu bar
#   tmux_quit                               # Quit from the menu; exit status 0

E2E_SOCKET="drav-e2e-$$"
E2E_DIR="$(mktemp -d)"
E2E_STATUS_FILE="$E2E_DIR/exit-status"
E2E_PID_FILE="$E2E_DIR/program-pid"

e2e_cleanup() {
  tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if tmux -L "$E2E_SOCKET" has-session 2>/dev/null; then
    echo "--- screen ---" >&2
    tmux_screen >&2
  fi
  exit 1
}

# tmux_start CMD ARGS...: starts CMD in an 80x25 pane of a private server.
# Its exit status is written to $E2E_STATUS_FILE when it ends; the pane
# stays, so the last screen can still be read.
tmux_start() {
  command -v tmux >/dev/null || fail "tmux is not installed"
  local quoted
  quoted="$(printf '%q ' "$@")"
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 "sleep 30"
  tmux -L "$E2E_SOCKET" set -g status off
  tmux -L "$E2E_SOCKET" set -g remain-on-exit on
  local size
  size="$(tmux -L "$E2E_SOCKET" display -p '#{pane_width}x#{pane_height}')"
  [ "$size" = "80x25" ] || fail "the tmux pane is $size, not 80x25"
  rm -f "$E2E_STATUS_FILE" "$E2E_PID_FILE"
  # The inner shell notes its process id and becomes the program (exec), so
  # the id is the program's.
  local inner
  inner="echo \$\$ > $(printf '%q' "$E2E_PID_FILE"); exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=screen-256color $quoted"
  tmux -L "$E2E_SOCKET" respawn-pane -k -t e2e \
    "sh -c $(printf '%q' "$inner"); echo \$? > $(printf '%q' "$E2E_STATUS_FILE")"
}

# The pane's text, one line per row.
tmux_screen() {
  tmux -L "$E2E_SOCKET" capture-pane -p -t e2e
}

# tmux_wait_for TEXT SECONDS: true once TEXT shows on the screen.
tmux_wait_for() {
  local text="$1" deadline=$((SECONDS + ${2:-10}))
  while :; do
    grep -qF -- "$text" <<<"$(tmux_screen)" && return 0
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# tmux_keys KEY...: sends each key (tmux key names: Escape, Enter, M-f,
# F1, Down, or literal text) as its own send-keys call.
tmux_keys() {
  local k
  for k in "$@"; do
    tmux -L "$E2E_SOCKET" send-keys -t e2e "$k"
    sleep 0.15
  done
}

# The process id of the program in the pane (empty once it has ended).
tmux_program_pid() {
  local pid
  pid="$(cat "$E2E_PID_FILE" 2>/dev/null || true)"
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then echo "$pid"; fi
}

# tmux_wait_exit SECONDS: true once the program has ended.
tmux_wait_exit() {
  local deadline=$((SECONDS + ${1:-10}))
  while :; do
    if [ "$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_dead}')" = 1 ]; then
      [ -s "$E2E_STATUS_FILE" ] || fail "the program ended without an exit status"
      return 0
    fi
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

tmux_exit_status() {
  cat "$E2E_STATUS_FILE" 2>/dev/null
}

# True while the pane shows the terminal's alternate screen.
tmux_alternate_screen() {
  [ "$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{alternate_on}')" = 1 ]
}

tmux_stop() {
  tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
}

# e2e_shipped_data DIR BUILD-DIR: creates DIR holding copies of the data
# files the build ships (DRAVDATA, SAYINGS and SETUPS).
e2e_shipped_data() {
  local dir="$1" build="$2" f
  mkdir -p "$dir"
  for f in DRAVDATA.DAT SAYINGS.DAT SETUPS.DAT; do
    cp "$build/share/$f" "$dir/" || fail "no shipped $f in $build/share"
  done
}

# e2e_wait_gone FILE SECONDS: true once FILE no longer exists.
e2e_wait_gone() {
  local deadline=$((SECONDS + ${2:-5}))
  while [ -e "$1" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# tmux_wait_menu: waits for the program's first screen (the welcome window
# or the opening notice), dismisses the notice when it shows, and waits for
# the menu bar.
tmux_wait_menu() {
  local deadline=$((SECONDS + 15))
  until grep -qF -e "Welcome to the Tamsel" -e "Data Entry" -e "Hit any Key or Click the Mouse" <<<"$(tmux_screen)"; do
    [ $SECONDS -lt $deadline ] || fail "the program did not start"
    sleep 0.1
  done
  if tmux_wait_for "Hit any Key or Click the Mouse to Continue" 0; then
    tmux_keys Space
  fi
  tmux_wait_for "Data Entry" 5 || fail "no menu bar"
}

# tmux_confirm_quit: Enter on the open Quit menu; the program ends with 0.
tmux_confirm_quit() {
  tmux_keys Enter
  tmux_wait_exit 10 || fail "the program did not end"
  [ "$(tmux_exit_status)" = 0 ] || fail "exit status $(tmux_exit_status), expected 0"
}

# tmux_quit: quits from the menu bar. The menu may come back with the
# drop-down of the item just used open: then the first Esc closes it and
# the next opens the Quit menu.
tmux_quit() {
  tmux_keys Escape
  if ! tmux_wait_for "OK to Quit?" 2; then tmux_keys Escape; fi
  tmux_wait_for "OK to Quit?" 5 || fail "Esc did not open the Quit menu"
  tmux_confirm_quit
}
