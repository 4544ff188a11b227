#include "shell/report_grid.h"

#include <cmath>

#include "platform/run_error.h"

namespace shell {

ReportGridSize CalibrateReportGrid(platform::Canvas& target, double points, double paperWidth,
                                   double paperHeight, const std::string& rowSample) {
  // Twenty characters of an average mix, so that a column is an average character.
  static const std::string kColumnSample = "SmGasdfghjklpoiuytre";
  target.SetFontSize(points);
  ReportGridSize grid;
  grid.columns = std::nearbyint(platform::CheckedDiv(paperWidth, target.TextWidth(kColumnSample)) * 20);
  grid.rows = std::nearbyint(platform::CheckedDiv(paperHeight, target.TextHeight(rowSample)));
  return grid;
}

void PrintRightAligned(platform::Canvas& target, double c, double row, const std::string& text) {
  target.SetCurrentPosition(c - target.TextWidth(text), row);
  target.Print(text);
}

}  // namespace shell
