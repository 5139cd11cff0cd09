#include "maintenance/change_base_index.h"

#include <array>
#include <optional>
#include <string>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/progress_bar.h"
#include "frame/records.h"
#include "maintenance/baseline_conversion.h"
#include "maintenance/baseline_windows.h"
#include "maintenance/button_press.h"
#include "maintenance/maintenance_globals.h"
#include "platform/fixed_string.h"
#include "platform/keys.h"
#include "platform/picture.h"
#include "platform/real.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "platform/window.h"

namespace drav {

namespace {

using F = ChangeBaseIndexField;

constexpr std::string_view kScale = "0%                      50%                    100%";
static_assert(kScale.size() == 51,
              "the scale spans the bar: 0% at its left end, 100% at its right");

// The newest months, oldest first: months[7] is the newest, months[0] the
// eighth newest; nullopt above the oldest month of a short file.
using NewestMonths = std::array<std::optional<MonthlyRecord>, kBaseIndexRows>;

// Reads up to eight months newest first; false when a read failed (reported).
bool ReadNewestMonths(NewestMonths& months) {
  bool read = DravData.set_key(DraKRNumber) == 0;
  for (int row = kBaseIndexRows; read && row >= 1 && !DravData.eof(); --row) {
    read = DravData.next() == 0;
    if (read) months[static_cast<std::size_t>(row - 1)] = Dra;
  }
  if (!read) static_cast<void>(ReportFileError("Could not READ Record"));  // it failed: shown
  return read;
}

// Row texts: year, month and the series' value in the rows the series shows
// (the CPI leaves out the two newest months, which have none yet).
void ShowRows(const NewestMonths& months, const RebaseSeries& series, ChangeBaseIndexShown& shown) {
  for (int row = 1; row <= kBaseIndexRows; ++row) {
    const std::optional<MonthlyRecord>& month = months[static_cast<std::size_t>(row - 1)];
    std::string& text = shown.rows[static_cast<std::size_t>(row - 1)];
    text.clear();
    if (!month || row > series.shown_rows) continue;
    text = platform::format_number(month->YEAR, "n4") + " " + month->MON.str() + "   " +
           platform::format_number(series.field.value(*month), "n7.2");
  }
}

// Both values above 0 and different (compared as reals).
bool ValidValues() {
  const platform::Real old_value = OldIndexValue.value();
  const platform::Real new_value = NewIndexValue.value();
  return platform::real_gt(old_value, 0) && platform::real_gt(new_value, 0) &&
         platform::real_ne(new_value, old_value);
}

// Two beeps around the refusal window, which waits for one key.
void Refuse() {
  platform::beep(1200, 32);
  platform::Window refusal(BaselineRefusalWindow());
  refusal.open();
  refusal.display();
  platform::beep(2000, 32);
  platform::read_key();
  refusal.close();
}

void ShowOutcome(const RebaseSeries& series, const RebaseOutcome& outcome) {
  using Result = RebaseOutcome::Result;
  switch (outcome.result) {
    case Result::kConverted:
      WarningLines.Set("The " + std::string(series.name) + " is now on its new base:",
                       outcome.months == 1
                           ? std::string("1 month was converted.")
                           : std::to_string(outcome.months) + " months were converted.",
                       "");
      break;
    case Result::kValueTooLarge:
      WarningLines.Set("NO ADJUSTMENT MADE: the new " + std::string(series.name) + " of",
                       outcome.month.MON.str() + " " + std::to_string(outcome.month.YEAR) +
                           " would be above " + series.largest + ",",
                       "the most the file can hold. Nothing changed.");
      break;
    case Result::kFileError:
      ShowFileErrorBox("Conversion failed: nothing changed.", outcome.file, outcome.code,
                       outcome.text);
      return;
  }
  ShowWarning();
}

void Convert(platform::Window& window, const RebaseSeries& series, ChangeBaseIndexShown& shown) {
  shown.message = platform::center_text("I'm converting your file.", 60);
  shown.scale = kScale;
  window.display();
  const platform::Real ratio = NewIndexValue.value() / OldIndexValue.value();
  const RebaseOutcome outcome = RebaseMonthlyData(series, ratio, [&window] {
    ProgressBar = ProgressBarText(ProgressLength, kProgressDarkShade, ".");
    window.display(F::kBar);
  });
  ShowOutcome(series, outcome);
}

}  // namespace

void ChangeBaseIndex() {
  const RebaseSeries* series = ChosenRebaseSeries(BaselineChoice.view());
  if (series == nullptr) {
    WarningLines.Set("Choose the index to change first:", "S & P 500 or C P I.", "");
    ShowWarning();
    return;
  }

  ChangeBaseIndexShown shown;
  ProgressBar.clear();
  platform::Window window(ChangeBaseIndexWindow(shown, OldIndexValue, NewIndexValue, ProgressBar));
  window.open();
  ProgressLength = 0;
  ProgressCount = 0;

  OpenFileChecked(DravData);
  NewestMonths months;
  if (!ReadNewestMonths(months)) return;
  ShowRows(months, *series, shown);
  shown.title = platform::center_text(series->title, 40);
  window.display();

  for (;;) {
    switch (window.accept()) {
      case F::kOld: window.display(); break;
      case F::kNew:
        // Moving on from NEW with values that allow no adjustment refuses at
        // once; a button pressed from it acts on its own turn.
        if (!PressingButton() && !ValidValues()) {
          Refuse();
          return;
        }
        break;
      case F::kExit: return;
      case F::kChangeIndex:
        if (ValidValues()) Convert(window, *series, shown);
        else Refuse();
        return;
      case F::kHelp: platform::push_key(platform::kHelpKey); break;
      default: break;
    }
  }
}

}  // namespace drav
