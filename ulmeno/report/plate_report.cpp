#include "ulmeno/report/plate_report.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/calculation_outcome.h"
#include "shell/field_ranges.h"
#include "shell/report_grid.h"
#include "shell/report_header.h"
#include "ulmeno/report/plate_drawings.h"

namespace ulmeno {
namespace {

using platform::Canvas;
using platform::FormatNumber;

double Nearest(double x) { return std::nearbyint(x); }

}  // namespace

void PrintPlateReport(PlateState& s, Canvas& t, double paperWidth, double paperHeight, const ReportTime& now) {
  const PlateCase& c = s.plate;
  RunState& run = s.run;

  // 1. Set-up and grid calibration, in twips; 2 to 4, the header and the
  // material block.
  run.reportLineWidth = 4;
  shell::PlateReportGrids grids(t, paperWidth, paperHeight, "U L M E N O ", run.printFontSize);
  const double m = shell::PrintPlateReportHead(t, grids, "U L M E N O ", s, now);
  const double columns10 = grids.Of(10).columns;

  // 5. Room for the figure.
  const bool tall = c.sigy3 != 0 || (c.sigy1 != 0 && platform::ToSingle(0.65 * c.a) < c.b);
  const double rowL = 13 + (tall ? 23 : 20);

  // 6. Geometry and stresses.
  const auto left = [&](double row, const char* label, const std::string& value) {
    shell::PrintReportQuantity(t, m, row, label, value, "  mm");
  };
  // A value that its field refuses is printed as the case holds it, a cell
  // of the batch row that the case holds as the row gives it.
  const auto held = [&c](std::string_view column, std::string shown) {
    return c.heldCells.TextOr(column, std::move(shown));
  };
  left(rowL, "L", held("L", shell::ShownValue(shell::kPlateAField, c.a, "#####")));
  left(rowL + 1, "s", held("s", shell::ShownValue(shell::kPlateBField, c.b, "#####")));
  left(rowL + 2, "t", held("t", shell::ShownValue(shell::kPlateTField, c.t, "##0.0")));
  const auto right = [&](double row, const char* label, const std::string& value, const char* unit) {
    shell::PrintReportQuantity(t, m + 32, row, label, value, std::string("  ") + unit);
  };
  right(rowL, "SigxA", held("SigxA", FormatNumber(c.sigx1, "###0.0")), "MPa");
  right(rowL + 1, "SigxB", held("SigxB", FormatNumber(c.sigx2, "###0.0")), "MPa");
  right(rowL + 2, "SigyA", held("SigyA", FormatNumber(c.sigy1, "###0.0")), "MPa");
  right(rowL + 3, "SigyC", held("SigyC", FormatNumber(c.sigy3, "###0.0")), "MPa");
  right(rowL + 4, "Tau", held("Tau", FormatNumber(c.tau, "###0.0")), "MPa");
  double lastRow = rowL + 4;
  if (c.p != 0 || c.heldCells.Holds("p")) {
    right(rowL + 5, "p", held("p", shell::ShownValue(shell::kPlatePField, c.p, "##0.000")), "MPa (lateral load)");
    lastRow = rowL + 5;
  }

  // 7. Results.
  double reportRow = lastRow + 1.5;
  t.Line(m, reportRow, columns10 - 0.5 * m, reportRow);
  reportRow += 2;
  const bool failed = run.lastCalculation.failed();
  if (failed) {
    // The records hold no results of this case: the failure stands in
    // their place, and the figure frame stays empty.
    t.SetFontSize(run.printFontSize);
    shell::PrintCalculationFailure(t, m, reportRow - 0.5, run.lastCalculation.FailureLine());
  } else {
    PrintPlateResults(s, t, reportRow, m, nullptr);
  }

  // 8. The figure, in millimetres with y upward.
  t.SetScale(0, 282, 200, 0);
  const double figureLeft = Nearest(0.1 * t.scaleWidth());
  const double rows10 = grids.Of(10).rows;
  run.figureOffsetY = platform::ToInt16(Nearest((rows10 - rowL) / rows10 * 1.41 * 200));
  t.SetDrawWidth(run.reportLineWidth);
  t.SetFillStyle(platform::FillStyle::Transparent);
  t.Box(figureLeft, run.figureOffsetY + 1, figureLeft + 100, run.figureOffsetY + (tall ? 78 : 70));
  if (!failed) DrawPlateFigure(s, t, figureLeft + 1, run.figureOffsetY);
}

}  // namespace ulmeno
