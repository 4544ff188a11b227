/*
 * Measures the character grid of a report font on the target canvas, and prints text right-aligned
 * on whatever grid the canvas's scale holds.
 */
#include "shell/report_grid.h"

#include <cmath>

#include "platform/run_error.h"

namespace shell {

ReportGridSize CalibrateReportGrid(platform::Canvas& target, double points, double printableWidth,
                                   double printableHeight, const std::string& rowSample) {
  // Twenty characters of an average mix, so that a column is an average character.
  static const std::string kColumnSample = "SmGasdfghjklpoiuytre";
  // A target that reports no paper size, in either direction, uses the printable area as its
  // paper.
  const bool onPaper = target.paperWidthTwips() > 0 && target.paperHeightTwips() > 0;
  const double paperWidth = onPaper ? target.paperWidthTwips() : printableWidth;
  const double paperHeight = onPaper ? target.paperHeightTwips() : printableHeight;
  target.SetFontSize(points);
  ReportGridSize grid;
  // Paper 11906 twips wide with the sample 2000 twips wide gives 5.953 × 20 = 119.06, so 119
  // columns.
  grid.columns = std::nearbyint(platform::CheckedDiv(paperWidth, target.TextWidth(kColumnSample)) * 20);
  grid.rows = std::nearbyint(platform::CheckedDiv(paperHeight, target.TextHeight(rowSample)));
  return grid;
}

void PrintRightAligned(platform::Canvas& target, double c, double row, const std::string& text) {
  // The text starts its own width left of c, in the scale's units, so that it ends at c.
  target.SetCurrentPosition(c - target.TextWidth(text), row);
  target.Print(text);
}

}  // namespace shell
