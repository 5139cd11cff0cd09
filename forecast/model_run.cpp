#include "forecast/model_run.h"

#include "forecast/predictors.h"

namespace drav {

ModelRun RunForecastModel(int16_t month) {
  ModelRun run;
  platform::FpFaultCollector collector;
  run.load = LoadForecastData(month);
  if (!run.load.short_window()) RunAllPredictors();
  run.faults = collector.faults();
  return run;
}

}  // namespace drav
