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

E2E_SOCKET="drav-e2e-$$"
E2E_DIR="$(mktemp -d)"
E2E_STATUS_FILE="$E2E_DIR/exit-status"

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
  rm -f "$E2E_STATUS_FILE"
  tmux -L "$E2E_SOCKET" respawn-pane -k -t e2e \
    "env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=screen-256color $quoted; echo \$? > $(printf '%q' "$E2E_STATUS_FILE")"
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
  local shell_pid
  shell_pid="$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_pid}')"
  pgrep -P "$shell_pid" | head -n 1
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
