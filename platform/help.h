// The help file and its viewer.
//
// The help file is plain UTF-8 text made of topics. A topic starts with a
// line holding its help id in brackets, "[Add New Data]", and runs to the
// next such line; lines before the first topic, and lines starting with
// ";;" anywhere, are comments. Help ids are compared exactly after trailing
// blanks are removed. A topic's first line is its heading, which the help
// window shows in its title ("Help: Asset Allocation Setup"); the text
// follows it, a blank line right after the heading left out. Text lines
// are shown as they stand (up to 74 characters a line; longer lines are
// cut).
//
// The program names the file once at start (set_help_file); it is read from
// the installed program files at every showing, so a newer file reaches
// existing users at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The help file used by show_help (a path; empty: no help file).
void set_help_file(std::string path);
const std::string& help_file();

struct HelpTopic {
  std::string heading;             // the first line, trailing blanks removed
  std::vector<std::string> lines;  // the text after it, trailing blank lines removed
};

// Topic `help_id` of the help file at `path`; nullopt when the file cannot
// be read or has no such topic.
std::optional<HelpTopic> read_help_topic(const std::string& path, std::string_view help_id);

// Shows topic `help_id` in a scrollable window over the screen (Up, Down,
// PgUp, PgDn, Home, End, mouse wheel) until Esc, Enter or a click; a missing
// file or topic shows a one-line "no help" notice instead. The screen
// beneath is restored. An empty help id shows the "no help" notice too.
// Only keys pressed after the window appeared act on it (AnswerWait,
// screen.h).
void show_help(std::string_view help_id);

}  // namespace platform
