#include "app/start_up.h"

#include "app/main_menu.h"
#include "charts/chart_globals.h"
#include "forecast/forecast_procedure.h"
#include "forecast/model_globals.h"
#include "frame/data_folder.h"
#include "frame/environment.h"
#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/records.h"
#include "maintenance/maintenance_globals.h"
#include "platform/help.h"
#include "platform/print_device.h"
#include "platform/screen.h"

namespace drav {

void InitModuleDrav() {
  InitFrameGlobals();
  InitForecastRouting();
  InitModelGlobals();
  ClearRegistrationOrder();
  InitChartGlobals();
  InitMaintenanceGlobals();
  ClearKeyedRecordBuffers();
}

void MainProgram() {
  platform::set_help_file(ProgramFilesFolder() + "/DRAV.HLP");
  platform::configure_print_devices(PrintDeviceConfigFromEnvironment());
  platform::clear_screen(platform::kAttrNormal);
  // The files every start needs come first: a folder without them stops
  // the program before WHATIF is created in it.
  OpenFileChecked(Sayings);
  OpenFileChecked(Setups);
  // Scratch data, not tested: without the file the program stops where WHATIF
  // is first opened (OpenFileChecked).
  static_cast<void>(WhatIf.create());
  MainMenu();
}

}  // namespace drav
