// GraphDataProgressWindow: the window under which PrepareGraphData runs,
// naming its current step in ProgressMessage and showing its progress in
// the 50-cell ProgressBar (frame/globals.h); and GraphDataProgress, through
// which the steps change and show those two.
#pragma once

#include <string>
#include <string_view>

#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

// Fields of the graph-data progress window, by number.
struct GraphDataProgressField {
  enum Id : int {
    kMessage = 1,  // the step's name (s13)
    kBar,          // the progress bar (s50)
  };
};

// 5 x 80, framed in blocks, "Setting up Graphic Data" on row 2, the message
// and the bar on row 4; no buttons, no input, no help topic.
platform::WindowTemplate GraphDataProgressWindow(platform::FixedString<13>& message,
                                                 std::string& bar);

// The progress of the preparation in ProgressMessage, ProgressBar and
// ProgressLength. The setters only change the globals; Show() redisplays
// the window's fields while the window is open (never before Open()).
class GraphDataProgress {
 public:
  GraphDataProgress();

  void Open();  // opens the window over the screen and shows it
  void Close();

  void SetMessage(std::string_view text);
  // ProgressLength := cells; the bar has that many full blocks, then light
  // shades to 50 cells (50 light shades for 0).
  void SetBar(int cells);
  // ProgressCount := count and SetBar(INT(count / total x 50)), the
  // division first, in real arithmetic.
  void SetCountedBar(long count, long total);
  void BlankBar();
  void Show();

 private:
  platform::Window window_;
};

}  // namespace drav
