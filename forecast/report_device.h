// The device of a forecast or trading-history report run.
//
// A first run (DestinationChosen 0) prints into a new preview file, which
// OutputDevice then names for the viewer, and sets DestinationChosen to 1;
// the viewer's Print re-run prints to the report destination of
// PrintDestination ("DATAFILE.TXT" for "FILE").
#pragma once

#include <functional>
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

// The end of a run that has its report ready: chooses the device, prints
// through `print` (false when the device did not take the whole report, the
// user warned), then shows the viewer, except that a preview that could not
// be written is deleted and not shown. OutputDevice is blank afterwards.
void PrintAndViewReport(const std::function<bool(const ReportTarget&)>& print);

// The end of a run that makes no report: a first run blanks OutputDevice; a
// Print re-run leaves it naming the preview its viewer still shows.
void EndRunWithoutReport();

}  // namespace drav
