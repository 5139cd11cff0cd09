// The device of a forecast or trading-history report run.
//
// A first run (DestinationChosen 0) prints into a new preview file, which
// OutputDevice then names for the viewer, and sets DestinationChosen to 1;
// the viewer's Print re-run prints to the report destination of
// PrintDestination ("DATAFILE.TXT" for "FILE").
#pragma once

#include <optional>
#include <string>

namespace drav {

struct ReportTarget {
  std::string device;   // what the report is printed to
  std::string preview;  // this run's preview file, empty in a re-run
};

// Chooses the device as above. nullopt when the preview file could not be
// created: the user has been warned and OutputDevice is blank.
std::optional<ReportTarget> ChooseReportDevice();

}  // namespace drav
