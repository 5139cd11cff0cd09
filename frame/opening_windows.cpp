/*
 * Lays out two text windows as templates and fills the first with a random saying.
 * PickWelcomeSaying reads a record into the shared Say buffer and copies its lines to the caller's
 * WelcomeSaying, which WelcomeWindow passes to its three display fields. ShowNotice opens the
 * other window, blocks until a key or click, and closes it again.
 */
#include "frame/opening_windows.h"

#include <algorithm>
#include <cstdint>

#include "frame/records.h"
#include "platform/file_errors.h"
#include "platform/screen.h"
#include "platform/services.h"

namespace drav {

namespace {

constexpr std::uint8_t kWelcomeColour = 0x1F;    // white on blue
constexpr std::uint8_t kHighlightColour = 0x1E;  // yellow on blue
constexpr std::uint8_t kNoticeColour = 0x3F;     // white on cyan
constexpr std::uint8_t kNoticeFrame = 0x3E;      // yellow on cyan

}  // namespace

platform::WindowTemplate WelcomeWindow(WelcomeSaying& saying) {
  platform::WindowTemplate t;
  t.rows = 24;
  t.columns = 80;
  t.row = 2;
  t.column = 1;
  t.attr = kWelcomeColour;
  // The half-block bars fill columns 7 to 75 (7 + 69 - 1) and the side blocks stand in columns 6
  // and 76, so a change of width must move both.
  t.texts.push_back({8, 7, platform::repeat_text("▀", 69)});
  for (int row = 8; row <= 22; ++row) {
    t.texts.push_back({row, 6, "█"});
    t.texts.push_back({row, 76, "█"});
  }
  t.texts.push_back({11, 12, "Welcome to the Tamsel QUANTIVALER MODEL Program.", kHighlightColour});
  // The sentence is split so that H and F1 can take the highlight colour. Each column follows from
  // the piece before: 14 characters from column 33 end at 46, so F1 starts at 48.
  t.texts.push_back({20, 28, "For"});
  t.texts.push_back({20, 32, "H", kHighlightColour});
  t.texts.push_back({20, 33, "elp, Press the"});
  t.texts.push_back({20, 48, "F1", kHighlightColour});
  t.texts.push_back({20, 51, "Key"});
  t.texts.push_back({22, 7, platform::repeat_text("▄", 69)});
  t.fields = {platform::display_field(WelcomeField::kLine1, 15, 10, "s62", saying.line1),
              platform::display_field(WelcomeField::kLine2, 16, 10, "s62", saying.line2),
              platform::display_field(WelcomeField::kLine3, 17, 10, "s62", saying.line3)};
  return t;
}

namespace {

platform::WindowTemplate MakeNoticeWindow() {
  platform::WindowTemplate t;
  t.rows = 23;
  t.columns = 71;
  t.row = 3;
  t.column = 6;
  t.attr = kNoticeColour;
  t.texts.push_back({1, 1, platform::repeat_text("▄", 71), kNoticeFrame});
  for (int row = 2; row <= 22; ++row) {
    t.texts.push_back({row, 1, "█", kNoticeFrame});
    t.texts.push_back({row, 71, "█", kNoticeFrame});
  }
  t.texts.push_back({9, 24, "TAMSEL", kNoticeFrame});
  t.texts.push_back({10, 24, "Economic Forecasting Software"});
  t.texts.push_back({11, 24, "for the Individual Investor"});
  t.texts.push_back({21, 16, "Hit any Key or Click the Mouse to Continue"});
  t.texts.push_back({22, 62, "Ver 2.01"});
  t.texts.push_back({23, 1, platform::repeat_text("▀", 71), kNoticeFrame});
  return t;
}

}  // namespace

// Built on the first call and then shared, since nothing in it varies.
const platform::WindowTemplate& NoticeWindow() {
  static const platform::WindowTemplate window = MakeNoticeWindow();
  return window;
}

void PickWelcomeSaying(WelcomeSaying& saying) {
  saying.line1.clear();
  saying.line2.clear();
  saying.line3.clear();
  const std::int32_t count = Sayings.records_file();
  if (count < 1) return;
  // SAY:NUMBER is a SHORT: no saying can carry a higher number.
  const std::int32_t highest = std::min<std::int32_t>(count, INT16_MAX);
  // The cap keeps the bound within the 16-bit key field: 40000 records give 32767. The lookup is
  // by number, so a gap in the numbering makes it fail and the lines cleared above stay blank.
  Say.NUMBER = static_cast<std::int16_t>(platform::random_number(highest));
  if (Sayings.get_key(SayKNumber) != platform::file_error::kNone) return;
  saying.line1 = Say.LINE1;
  saying.line2 = Say.LINE2;
  saying.line3 = Say.LINE3;
}

void ShowNotice() {
  platform::Window notice(NoticeWindow());
  notice.open();
  platform::wait_for_key_or_click();
  notice.close();
}

}  // namespace drav
