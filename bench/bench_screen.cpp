// The screen runtime: one keystroke through a full accept turn and the
// redraw that follows, on the virtual screen.
#include <benchmark/benchmark.h>

#include "bench/shipped_data_copy.h"
#include "platform/browse.h"
#include "platform/decimal.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "platform/window.h"

namespace {

using namespace platform;

// A full-screen form like the monthly data form: 12 number entries, 16
// display fields (the 28 values) and three buttons.
WindowTemplate form(std::vector<Decimal<7, 2>>& values) {
  WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.texts = {{12, 1, repeat_text("▄", 80)},
             {13, 13, "NOTE! CPI AND UNEMPLOYMENT LAG CURRENT DATA BY 2 MONTHS"}};
  for (int i = 0; i < 12; ++i) {
    t.fields.push_back(entry_field(1 + i, 2 + i, 34, "n7.2", values[static_cast<std::size_t>(i)]));
  }
  for (int i = 12; i < 28; ++i) {
    t.fields.push_back(
        display_field(1 + i, i - 10, 52, "N7.2", values[static_cast<std::size_t>(i)]));
  }
  t.fields.push_back(button_field(29, 23, 22, "  &Ok  |", alt_key('O')));
  t.fields.push_back(button_field(30, 23, 36, " &Cancel ", alt_key('C')));
  t.fields.push_back(button_field(31, 23, 51, "  &Help ", alt_key('H')));
  return t;
}

// Type a digit and Enter into an entry: two accept turns' worth of keys,
// the field stored, the focus moved, the screen presented.
void BM_AcceptTurnWithRedraw(benchmark::State& state) {
  VirtualScreen vs;
  ScreenSession session(vs);
  std::vector<Decimal<7, 2>> values(28);
  for (auto& v : values) static_cast<void>(v.store_scaled(123456));  // 1234.56 fits
  Window w(form(values));
  w.open();
  w.display();
  for (auto _ : state) {
    vs.type("5").key(kEnterKey);
    benchmark::DoNotOptimize(w.accept());
    present_screen();
    if (w.selected() > 12) w.select(1);
  }
  state.counters["cells_per_turn"] =
      benchmark::Counter(static_cast<double>(vs.cells_sent()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AcceptTurnWithRedraw);

// Three keys in the pulldown menu: open a drop-down, move, choose.
void BM_MenuKey(benchmark::State& state) {
  VirtualScreen vs;
  ScreenSession session(vs);
  Menu menu({{"Data Entry", MenuLevel::kBar, alt_key('D'), ""},
             {"Add New Data", MenuLevel::kItem, alt_key('A'), ""},
             {"Edit Data", MenuLevel::kItem, alt_key('E'), ""},
             {"Forecasts", MenuLevel::kBar, alt_key('F'), ""},
             {"Current Forecast", MenuLevel::kItem, alt_key('C'), ""}});
  menu.open();
  for (auto _ : state) {
    vs.keys({alt_key('D'), kDownKey, kEnterKey});
    benchmark::DoNotOptimize(menu.accept());
    present_screen();
  }
}
BENCHMARK(BM_MenuKey);

}  // namespace

namespace {

// Paging the monthly table (the shipped 738 months) in a 17-row browse list:
// each iteration reads a page for PgDn and reads it again after the event
// that Esc reports, as a list does after every button.
void BM_BrowsePageDown(benchmark::State& state) {
  drav_bench::ShippedDataCopy data("browse");
  if (!data.ok()) {
    state.SkipWithError("no shipped DRAVDATA.DAT");
    return;
  }
  VirtualScreen vs;
  ScreenSession session(vs);
  WindowTemplate t;
  t.row = 1;
  t.column = 1;
  MemoryQueue rows(80);
  t.fields = {list_field(1, 2, 1, 17, 80, rows), button_field(2, 22, 2, " E&xit ")};
  Window w(t);
  w.open();
  BrowseEngine browse;
  browse.begin(w);
  for (auto _ : state) {
    vs.keys({kPgDnKey, kEscKey});
    for (;;) {
      const int event = browse.step(drav::DravData, rows, drav::DraKRNumber);
      if (event == kBrowseRowWanted) browse.row_line = std::to_string(drav::Dra.NUMBER);
      if (event == kBrowseSetKey || event == kBrowseSetKeyAgain)
        static_cast<void>(drav::DravData.set_key(drav::DraKRNumber));  // the copy is open
      if (event == kBrowseFieldCompleted || event == kBrowseEmpty) break;
    }
  }
  browse.end();
}
BENCHMARK(BM_BrowsePageDown);

}  // namespace
