// The result panel: three blocks of result lines, each usage factor bold in
// the colour of its line.

#include <cmath>
#include <string>

#include "platform/number_format.h"
#include "platform/run_error.h"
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

// A usage factor, bold in the colour of its line; black afterwards.
void Ratio(Canvas& t, const ResultLine& line) {
  t.SetBold(true);
  t.SetForeColor(QbColor(line.colour));
  t.Print(line.ratioText);
  t.SetBold(false);
  t.SetForeColor(QbColor(0));
}

// The text before the ratio, then the value text: in red where the line is a
// check that could not be made (its value text says why).
void LineText(Canvas& t, const std::string& lead, const ResultLine& line) {
  if (!line.failed) {
    t.Print(lead + line.valueText);
    return;
  }
  t.Print(lead);
  t.SetForeColor(QbColor(line.colour));
  t.Print(line.valueText);
  t.SetForeColor(QbColor(0));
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

  // Stress block.
  lineY -= 0.5;
  t.SetCurrentPosition(x0, lineY);
  Heading(t, "STRESS CONTROLL:");
  t.Print(" (max of the four corners and mid of the plate)");
  lineY += 1.3;
  t.SetCurrentPosition(x0, lineY);
  const ResultLine& stress = r.stressLine;
  if (stress.text != " ") {
    LineText(t, stress.text, stress);
    if (ratioColumn > 15) t.SetCurrentPosition(x0 + ratioColumn, lineY);
    Ratio(t, stress);
    t.Print(stress.reference);
  }
  lineY += 2;

  // Buckling block.
  t.SetCurrentPosition(x0, lineY);
  Heading(t, "BUCKLING CONTROL:");
  const PlateCase& c = s.plate;
  const float slenderness = platform::ToSingle(platform::CheckedDiv(c.b, c.t));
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
      t.SetCurrentPosition(x0, lineY);
      if (bucklingFits) {
        LineText(t, buckling.text, buckling);
      } else {
        t.Print(buckling.text);
        lineY += 1;
        t.SetCurrentPosition(x0 + 3, lineY);
        LineText(t, " = ", buckling);
      }
      t.SetCurrentPosition(x0 + ratioColumn, lineY);
      Ratio(t, buckling);
      t.Print(buckling.reference);
    }
  }
  lineY += 2;

  // Lateral block.
  const ResultLine& lateral = r.lateralLine;
  if (!lateral.text.empty()) {
    t.SetCurrentPosition(x0, lineY);
    Heading(t, "LATERAL CONTROL:");
    lineY += 1.3;
    t.SetCurrentPosition(x0, lineY);
    t.Print(r.lateralNote);
    t.SetCurrentPosition(x0, lineY + 1);
    LineText(t, lateral.text, lateral);
    if (ratioColumn > 15) t.SetCurrentPosition(x0 + ratioColumn, lineY + 1);
    Ratio(t, lateral);
    t.Print(lateral.reference);
    lineY += 1;
  }
}

}  // namespace ulmeno
