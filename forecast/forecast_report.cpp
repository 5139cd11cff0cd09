/*
 * Builds the printed forecast from four structures: a header, two detail pages and a footer.
 * Labels are placed as fixed text, while each value field holds a closure called at printing, so
 * building the report reads no forecast figures. The closures refer to the caller's working set,
 * the model's shared arrays and, for the page number, the report itself. A model run between
 * building and printing can therefore change what is printed.
 */
#include "forecast/forecast_report.h"

#include <functional>
#include <string_view>

#include "forecast/forecast_procedure.h"
#include "forecast/model_globals.h"
#include "platform/picture.h"

namespace drav {
namespace {

using platform::Real;
using platform::ReportStructure;
using Role = ReportStructure::Role;

// A number field: `value` read at printing, shown in `picture`.
void Number(ReportStructure& s, int row, int column, std::string_view picture,
            std::function<Real()> value) {
  // The picture is parsed once, while the report is built, and must be valid because the result is
  // dereferenced unchecked. Its width also sets the field's columns: "n-8.2" at column 46 fills 46
  // to 53, leaving 54 for the percent sign.
  const platform::Picture pic = *platform::parse_picture(picture);
  s.field(row, column, pic.width,
          [pic, value = std::move(value)] { return platform::format_number(value(), pic); });
}

void Text(ReportStructure& s, int row, int column, int width, std::function<std::string()> value) {
  s.field(row, column, width, std::move(value));
}

Real Widen(double x) { return static_cast<Real>(x); }

ReportStructure Header(const ForecastWorkingSet& run) {
  ReportStructure s(Role::kHeader, 1);
  Text(s, 1, 8, 3, [&run] { return run.ForecastMonthName.str(); });
  Number(s, 1, 12, "n4", [&run] { return static_cast<Real>(run.ForecastYear); });
  s.text(1, 16, "   QUANTIVALER MODEL FORECAST");
  Text(s, 1, 49, 20, [] { return std::string(ForecastTitle.raw()); });
  return s;
}

// A rate line of page 1: the label, the value in "n-8.2" at column 46, "%".
void RateLine(ReportStructure& s, int row, const char* label, int slot) {
  s.text(row, 1, label);
  // `slot` is copied into the closure and must be 1 to 15; any other value stops the program at
  // printing, not while the report is built.
  Number(s, row, 46, "n-8.2", [slot] { return Widen(ForecastResults[slot]); });
  s.text(row, 54, "%");
}

ReportStructure Forecasts(const ForecastWorkingSet& run) {
  ReportStructure s(Role::kDetail, 37);
  // Capturing `f` by reference binds the closures to run.Figures, not to this local name, so they
  // stay valid after the function returns for as long as `run` lives.
  const ForecastFigures& f = run.Figures;

  s.text(2, 1, "            THE S&P 500 FORECASTS");
  s.text(4, 1, "     The S&P 500 Index now is...............:");
  Number(s, 4, 46, "n_7.2", [] { return ModelMonths.S_P500[1].value(); });
  const char* sp_labels[3] = {"     Predicted in 3 months..................:",
                              "     Predicted in 6 months..................:",
                              "     Predicted in 1 year....................:"};
  // `h` is captured by value since the loop variable is gone at printing. Figures count from 0 and
  // ForecastResults from 1: h = 2 gives row 7, SpChange[2] and slot 3, the one-year forecast.
  for (int h = 0; h < 3; ++h) {
    int row = 5 + h;
    s.text(row, 1, sp_labels[h]);
    Number(s, row, 46, "n7.2", [h] { return Widen(ForecastResults[1 + h]); });
    Number(s, row, 55, "n3", [&f, h] { return f.SpChange[h].value(); });
    s.text(row, 58, "%");
    Text(s, row, 60, 9, [&f, h] { return f.SpDirection[h]; });
  }

  const char* rate_labels[3] = {"     Predicted rate in 3 months is..........:",
                                "     Predicted rate in 6 months is..........:",
                                "     Predicted rate in 1 year is............:"};
  s.text(9, 1, "            TREASURY BOND RATE FORECASTS");
  s.text(11, 1, "     The current T bond rate is.............:");
  Number(s, 11, 47, "n_7.2", [] { return ModelMonths.TBOND[1].value(); });
  s.text(11, 54, "%");
  // Bonds print before bills although their slots come later: rows 12 to 14 take slots 7 to 9, and
  // the bill rows 20 to 22 take slots 4 to 6.
  for (int h = 0; h < 3; ++h) RateLine(s, 12 + h, rate_labels[h], 7 + h);

  s.text(17, 1, "            TREASURY BILL DISCOUNT RATE FORECASTS");
  s.text(19, 1, "     The current T bill rate is.............:");
  Number(s, 19, 47, "n_7.2", [] { return ModelMonths.TBILL[1].value(); });
  s.text(19, 54, "%");
  for (int h = 0; h < 3; ++h) RateLine(s, 20 + h, rate_labels[h], 4 + h);

  s.text(25, 1, "            INFLATION FORECASTS");
  s.text(27, 1, "     CPI rate now is........................:");
  // Signed, so a falling CPI shows as such; same 7 columns.
  Number(s, 27, 47, "n-7.2", [&f] { return f.CpiRateNow.value(); });
  s.text(27, 54, "%");
  RateLine(s, 28, "     Predicted CPI inflation in 3 months is.:", 10);
  RateLine(s, 29, "     Predicted CPI inflation in 6 months is.:", 11);
  RateLine(s, 30, "     Predicted CPI inflation in 1 year is...:", 12);

  s.text(32, 1, "            GOLD FORECASTS");
  s.text(34, 1, "     The current gold price now is..........:");
  Number(s, 34, 47, "n_7.2", [] { return ModelMonths.GOLD[1].value(); });
  const char* gold_labels[3] = {"     Predicted gold price in 3 months is....:",
                                "     Predicted gold price in 6 months is....:",
                                "     Predicted gold price in 1 year is......:"};
  // Gold holds the last three slots: h = 1 gives row 36 and slot 14, the price in 6 months.
  for (int h = 0; h < 3; ++h) {
    int row = 35 + h;
    s.text(row, 1, gold_labels[h]);
    Number(s, row, 46, "n-8.2", [h] { return Widen(ForecastResults[13 + h]); });
    Number(s, row, 55, "n3", [&f, h] { return Widen(f.GoldChange[h]); });
    s.text(row, 58, "%");
    Text(s, row, 60, 9, [&f, h] { return f.GoldDirection[h]; });
  }
  return s;
}

// Weights, return and std. dev. of one portfolio from `row` on.
void Portfolio(ReportStructure& s, int row, const char* title, const PortfolioResult& p,
               const char* return_picture) {
  // The order must match the index of Weights, as `a` picks both the label and the weight.
  static const char* const kAssetLines[kAssetClassCount] = {
      "% S&P 500 Stocks", "% 30 Year Treasury Bonds", "% 30 Year Zero Coupon Bonds",
      "% 90 Day Treasury Bills", "% Gold"};
  // The block runs from the title at row - 1 to the std. dev. at row + 6. With row = 15 it uses
  // rows 14 to 21; the next block, at 24, starts on row 23 and leaves 22 blank.
  s.text(row - 1, 1, title);
  for (int a = 0; a < kAssetClassCount; ++a) {
    Number(s, row + a, 6, "n3", [&p, a] { return Widen(p.Weights[a]); });
    s.text(row + a, 9, kAssetLines[a]);
  }
  s.text(row + 5, 1, "     Expected return is");
  Number(s, row + 5, 27, return_picture, [&p] { return Widen(p.Return); });
  s.text(row + 5, 33, "% per year.");
  s.text(row + 6, 1, "     Expected std. dev. is");
  Number(s, row + 6, 28, "N5.2", [&p] { return Widen(p.StdDev); });
  s.text(row + 6, 33, "% per year.");
}

ReportStructure Allocation(const ForecastWorkingSet& run) {
  ReportStructure s(Role::kDetail, 49);
  const ForecastFigures& f = run.Figures;

  s.text(2, 1, "            ASSET ALLOCATION");
  const char* asset_labels[kAssetClassCount] = {
      "     Stocks............should yield", "     Bonds.............should yield",
      "     Zero Coupon Bonds should yield", "     T Bills...........should yield",
      "     Gold..............should yield"};
  for (int a = 0; a < kAssetClassCount; ++a) {
    int row = 3 + a;
    s.text(row, 1, asset_labels[a]);
    Number(s, row, 37, "N-7.2", [&f, a] { return Widen(f.AssetReturn[a]); });
    s.text(row, 44, "% per year with");
    Number(s, row, 60, "N6.2", [&f, a] { return Widen(f.AssetStdDev[a]); });
    s.text(row, 66, "% std. dev.");
  }

  s.text(9, 1, "            MINIMUM RISK PORTFOLIO");
  s.text(10, 1, "     100% 90 Day Treasury Bills");
  s.text(11, 1, "     Expected return is");
  // With everything in one asset class, the portfolio's return and risk are that class's own
  // figures, so no PortfolioResult is needed.
  Number(s, 11, 27, "N6.2", [&f] { return Widen(f.AssetReturn[kTBills]); });
  s.text(11, 33, "% per year.");
  s.text(12, 1, "     Expected std. dev. is");
  Number(s, 12, 28, "N5.2", [&f] { return Widen(f.AssetStdDev[kTBills]); });
  s.text(12, 33, "% per year.");

  Portfolio(s, 15, "            CONSERVATIVE PORTFOLIO", f.ConservativePortfolio, "N6.2");
  Portfolio(s, 24, "            AGGRESSIVE PORTFOLIO", f.AggressivePortfolio, "n6.2");
  Portfolio(s, 33, "            MAXIMUM RETURN PORTFOLIO", f.MaximumReturnPortfolio, "N6.2");

  s.text(42, 1, "            FUTURES AND OPTIONS SUGGESTIONS FOR AGGRESSIVE TRADERS");
  const int widths[6] = {70, 65, 65, 65, 65, 65};
  // TraderAdvice counts from 1 and `widths` from 0; k = 6 lands on row 49, the structure's last.
  for (int k = 1; k <= 6; ++k) Text(s, 43 + k, 6, widths[k - 1], [k] { return TraderAdvice[k]; });
  return s;
}

ReportStructure Footer(const platform::Report& report) {
  ReportStructure s(Role::kFooter, 2);
  s.text(1, 1, "                                Page");
  Number(s, 1, 41, "n2", [&report] { return static_cast<Real>(report.page()); });
  s.form_feed(2);
  return s;
}

}  // namespace

std::unique_ptr<platform::Report> MakeForecastReport(const ForecastWorkingSet& run) {
  auto report = std::make_unique<platform::Report>(58, 80);
  // The order of the add calls must keep the two pages second and third, to match kForecastValues
  // and kForecastAllocation.
  report->add(Header(run));
  report->add(Forecasts(run));
  report->add(Allocation(run));
  // The footer keeps a reference to the Report object for its page number; returning the
  // unique_ptr moves only the pointer, so that reference stays valid.
  report->add(Footer(*report));
  return report;
}

}  // namespace drav
