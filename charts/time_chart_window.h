// TimeChartWindow: the whole screen on which DrawTimeChart draws a series
// against time, with the values its fields show.
#pragma once

#include <cstdint>

#include "charts/chart_labels.h"
#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

// Fields of the time chart, by number.
struct TimeChartField {
  enum Id : int {
    kMinimum = 1,   // value labels (n7.2): row 22
    kMaximum,       // row 2
    kMiddle,        // row 12
    kUpperQuarter,  // row 7
    kLowerQuarter,  // row 17
    kMiddleMonth,   // the time axis's middle month (s3) and year (n4), row 24
    kMiddleYear,
    kTitle,  // s60, row 1 from column 7
    kEndMonth,
    kStartYear,
    kStartMonth,
    kEndYear,
    kExit,  // " E&xit |", Esc
  };
};

// The month numbers of the time axis: the newest month of DRAVDATA, and
// the end, start (end - 60) and middle (end - 30) of the axis.
struct ChartDates {
  int32_t newest = 0, end = 0, start = 0, middle = 0;
};

// What the time chart's fields show, kept for the chart's whole run.
struct TimeChartFigures {
  TimeChartFigures();

  AxisLabels labels;
  platform::FixedString<60> title;
  platform::FixedString<3> start_month, middle_month, end_month;
  int32_t start_year = 0, middle_year = 0, end_year = 0;
  ChartDates dates;
};

// 25 x 80 at the top left, no help topic: the time axis (60 dots on row 22
// from column 8, ticks on row 23 under its first, middle and last month),
// the value axis (dots in column 8 of rows 2 to 21) and the fields.
platform::WindowTemplate TimeChartWindow(TimeChartFigures& figures);

}  // namespace drav
