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
// target in a twips scale of its printable area (printableWidth x
// printableHeight twips): columns = nearest(paper width / width of the
// 20-character sample x 20), rows = nearest(paper height / height of
// rowSample), halves to even. The grid is then spread over the printable
// area, so that on a printer whose paper has margins a column is a little
// narrower than a character and the report's columns leave room for its
// texts. A target without paper is taken as paper without margins.
ReportGridSize CalibrateReportGrid(platform::Canvas& target, double points, double printableWidth,
                                   double printableHeight, const std::string& rowSample);

// Prints text so that it ends at column c of the grid in force.
void PrintRightAligned(platform::Canvas& target, double c, double row, const std::string& text);

}  // namespace shell
