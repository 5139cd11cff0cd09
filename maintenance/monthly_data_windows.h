// Window declarations of the monthly data screens: the list of months, the
// form for one month and the printout's selection of months.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/monthly_indicators.h"
#include "frame/records.h"
#include "maintenance/monthly_lag_labels.h"
#include "platform/memory_queue.h"
#include "platform/window.h"

namespace drav {

// Fields of the monthly data list, by number.
struct MonthlyListField {
  enum Id : int { kList = 1, kAddData, kChange, kPrint, kHelp, kExit };
};

// Whole screen, help "Enter or Update Data": the list shows `rows` (17 rows
// of 80); Exit is also Esc.
platform::WindowTemplate MonthlyDataListWindow(platform::MemoryQueue& rows);

// Fields of the monthly data form, by number.
struct MonthlyFormField {
  enum Id : int {
    kWarning1 = 1,  // the out-of-range warning, two lines
    kWarning2 = 2,
    kActionLine = 3,
    kSp500 = 4,  // 4-10 the seven market values of X, in screen order
    kPrime = 5,
    kTBill = 6,
    kTBond = 7,
    kDividend = 8,
    kPe = 9,
    kGold = 10,
    kCpi = 11,  // 11-12 CPI and unemployment of X - 2
    kUnemp = 12,
    kNameX3 = 13,  // month name and year of X - 3
    kYearX3 = 14,
    kPreviousPrime = 15,  // 15-19 X - 1's prime, T-bill, T-bond, dividend %, P/E
    kPreviousTBill = 16,
    kPreviousTBond = 17,
    kPreviousDividend = 18,
    kPreviousPe = 19,
    kPreviousGold = 20,
    kNameX1 = 21,  // month name and year of X - 1
    kYearX1 = 22,
    kCpiX3 = 23,  // X - 3's CPI and unemployment
    kUnempX3 = 24,
    kNumberX2 = 25,  // number shown for X - 2 (X's number - 2), month name and year
    kNameX2 = 26,
    kYearX2 = 27,
    kNumberX = 28,  // number, month name and year of X
    kNameX = 29,
    kYearX = 30,
    kPreviousSp500 = 31,
    kOk = 32,
    kCancel = 33,
    kHelp = 34,
  };
};

// One line of the form: an indicator's entry and, beside it, its previous
// value (X - 1's market value; X - 3's CPI or unemployment).
struct MonthlyFormLine {
  MonthlyFormField::Id entry;
  Indicator::Id indicator;
  int row, column;  // of the entry
  MonthlyFormField::Id previous;
  int previous_column;
};

// The nine lines in field order: the seven market values of X in screen
// order (the first seven lines), then CPI and unemployment of X - 2.
inline constexpr std::array<MonthlyFormLine, kIndicatorCount> kMonthlyFormLines = {{
    {MonthlyFormField::kSp500, Indicator::kSp500, 5, 33, MonthlyFormField::kPreviousSp500, 52},
    {MonthlyFormField::kPrime, Indicator::kPrime, 6, 35, MonthlyFormField::kPreviousPrime, 54},
    {MonthlyFormField::kTBill, Indicator::kTBill, 7, 35, MonthlyFormField::kPreviousTBill, 54},
    {MonthlyFormField::kTBond, Indicator::kTBond, 8, 35, MonthlyFormField::kPreviousTBond, 54},
    {MonthlyFormField::kDividend, Indicator::kDividend, 9, 35, MonthlyFormField::kPreviousDividend,
     54},
    {MonthlyFormField::kPe, Indicator::kPe, 10, 35, MonthlyFormField::kPreviousPe, 54},
    {MonthlyFormField::kGold, Indicator::kGold, 11, 33, MonthlyFormField::kPreviousGold, 52},
    {MonthlyFormField::kCpi, Indicator::kCpi, 17, 35, MonthlyFormField::kCpiX3, 53},
    {MonthlyFormField::kUnemp, Indicator::kUnemp, 18, 35, MonthlyFormField::kUnempX3, 54},
}};

// What the form shows besides Dra (X's market values) and LastRealData
// (X - 1's market values, and the CPI and unemployment entries of X - 2).
struct MonthlyFormShown {
  std::string warning1, warning2;  // the out-of-range warning
  LagLabels labels;                // names, years and numbers of X .. X - 3
  MonthlyRecord x3{};              // X - 3, beside the CPI and unemployment entries
};

// Whole screen, help "Add New Data"; field 3 shows `action_line`.
platform::WindowTemplate MonthlyDataFormWindow(std::string& action_line, MonthlyFormShown& shown);

// Fields of the printout's selection window, by number.
struct PrintSelectionField {
  enum Id : int { kLow = 1, kHigh, kOk, kCancel };
};

// 14 x 43, no help: the LOW and HIGH month numbers.
platform::WindowTemplate PrintDataSelectionWindow(std::int32_t& low, std::int32_t& high);

}  // namespace drav
