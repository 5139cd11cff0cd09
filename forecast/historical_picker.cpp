#include "forecast/historical_picker.h"

#include "forecast/forecast_procedure.h"
#include "forecast/model_globals.h"
#include "frame/record_list.h"
#include "frame/records.h"
#include "platform/keys.h"
#include "platform/picture.h"
#include "platform/window.h"

namespace drav {
namespace {

// Fields of the picker window, by number.
struct PickerField {
  enum Id : int { kList = 1, kSelect, kExit, kHelp };
};

constexpr int kRowWidth = 20;

constexpr uint8_t kWindowColour = 0x1F;
constexpr uint8_t kKeyWordColour = 0x1E;  // the key words of the instructions

platform::WindowTemplate PickerWindow(platform::MemoryQueue& rows) {
  platform::WindowTemplate w;
  w.row = 1;
  w.column = 1;
  w.attr = kWindowColour;
  w.help_id = "Historical";
  auto text = [&w](int row, int column, const char* s, uint8_t attr = 0) {
    w.texts.push_back({row, column, s, attr});
  };
  auto key_word = [&text](int row, int column, const char* s) {
    text(row, column, s, kKeyWordColour);
  };
  platform::add_block_frame(w, platform::BlockFrameTop::kFullTop);
  text(3, 3, "Number Year  Month");
  text(3, 30, "HISTORICAL FORECAST PROCEDURE");
  text(5, 30, "Use the");
  key_word(5, 38, "Up");
  text(5, 41, "or");
  key_word(5, 44, "Down");
  text(5, 49, "Arrow Keys, or the");
  key_word(5, 68, "Mouse");
  text(6, 30, "to select the");
  key_word(6, 44, "Year");
  text(6, 49, "and");
  key_word(6, 53, "Month");
  text(6, 59, "of the desired");
  text(7, 30, "forecast. After the");
  key_word(7, 50, "highlight bar");
  text(7, 64, "is on your");
  text(8, 30, "selection, either hit");
  key_word(8, 52, "ENTER");
  text(8, 57, ", Double Click the");
  key_word(9, 30, "Left Mouse Button");
  text(9, 47, ", or Click on");
  key_word(9, 61, "S");
  text(9, 62, "elect");
  text(9, 67, ".");
  key_word(11, 30, "Pg Up");
  text(11, 36, "and");
  key_word(11, 40, "Pg Dn");
  text(11, 46, "allow you a page jump at a time.");
  key_word(12, 30, "Ctrl-Pg Up");
  text(12, 41, "and");
  key_word(12, 45, "Ctrl-Pg Dn");
  text(12, 56, "allows you to jump");
  text(13, 30, "to the bottom or the top of the selection file.");
  text(15, 30, "To Exit hit the ESC key or click on Exit.");
  text(17, 30, "April 1970 is the furthest back you can go since");
  text(18, 30, "the program needs at least 62 months of prior");
  text(19, 30, "data to compute a forecast.");
  // Enter completes the list itself (a forecast, then the list again), so
  // it is not bound to Select.
  w.fields = {
      platform::list_field(PickerField::kList, 4, 4, 17, kRowWidth, rows),
      platform::button_field(PickerField::kSelect, 23, 13, "  &Select  "),
      platform::button_field(PickerField::kExit, 23, 38, "  E&xit  ", platform::kEscKey),
      platform::button_field(PickerField::kHelp, 23, 61, " &Help  ", platform::alt_key('H'))};
  return w;
}

// The list protocol with the forecast in place of a form: Enter, a double
// click and Select (the list's Change button) run it for the highlighted
// month and come back to the list; Ins is ignored.
class HistoricalPicker : public RecordList {
 public:
  HistoricalPicker() : RecordList(Setup()) {}

 protected:
  platform::WindowTemplate DeclareWindow() override { return PickerWindow(queue()); }

  std::string FormatRow() override {
    return HistoricalRowLine(Dra.NUMBER, Dra.YEAR, Dra.MON.view());
  }

  // Months without the history the model needs are never listed.
  bool AcceptRecord() override { return Dra.NUMBER >= kFirstForecastMonth; }

  // SelectHistoricalMonth; a month without the history the model needs (the
  // cleared buffer of an empty list) starts no forecast.
  void RunForm() override {
    if (Dra.NUMBER < kFirstForecastMonth) return;
    ForecastSource = kSourceHistorical;
    DestinationChosen = 0;
    ComputeForecast();
  }

  // Select reached by moving the focus onto it: the forecast, then the
  // picker closes.
  bool OnFocusArriving(int field) override {
    if (field != PickerField::kSelect) return false;
    RunForm();
    Leave();
    return true;
  }

  // No month to pick (an empty file, or only months before April 1970): a
  // forecast on the cleared buffer would make none, so the picker closes.
  void OnFileEmpty() override {
    MarkFileEmpty();
    Leave();
  }

 private:
  static RecordListSetup Setup() {
    RecordListSetup s;
    s.file = &DravData;
    s.key = DraKRNumber;  // newest month first
    s.row_width = kRowWidth;
    s.adds_records = false;
    s.add_button = 0;
    s.change_button = PickerField::kSelect;
    s.exit_button = PickerField::kExit;
    s.help_button = PickerField::kHelp;
    s.acts_on_focus_moves = true;
    return s;
  }
};

}  // namespace

std::string HistoricalRowLine(int32_t number, int32_t year, std::string_view month_name) {
  return platform::format_number(static_cast<platform::Real>(number), "n4") + "  " +
         platform::format_number(static_cast<platform::Real>(year), "n4") + "  " +
         std::string(month_name);
}

void BrowseHistoricalMonths() {
  HistoricalPicker picker;
  picker.Run();
}

}  // namespace drav
