#include "feskari/report/outstand_report.h"

#include <cmath>
#include <string>

#include "feskari/report/outstand_drawings.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/calculation_outcome.h"
#include "shell/field_ranges.h"
#include "shell/report_grid.h"
#include "shell/report_header.h"

namespace feskari {
namespace {

using platform::FormatNumber;

double Nearest(double x) { return std::nearbyint(x); }

}  // namespace

void PrintOutstandReport(OutstandState& s, platform::Canvas& t, double paperWidth, double paperHeight,
                         const shell::ReportTime& now) {
  const OutstandCase& c = s.plate;
  RunState& run = s.run;

  // 1. Set-up and grid calibration, in twips; 2 to 4, the header and the
  // material block.
  run.reportLineWidth = 4;
  shell::PlateReportGrids grids(t, paperWidth, paperHeight, "F E S K A R I ", run.printFontSize);
  const double m = shell::PrintPlateReportHead(t, grids, "F E S K A R I ", s, now);
  const double columns10 = grids.Of(10).columns;

  // 5. Room for the figure: the plate length, 2 s once drawn, sizes it.
  const bool wide = platform::ToSingle(0.65 * c.a) >= c.b;
  const double rs = 13 + (wide ? 18 : 20);
  run.reportRow = static_cast<float>(rs);

  // 6. Geometry and stresses.
  const auto row = [&](double column, double y, const char* label, const std::string& value, const char* unit) {
    shell::PrintReportQuantity(t, column, y, label, value, std::string("  ") + unit);
  };
  // A value that its field refuses is printed as the case holds it.
  row(m, rs, "s", shell::ShownValue(shell::kPlateBField, c.b, "#####"), "mm");
  row(m, rs + 1, "t", shell::ShownValue(shell::kPlateTField, c.t, "##0.0"), "mm");
  row(m + 32, rs, "SigxA", FormatNumber(c.sigx1, "###0.0"), "MPa");
  row(m + 32, rs + 1, "SigxB", FormatNumber(c.sigx2, "###0.0"), "MPa");

  // 7. Results.
  double reportRow = rs + 1 + 1.5;
  t.Line(m, reportRow, columns10 - 0.5 * m, reportRow);
  reportRow += 1;
  const bool failed = run.lastCalculation.failed();
  if (failed) {
    // The records hold no results of this case: the failure stands in
    // their place, and the figure frame stays empty.
    t.SetFontSize(run.printFontSize);
    shell::PrintCalculationFailure(t, m, reportRow, run.lastCalculation.FailureLine());
  } else {
    PrintOutstandResults(s, t, reportRow, m, true);
  }
  run.reportRow = static_cast<float>(reportRow);

  // 8. The figure, in millimetres with y upward.
  t.SetScale(0, 282, 200, 0);
  run.reportFigureLeft = platform::ToInt16(Nearest(0.1 * t.scaleWidth()));
  const double rows10 = grids.Of(10).rows;
  run.figureBase = platform::ToInt16(Nearest((rows10 - rs) / rows10 * 1.41 * 200));
  const double left = run.reportFigureLeft;
  t.SetDrawWidth(run.reportLineWidth);
  t.SetFillStyle(platform::FillStyle::Transparent);
  if (wide) {
    t.Box(left, run.figureBase + 3, left + 100, run.figureBase + 63);
  } else {
    t.Box(left, run.figureBase + 2, left + 100, run.figureBase + 70);
  }
  if (!failed) DrawOutstandFigure(s, t, left + 1, run.figureBase);
}

}  // namespace feskari
