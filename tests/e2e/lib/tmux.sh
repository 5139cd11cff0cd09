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
# A program started with tmux_start_home reads no user's settings or data:
#   tmux_start_home "$DRAV"                 # HOME and XDG_DATA_HOME in $E2E_HOME
#   e2e_wait_until 15 tmux_screen_shown || fail "no screen"
#   tmux_end_by_signal TERM                 # ends with exit status 143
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
E2E_STTY_BEFORE="$E2E_DIR/stty-before"
E2E_STTY_AFTER="$E2E_DIR/stty-after"
E2E_HOME="$E2E_DIR/home"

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
# stays, so the last screen can still be read. The shell of the pane notes
# the terminal's modes (stty -g) before CMD starts and after it has ended
# (tmux_expect_terminal_restored compares them).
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
  rm -f "$E2E_STATUS_FILE" "$E2E_PID_FILE" "$E2E_STTY_BEFORE" "$E2E_STTY_AFTER"
  # The inner shell notes its process id and becomes the program (exec), so
  # the id is the program's.
  local inner
  inner="echo \$\$ > $(printf '%q' "$E2E_PID_FILE"); exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=screen-256color $quoted"
  tmux -L "$E2E_SOCKET" respawn-pane -k -t e2e \
    "stty -g > $(printf '%q' "$E2E_STTY_BEFORE"); sh -c $(printf '%q' "$inner"); echo \$? > $(printf '%q' "$E2E_STATUS_FILE"); stty -g > $(printf '%q' "$E2E_STTY_AFTER")"
}

# tmux_start_home CMD ARGS...: tmux_start with HOME and XDG_DATA_HOME in the
# test's own empty folder $E2E_HOME.
tmux_start_home() {
  mkdir -p "$E2E_HOME"
  tmux_start env HOME="$E2E_HOME" XDG_DATA_HOME="$E2E_HOME/data" "$@"
}

# e2e_wait_until SECONDS COMMAND...: true once COMMAND succeeds; it is tried
# every 0.1 seconds until SECONDS have passed.
e2e_wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# The pane's text, one line per row.
tmux_screen() {
  tmux -L "$E2E_SOCKET" capture-pane -p -t e2e
}

# tmux_shows TEXT: true while TEXT is on the screen.
tmux_shows() {
  grep -qF -- "$1" <<<"$(tmux_screen)"
}

# tmux_wait_for TEXT SECONDS: true once TEXT shows on the screen.
tmux_wait_for() {
  e2e_wait_until "${2:-10}" tmux_shows "$1"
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

# tmux_paste TEXT: sends TEXT's bytes at once, as a paste arrives (a tab is
# Tab, a carriage return Enter).
tmux_paste() {
  tmux -L "$E2E_SOCKET" send-keys -t e2e -l -- "$1"
  sleep 0.15
}

# The process id of the program in the pane (empty once it has ended).
tmux_program_pid() {
  local pid
  pid="$(cat "$E2E_PID_FILE" 2>/dev/null || true)"
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then echo "$pid"; fi
}

# True once the program has ended (and left its exit status).
tmux_program_ended() {
  [ "$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_dead}')" = 1 ] || return 1
  [ -s "$E2E_STATUS_FILE" ] || fail "the program ended without an exit status"
}

# tmux_wait_exit SECONDS: true once the program has ended.
tmux_wait_exit() {
  e2e_wait_until "${1:-10}" tmux_program_ended
}

tmux_exit_status() {
  cat "$E2E_STATUS_FILE" 2>/dev/null
}

# Fails unless the program ended with exit status 0.
tmux_expect_exit_zero() {
  [ "$(tmux_exit_status)" = 0 ] || fail "exit status $(tmux_exit_status), expected 0"
}

# tmux_end_by_signal SIGNAL: sends SIGNAL (HUP, INT, TERM) to the program,
# which must end within 15 seconds with exit status 128 + the signal's
# number (129, 130, 143).
tmux_end_by_signal() {
  local pid expected
  pid="$(tmux_program_pid)"
  [ -n "$pid" ] || fail "the program's process was not found"
  expected=$((128 + $(kill -l "$1")))
  kill "-$1" "$pid"
  tmux_wait_exit 15 || fail "the program did not end after SIG$1"
  [ "$(tmux_exit_status)" = "$expected" ] ||
    fail "exit status $(tmux_exit_status) after SIG$1, expected $expected"
}

# True while the pane shows the terminal's alternate screen.
tmux_alternate_screen() {
  [ "$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{alternate_on}')" = 1 ]
}

# True while the program has taken over the terminal: its alternate screen
# with something drawn on it.
tmux_screen_shown() {
  tmux_alternate_screen && grep -q '[^[:space:]]' <<<"$(tmux_screen)"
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
  e2e_wait_until "${2:-5}" test ! -e "$1"
}

tmux_shows_first_screen() {
  grep -qF -e "Welcome to the Tamsel" -e "Data Entry" -e "Hit any Key or Click the Mouse" <<<"$(tmux_screen)"
}

# tmux_wait_menu: waits for the program's first screen (the welcome window
# or the opening notice), dismisses the notice when it shows, and waits for
# the menu bar.
tmux_wait_menu() {
  e2e_wait_until 15 tmux_shows_first_screen || fail "the program did not start"
  if tmux_shows "Hit any Key or Click the Mouse to Continue"; then
    tmux_keys Space
  fi
  tmux_wait_for "Data Entry" 5 || fail "no menu bar"
}

# tmux_confirm_quit: Enter on the open Quit menu; the program ends with 0.
tmux_confirm_quit() {
  tmux_keys Enter
  tmux_wait_exit 10 || fail "the program did not end"
  tmux_expect_exit_zero
}

# tmux_quit: quits from the menu bar. The menu may come back with the
# drop-down of the item just used open: then the first Esc closes it and
# the next opens the Quit menu.
# tmux_monthly_list_rows [FIRST [LAST]]: from the menu bar, opens Data Entry,
# Edit Data, prints the list's screen rows FIRST to LAST (4 to 20: every row;
# row 4 is the newest month), leaves the list and closes the menu that
# reopens, so the menu bar is ready again.
tmux_monthly_list_rows() {
  tmux_keys M-d M-e
  tmux_wait_for "Unemp" 10 || fail "Edit Data did not open the list"
  tmux_screen | sed -n "${1:-4},${2:-20}p"
  tmux_keys Escape
  tmux_wait_for "Data Entry" 5 || fail "Exit did not return to the menu"
  tmux_keys Escape
}

tmux_quit() {
  tmux_keys Escape
  if ! tmux_wait_for "OK to Quit?" 2; then tmux_keys Escape; fi
  tmux_wait_for "OK to Quit?" 5 || fail "Esc did not open the Quit menu"
  tmux_confirm_quit
}

# Fails unless the program, now ended, left the terminal's modes (stty -g)
# as they were before it started.
tmux_expect_terminal_restored() {
  [ -s "$E2E_STTY_BEFORE" ] && [ -s "$E2E_STTY_AFTER" ] || fail "the terminal's modes were not noted"
  cmp -s "$E2E_STTY_BEFORE" "$E2E_STTY_AFTER" ||
    fail "the terminal's modes changed: $(cat "$E2E_STTY_BEFORE") became $(cat "$E2E_STTY_AFTER")"
}

# tmux_resize COLUMNS ROWS: makes the pane that size.
tmux_resize() {
  tmux -L "$E2E_SOCKET" resize-window -t e2e -x "$1" -y "$2"
}
