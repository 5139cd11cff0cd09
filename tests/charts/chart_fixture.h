// Fixture of the chart tests: DRAVDATA filled with months of recognisable or
// flat figures on the virtual screen, the chart selection at its start
// values, and the marks a chart leaves on the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "charts/chart_globals.h"
#include "charts/graph_data_preparation.h"
#include "forecast/test_model_fixture.h"
#include "platform/keys.h"
#include "support/shipped_data.h"

namespace drav::test {

using MonthChange = std::function<void(int32_t, MonthFigures&)>;

// The forecasts of a flat window (MonthFigures{}) in hundredths, by
// PredictedData row: S&P 500, T-bill, T-bond, inflation, gold at 3, 6, 12.
constexpr int64_t kFlatForecasts[kForecastRows] = {
    40571, 458, 673, 0, 34212,  //
    43919, 431, 667, 0, 33338,  //
    55822, 458, 614, 0, 32050,  //
};

class ChartFiles : public ScreenModelFiles {
 protected:
  void SetUp() override {
    ScreenModelFiles::SetUp();
    InitChartGlobals();
  }
  void TearDown() override {
    InitChartGlobals();
    ScreenModelFiles::TearDown();
  }

  // Months first..last, flat (MonthFigures{}) or with FiguresOfMonth, each
  // changed by `change`.
  void Add(int32_t first, int32_t last, bool flat, const MonthChange& change = nullptr) {
    ASSERT_EQ(DravData.begin_transaction(), 0);
    for (int32_t n = first; n <= last; ++n) {
      MonthFigures m = flat ? MonthFigures{} : FiguresOfMonth(n);
      if (change) change(n, m);
      AddMonth(n, m);
    }
    ASSERT_EQ(DravData.commit(), 0);
  }

  // The shipped DRAVDATA (January 1965 to June 2026) in place of the
  // fixture's.
  void UseShippedData() {
    ASSERT_EQ(DravData.close(), 0);
    ASSERT_TRUE(drav_test::CopyShippedFile("DRAVDATA.DAT", folder_.path()));
    ASSERT_EQ(DravData.open(), 0);
  }

  GraphDataOutcome Prepare(uint8_t mode) {
    GraphMode = mode;
    return PrepareGraphData();
  }

  // The chart selection as the selection screens set it.
  static void Select(int series, int series2, int legend, int16_t horizon) {
    ASSERT_EQ(GraphSeries.store(series), platform::StoreStatus::kOk);
    ASSERT_EQ(GraphSeries2.store(series2), platform::StoreStatus::kOk);
    ASSERT_EQ(GraphLegendOn.store(legend), platform::StoreStatus::kOk);
    GraphHorizon = horizon;
  }

  // Runs `chart`, runs `check` on the screen it shows, then leaves it with
  // Esc.
  void Show(void (*chart)(), const std::function<void()>& check) {
    screen_.then(check).key(platform::kEscKey);
    chart();
    EXPECT_TRUE(screen_.script_done());
  }

  std::string At(int row, int column) const { return screen_.text_at(row, column, column); }
};

// A mark a chart wrote: its character, row and column.
struct Mark {
  char ch;
  int row, column;
  friend bool operator==(const Mark&, const Mark&) = default;
};

inline void PrintTo(const Mark& m, std::ostream* os) {
  *os << "'" << m.ch << "' at " << m.row << "," << m.column;
}

// The cells of rows first_row..last_row, columns first_column..last_column
// that hold one of `marks`, row by row.
inline std::vector<Mark> MarksIn(const platform::VirtualScreen& screen, int first_row, int last_row,
                                 int first_column, int last_column, std::string_view marks) {
  std::vector<Mark> found;
  for (int r = first_row; r <= last_row; ++r) {
    for (int c = first_column; c <= last_column; ++c) {
      const char32_t ch = screen.frame().at(r, c).ch;
      if (ch < 0x80 && marks.find(static_cast<char>(ch)) != std::string_view::npos) {
        found.push_back({static_cast<char>(ch), r, c});
      }
    }
  }
  return found;
}

}  // namespace drav::test
