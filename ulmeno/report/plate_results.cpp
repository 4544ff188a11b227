// The result panel: three blocks of result lines, each usage factor bold in
// the colour of its line.

#include <cmath>
#include <limits>
#include <string>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/report_layout.h"
#include "ulmeno/report/plate_drawings.h"

namespace ulmeno {
namespace {

using platform::Canvas;
using platform::QbColor;

// The whole number nearest to x, halves to the even neighbour.
double Nearest(double x) { return std::nearbyint(x); }

void Heading(Canvas& t, const std::string& text) {
  t.SetBold(true);
  t.SetUnderline(true);
  t.Print(text);
  t.SetBold(false);
  t.SetUnderline(false);
}

// A line's text at (x, y), then its usage factor bold in the colour of its
// line at ratioCol and the reference, all ending by the right edge: a wide
// usage factor moves left, the text before it is printed smaller where it
// would run into it. ratioCol 0: the usage factor follows the text. Black
// afterwards.
void LineWithRatio(Canvas& t, double x, double y, const std::string& text, double ratioCol, double rightEdge,
                   const ResultLine& line) {
  if (ratioCol == 0) ratioCol = x + t.TextWidth(text);
  // A check that could not be made: its text, which says why, in its red.
  if (line.failed) t.SetForeColor(QbColor(line.colour));
  shell::PrintCheckLine(t, x, y, text, ratioCol, rightEdge, line.ratioText, QbColor(line.colour), line.reference);
}

}  // namespace

void PrintPlateResults(PlateState& s, Canvas& t, double& lineY, double leftX, const BucklingBoxPlace* box) {
  const PlateResults& r = s.results;
  const double x0 = leftX;
  s.run.printFontSize = 10;
  t.SetFontSize(10);

  const double W = box != nullptr ? Nearest(0.95 * std::abs(t.scaleWidth())) : 90;
  const ResultLine& buckling = r.bucklingLine;
  const bool bucklingFits =
      t.TextWidth(buckling.text + buckling.valueText + buckling.ratioText + buckling.reference) < W;
  const double ratioColumn =
      Nearest(1 + t.TextWidth(bucklingFits ? buckling.text + buckling.valueText : buckling.text));
  const double rightEdge = shell::ReportRightEdge(t, x0);

  // Stress block.
  lineY -= 0.5;
  t.SetCurrentPosition(x0, lineY);
  Heading(t, "STRESS CONTROLL:");
  t.Print(" (max of the four corners and mid of the plate)");
  lineY += 1.3;
  t.SetCurrentPosition(x0, lineY);
  const ResultLine& stress = r.stressLine;
  if (stress.text != " ") {
    LineWithRatio(t, x0, lineY, stress.text + stress.valueText, ratioColumn > 15 ? x0 + ratioColumn : 0, rightEdge,
                  stress);
  }
  lineY += 2;

  // Buckling block.
  t.SetCurrentPosition(x0, lineY);
  Heading(t, "BUCKLING CONTROL:");
  const PlateCase& c = s.plate;
  // s/t as a 32-bit float. A plate too thin for one (t of 1E-45) is beyond
  // every limit and needs the check: its line names why it could not be made,
  // where a conversion of its s/t would only say "Overflow".
  const double sOverT = platform::CheckedDiv(c.b, c.t);
  const bool inRange = std::fabs(sOverT) <= std::numeric_limits<float>::max();
  const float slenderness = inRange ? platform::ToSingle(sOverT) : std::numeric_limits<float>::infinity();
  const double limit = r.stFactor * r.epsilon;
  if (slenderness <= limit) {
    if (box != nullptr && box->show) box->show(t.currentX() + 1, lineY, s.run.bucklingCheck != 0);
    lineY += 1.3;
    t.SetCurrentPosition(x0, lineY);
    t.Print("Buckling check is not necessary if: s/t <= " + platform::FormatNumber(r.stFactor, "#.0") + "  epsilon" +
            " ==> " + platform::FormatNumber(slenderness, "#.00") + " <= " + platform::FormatNumber(limit, "#.00") + " ");
    t.SetBold(true);
    t.SetForeColor(QbColor(2));
    t.Print(" OK");
    t.SetBold(false);
    t.SetForeColor(QbColor(0));
  } else {
    if (box != nullptr && box->hide) box->hide();
    s.run.bucklingCheck = 1;
  }
  if (s.run.bucklingCheck == 1) {
    lineY += 1.3;
    if (!buckling.text.empty()) {
      if (bucklingFits) {
        LineWithRatio(t, x0, lineY, buckling.text + buckling.valueText, x0 + ratioColumn, rightEdge, buckling);
      } else {
        shell::PrintWithin(t, x0, lineY, buckling.text, rightEdge);
        lineY += 1;
        LineWithRatio(t, x0 + 3, lineY, " = " + buckling.valueText, x0 + ratioColumn, rightEdge, buckling);
      }
    }
  }
  lineY += 2;

  // Lateral block.
  const ResultLine& lateral = r.lateralLine;
  if (!lateral.text.empty()) {
    t.SetCurrentPosition(x0, lineY);
    Heading(t, "LATERAL CONTROL:");
    lineY += 1.3;
    shell::PrintWithin(t, x0, lineY, r.lateralNote, rightEdge);
    LineWithRatio(t, x0, lineY + 1, lateral.text + lateral.valueText, ratioColumn > 15 ? x0 + ratioColumn : 0,
                  rightEdge, lateral);
    lineY += 1;
  }
}

}  // namespace ulmeno
