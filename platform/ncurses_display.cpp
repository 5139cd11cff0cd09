// Output side of the terminal backend: start and stop, cells to ncurses.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ncurses_terminal.h"
#include "platform/screen.h"
#include "platform/terminal_signals.h"

namespace platform {

namespace {

// The terminal being used, for the exit handler.
TerminalScreen* g_terminal = nullptr;

// Click reporting with SGR coordinates; kMouseOff undoes the two modes in reverse order.
constexpr char kMouseOn[] = "\033[?1000h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1006l\033[?1000l";

// PC colour number (0-7) to curses colour.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Writes past stdio's buffer, so stdout is flushed first to keep the output in order.
void write_raw(const char* s) {
  std::fflush(stdout);
  [[maybe_unused]] ssize_t n = ::write(STDOUT_FILENO, s, std::strlen(s));
}

// Does nothing after a normal stop(), which clears g_terminal.
void restore_at_exit() {
  if (g_terminal) g_terminal->stop();
}

// The words of `text` in lines of at most `width` characters (a longer word
// is cut across lines).
std::vector<std::string> wrap_words(std::string_view text, std::size_t width) {
  // `width` must be at least 1, or the loop that cuts long words would not end. With width 4,
  // "terminal" gives "term" and "inal". Runs of blanks count as one.
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    std::string& line = lines.back();
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += ' ';
      line += word;
      continue;
    }
    // emplace_back may move the strings and leave `line` dangling, so from here on only
    // lines.back() is used.
    if (!line.empty()) lines.emplace_back();
    for (; word.size() > width; word.remove_prefix(width)) {
      lines.back() = std::string(word.substr(0, width));
      lines.emplace_back();
    }
    lines.back() = std::string(word);
  }
  return lines;
}

}  // namespace

TerminalScreen::~TerminalScreen() { stop(); }

bool TerminalScreen::start() {
  if (started_) return true;
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    error_ = "a terminal is needed: standard input and output must be a terminal";
    return false;
  }
  const char* term = std::getenv("TERM");
  if (!term || !*term || std::strcmp(term, "dumb") == 0) {
    error_ = "a full-screen terminal is needed, but TERM does not name one";
    return false;
  }
  // The locale must be set before newterm, because ncurses takes its character handling from it;
  // nl_langinfo depends on it too.
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // newterm returns null for an unusable terminal, where initscr would end the program.
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (!screen) {
    error_ = std::string("the terminal type \"") + term + "\" is unknown or cannot be used";
    return false;
  }
  terminal_ = screen;
  // started_ is still false here, so stop() would do nothing and the failure path must undo
  // newterm itself.
  if (!install_terminal_signals()) {
    endwin();
    delscreen(screen);
    terminal_ = nullptr;
    error_ = "the signal handling cannot be set up";
    return false;
  }
  // In raw mode Ctrl+C arrives as a byte rather than a signal. With keypad off, escape sequences
  // are left whole for the key decoder.
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  const char* no_color = std::getenv("NO_COLOR");
  abilities_ = TerminalAbilities{};
  // NO_COLOR counts only when set to a non-empty value.
  abilities_.colour = has_colors() && !(no_color && *no_color);
  abilities_.underline = (termattrs() & A_UNDERLINE) != 0;
  // Colour pairs belong to the ncurses screen, so a restart must set them up afresh.
  pair_ready_.fill(false);
  if (abilities_.colour) {
    start_color();
    // More than 128 pairs are needed because draw_cell numbers them up to 1 + 15 + 7 * 16 = 128.
    abilities_.bright_colours = COLORS >= 16 && COLOR_PAIRS > 128;
  }
  started_ = true;
  g_terminal = this;
  // Registered once per process, however often a terminal is started; the handler finds the
  // current one through g_terminal.
  static bool exit_handler = false;
  if (!exit_handler) {
    std::atexit(restore_at_exit);
    exit_handler = true;
  }
  set_halt_handler([this] { stop(); });
  write_raw(kMouseOn);
  shown_valid_ = false;
  too_small_ = !large_enough();
  if (too_small_) show_size_notice();
  return true;
}

void TerminalScreen::stop() {
  if (!started_) return;
  // Cleared first, so a further call from the destructor, exit handler or halt handler returns at
  // once.
  started_ = false;
  write_raw(kMouseOff);
  curs_set(1);
  endwin();
  delscreen(static_cast<SCREEN*>(terminal_));
  terminal_ = nullptr;
  remove_terminal_signals();
  if (g_terminal == this) g_terminal = nullptr;
  set_halt_handler(nullptr);
}

bool TerminalScreen::large_enough() const { return LINES >= kScreenRows && COLS >= kScreenColumns; }

void TerminalScreen::show_size_notice() {
  erase();
  attrset(A_NORMAL);
  // Word by word, so that the size needed shows in a narrow window too.
  const std::vector<std::string> lines =
      wrap_words("This program needs an 80x25 terminal. Please make this window larger.",
                 static_cast<std::size_t>(COLS > 0 ? COLS : 1));
  for (int row = 0; row < LINES && row < static_cast<int>(lines.size()); ++row) {
    mvaddnstr(row, 0, lines[static_cast<std::size_t>(row)].c_str(), COLS);
  }
  curs_set(0);
  refresh();
}

// Expects LINES and COLS to hold the new size already. Marking shown_ invalid makes the next
// present() send every cell.
void TerminalScreen::handle_resize() {
  too_small_ = !large_enough();
  shown_valid_ = false;
  if (too_small_) show_size_notice();
  else erase();
}

void TerminalScreen::draw_cell(int row, int column, const Cell& cell) {
  const CellLook look = look_of(cell, abilities_);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.reverse) attrs |= A_REVERSE;
  if (look.underline) attrs |= A_UNDERLINE;
  short pair = 0;
  if (look.foreground >= 0) {
    const int fg = look.foreground;
    const int bg = look.background;
    if (abilities_.bright_colours) {
      // Numbered from 1 because curses reserves pair 0 for the default colours: foreground 15 on
      // background 4 is 1 + 15 + 64 = 80.
      pair = static_cast<short>(1 + fg + bg * 16);
      if (!pair_ready_[pair]) {
        // PC and curses order the colours differently, so only the low three bits are mapped: PC 9
        // becomes COLOR_BLUE + 8.
        init_pair(pair, static_cast<short>(kCursesColour[fg & 7] + (fg >= 8 ? 8 : 0)),
                  kCursesColour[bg]);
        pair_ready_[pair] = true;
      }
    } else {
      pair = static_cast<short>(fg + bg * 8);
      // Black on black computes to 0, and pairs beyond the terminal's limit cannot be set up; both
      // fall back to the default pair.
      if (pair != 0 && pair < COLOR_PAIRS) {
        if (!pair_ready_[pair]) {
          init_pair(pair, kCursesColour[fg], kCursesColour[bg]);
          pair_ready_[pair] = true;
        }
      } else {
        pair = 0;
      }
    }
  }
  wchar_t text[2] = {static_cast<wchar_t>(cell.ch), L'\0'};
  if (!utf8_ && cell.ch >= 0x80) text[0] = static_cast<wchar_t>(ascii_look_alike(cell.ch));
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  // Screen cells count from 1, curses positions from 0.
  mvadd_wch(row - 1, column - 1, &cc);
}

void TerminalScreen::present(const ScreenBuffer& frame) {
  if (!started_) return;
  if (too_small_) {
    // The frame is kept though not drawn, so that repaint() can show it once the window is large
    // enough.
    shown_ = frame;
    shown_valid_ = false;
    return;
  }
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      const Cell cell = frame.at(r, c);
      // Cells equal to those last sent are skipped, provided shown_ still matches the terminal.
      if (shown_valid_ && cell == shown_.at(r, c)) continue;
      draw_cell(r, c, cell);
    }
  }
  shown_ = frame;
  shown_valid_ = true;
  // The cursor is placed after the cells, since drawing them moves it.
  if (frame.cursor_visible()) {
    curs_set(1);
    move(frame.cursor_row() - 1, frame.cursor_column() - 1);
  } else {
    curs_set(0);
    move(kScreenRows - 1, kScreenColumns - 1);
  }
  refresh();
}

void TerminalScreen::repaint() {
  if (!started_) return;
  if (too_small_) {
    show_size_notice();
    return;
  }
  // Makes the next refresh clear the terminal and redraw it in full, which also removes output
  // that ncurses does not know of.
  clearok(curscr, TRUE);
  shown_valid_ = false;
  // A copy, because present() assigns to shown_ while reading the frame by reference.
  ScreenBuffer frame = shown_;
  present(frame);
}

void TerminalScreen::bell() {
  if (started_) beep();
}

}  // namespace platform
