#pragma once
// The character grid of a printed report: for a font size, how many average
// characters fit across the paper and how many text lines down it, measured
// on the printer itself, so that a report placed by columns and rows comes
// out the same on every printer.

#include <string>

#include "platform/canvas.h"

namespace shell {

struct ReportGridSize {
  double columns = 0;  // grid columns across the paper
  double rows = 0;     // grid rows down the paper
};

// Calibrates the grid of the target's current font at size points, the
// target in a twips scale of the paper (paperWidth x paperHeight twips):
// columns = nearest(paperWidth / width of the 20-character sample x 20),
// rows = nearest(paperHeight / height of rowSample), halves to even.
ReportGridSize CalibrateReportGrid(platform::Canvas& target, double points, double paperWidth,
                                   double paperHeight, const std::string& rowSample);

// Prints text so that it ends at column c of the grid in force.
void PrintRightAligned(platform::Canvas& target, double c, double row, const std::string& text);

}  // namespace shell
