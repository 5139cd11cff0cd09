/*
 * Runs the window load and then the predictors under one fault collector, with the load passed in
 * as a callable so that file and memory windows share the same steps.
 */
#include "forecast/model_run.h"

#include "forecast/model_history.h"
#include "forecast/predictors.h"

namespace drav {

namespace {

template <typename Load>
ModelRun Run(Load load) {
  ModelRun run;
  platform::FpFaultCollector collector;
  run.load = load();
  // The collector already exists during the load, so faults from the derived means count too.
  if (!run.load.short_window()) RunAllPredictors();
  run.faults = collector.faults();
  return run;
}

}  // namespace

ModelRun RunForecastModel(int16_t month) {
  return Run([month] { return LoadForecastData(month); });
}

ModelRun RunForecastModel(int32_t month, const MonthlyHistory& history) {
  return Run([month, &history] { return LoadForecastWindow(month, history); });
}

}  // namespace drav
