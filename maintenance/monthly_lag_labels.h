// Month labels of the monthly data form: the form for month X shows X, X - 1
// (beside the previous market values), X - 2 (whose CPI and unemployment are
// entered on X's form) and X - 3 (beside the previous CPI and unemployment).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace drav {

// One row per NUMBER MOD 12 of X: the labels of X - 3, X - 2, X - 1, the name
// stored into X's MON field, and the label of X.
inline constexpr std::array<std::array<std::string_view, 5>, 12> LagMonthNames{{
    {"Sep", "Oct", "Nov", "Dec", "Dec"},
    {"Oct", "Nov", "Dec", "Jan", "Jan"},
    {"Nov", "Dec", "Jan", "Feb", "Feb"},
    {"Dec", "Jan", "Feb", "Mar", "Mar"},
    {"Jan", "Feb", "Mar", "Apr", "Apr"},
    {"Feb", "Mar", "Apr", "May", "May"},
    {"Mar", "Apr", "May", "Jun", "Jun"},
    {"Apr", "May", "Jun", "Jul", "Jul"},
    {"May", "Jun", "Jul", "Aug", "Aug"},
    {"Jun", "Jul", "Aug", "Sep", "Sep"},
    {"Jul", "Aug", "Sep", "Oct", "Oct"},
    {"Aug", "Sep", "Oct", "Nov", "Nov"},
}};

// Labels and years of X and the three months before it.
struct LagLabels {
  std::string_view stored_name;  // goes into X's MON field
  std::string_view name_x, name_x1, name_x2, name_x3;
  int32_t year_x = 0, year_x1 = 0, year_x2 = 0, year_x3 = 0;
  int32_t number_x = 0;
  int32_t number_x2 = 0;  // shown for X - 2: X's number - 2, not read from the file
};

// The labels for month `number` whose calendar year is `year`; the months
// that fall in the year before X take year - 1 (X January: X - 1, X - 2 and
// X - 3; February: X - 2 and X - 3; March: X - 3).
LagLabels MonthLagLabels(int32_t number, int32_t year);

}  // namespace drav
