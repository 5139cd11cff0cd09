// The windows of the four chart-selection screens: option groups bound to
// the choice globals (chart_globals.h) and the buttons Plot (Alt+P),
// Cancel (Alt+C, also Esc) and Help (Alt+H). None gives a screen position:
// each is centred.
#pragma once

#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

// Fields of "Data vs. Time", by number.
struct ActualDataGraphField {
  enum Id : int { kSeries = 1, kPlot, kCancel, kHelp };
};

// 23 x 51, help "ADT", framed in double lines with a shadow: the nine
// stored series, "1" to "9".
platform::WindowTemplate ActualDataGraphWindow(platform::FixedString<1>& series);

// Fields of the two forecast screens, by number.
struct ForecastGraphField {
  enum Id : int { kType = 1, kSeries, kPlot, kCancel, kHelp };
};

// 24 x 71, help "PAVT" ("Predicted, Actual vs. Time"): the forecast type
// ("3", "6", "12") and the five forecast series ("1" to "5").
platform::WindowTemplate PredictedActualGraphWindow(platform::FixedString<2>& type,
                                                    platform::FixedString<1>& series);

// 24 x 74, help "AVP" ("Actual vs. Predicted"): the same choices, moved to
// the right.
platform::WindowTemplate ChangeCompareGraphWindow(platform::FixedString<2>& type,
                                                  platform::FixedString<1>& series);

// Fields of "One Variable vs. Another", by number.
struct OneVersusAnotherGraphField {
  enum Id : int { kSeriesX = 1, kSeriesY, kPlot, kCancel, kHelp };
};

// 23 x 73, help "OVA": the ten scatter series ("1" to "9", "0") for X and
// for Y.
platform::WindowTemplate OneVersusAnotherGraphWindow(platform::FixedString<1>& x,
                                                     platform::FixedString<1>& y);

}  // namespace drav
