#include "feskari/report/outstand_drawings.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/dimension_labels.h"
#include "shell/report_layout.h"

namespace feskari {
namespace {

using platform::Canvas;
using platform::FormatNumber;
using platform::Rgb;

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kLightGrey = 0xC0C0C0;

void PrintAt(Canvas& target, double x, double y, const std::string& text) {
  target.SetCurrentPosition(x, y);
  target.Print(text);
}

// 25 parallel strokes across the arrow's direction (dx, dy), the tip first:
// stroke i lies i (4/3) / 25 behind the tip and reaches i (4/9) / spread to
// each side.
void Arrowhead(Canvas& target, double tipX, double tipY, double dx, double dy, double spread) {
  for (int i = 1; i <= 25; ++i) {
    const double back = i * (4.0 / 3.0) / 25;
    const double side = i * (4.0 / 9.0) / spread;
    const double x = tipX - dx * back;
    const double y = tipY - dy * back;
    target.Line(x - dy * side, y - dx * side, x + dy * side, y + dx * side);
  }
}

// The arrowhead of a stress at an edge of the diagram: into the plate (+x)
// for compression, out of it for tension, none for zero.
void StressArrow(Canvas& target, double x0, double y, float stress) {
  if (stress < 0) Arrowhead(target, x0, y, 1, 0, 20);
  if (stress > 0) Arrowhead(target, x0, y, -1, 0, 20);
}

// A value beside the diagram, kept inside the figure (FigureValue).
std::string Value(Canvas& target, double value) { return shell::FigureValue(target, FormatNumber(value, "##0.0")); }

std::string WidthLabel(Canvas& target, double value) { return Value(target, value) + "*)"; }

}  // namespace

void PrintOutstandResults(OutstandState& s, Canvas& target, double& lineY, double leftX, bool toPrinter) {
  const ResultLine& line = s.results.ufLine;
  const int wrapWidth = toPrinter ? 90 : static_cast<int>(std::nearbyint(0.95 * target.scaleWidth()));
  s.run.printFontSize = 10;
  target.SetFontSize(10);

  const std::string head = line.text + line.valueText;
  const std::string whole = head + line.ratioText + line.reference;
  const bool oneLine = target.TextWidth(whole) < wrapWidth;
  const int ratioIndent =
      static_cast<int>(std::nearbyint(target.TextWidth(oneLine ? head : line.text))) + 1;

  target.SetBold(true);
  target.SetUnderline(true);
  PrintAt(target, leftX, lineY, "Buckling Control:");
  target.SetUnderline(false);
  target.SetBold(false);
  s.run.bucklingCheck = 1;

  lineY += 1.3;
  target.SetCurrentPosition(leftX, lineY);
  if (!line.text.empty()) {
    // The usage factor and reference end by the right edge; the text before
    // them is printed smaller where it would run into them.
    const double rightEdge = shell::ReportRightEdge(target, leftX);
    const double textX = oneLine ? leftX : leftX + 3;
    // A check that could not be made: its text and why, in its red; the
    // cause goes on alone where the line is parted.
    if (line.failed) target.SetForeColor(platform::QbColor(line.colour));
    if (!oneLine) {
      shell::PrintWithin(target, leftX, lineY, line.text, rightEdge);
      lineY += 1;
    }
    const std::string text = oneLine ? head : line.failed ? line.valueText : " = " + line.valueText;
    const double ratioX = line.failed && !oneLine ? textX + target.TextWidth(text) + 1 : leftX + ratioIndent;
    shell::PrintCheckLine(target, textX, lineY, text, ratioX, rightEdge, line.ratioText,
                          platform::QbColor(line.colour), line.reference);
    target.SetCurrentPosition(leftX, lineY);
  }
  lineY += 2;
}

void DrawOutstandFigure(OutstandState& s, Canvas& target, double originX, double originY) {
  OutstandCase& c = s.plate;
  OutstandResults& r = s.results;
  const double width = c.b;
  const double perMm = platform::CheckedDiv(20.0, width);

  const double xc = originX + 50, yc = originY + 37;
  const double xL = xc - 20, xR = xc + 20;
  const double yT = yc + 10, yB = yc - 10;
  const double x0 = originX + 13;
  const auto yAt = [&](double d) { return yT - perMm * d; };

  c.a = platform::ToSingle(2 * width);
  s.run.printFontSize = 9;
  target.SetFontName("arial");
  target.SetFontSize(9);

  // The plate, its supported edges A-side, both ends, and the free edge B in grey.
  target.SetForeColor(kLightGrey);
  target.SetFillColor(kLightGrey);
  target.SetFillStyle(platform::FillStyle::Solid);
  target.Box(xL, yB, xL + 40, yB + 20);
  target.SetFillStyle(platform::FillStyle::Transparent);
  target.SetDrawWidth(2);
  target.SetForeColor(kBlack);
  target.Line(xL, yB, xL, yT);
  target.Line(xL, yT, xR, yT);
  target.Line(xR, yT, xR, yB);
  target.SetDrawWidth(1);
  target.SetDrawStyle(platform::DrawStyle::Dash);
  target.Box(xL + 1, yB, xL + 39, yB + 19);
  target.SetDrawStyle(platform::DrawStyle::Solid);

  // Width dimension and axis cross.
  target.Line(xR + 4, yB, xR + 8, yB);
  target.Line(xR + 4, yT, xR + 8, yT);
  target.Line(xR + 6, yB, xR + 6, yT);
  PrintAt(target, xR + 3, yc + 2, "s");
  target.Line(xR + 12, yc, xR + 18, yc);
  target.Line(xR + 12, yc, xR + 12, yc + 7);
  Arrowhead(target, xR + 18, yc, 1, 0, 20);
  PrintAt(target, xR + 18, yc + 3, "x");
  Arrowhead(target, xR + 12, yc + 7, 0, 1, 25);
  PrintAt(target, xR + 13, yc + 9, "y");

  // Stress diagram: the larger magnitude 6 long, tension to the right.
  const double sigA = c.sigx1, sigB = c.sigx2;
  double xA = x0, xB = x0;
  if (std::fabs(sigA) > std::fabs(sigB)) {
    xA = x0 + 6 * (sigA > 0 ? 1 : -1);
    xB = x0 + 6 * sigB / std::fabs(sigA);
  } else if (sigB != 0) {
    xA = x0 + 6 * sigA / std::fabs(sigB);
    xB = x0 + 6 * (sigB > 0 ? 1 : -1);
  }
  target.SetForeColor(kRed);
  target.Line(x0, yT, x0, yB);
  target.Line(xA, yT, xB, yB);
  for (int i = 0; i <= 20; ++i) {
    const double y = yT - i * (yT - yB) / 20;
    target.Line(xA - i * (xA - xB) / 20, y, x0, y);
  }
  StressArrow(target, x0, yT, c.sigx1);

  target.SetForeColor(kBlack);
  PrintAt(target, originX, yc + 2, "Sigx");
  const std::string textA = Value(target, c.sigx1);
  const std::string textB = Value(target, c.sigx2);
  PrintAt(target, (xA + x0) / 2 - target.TextWidth(textA) / 2, yT + 5, textA);
  PrintAt(target, (xB + x0) / 2 - target.TextWidth(textB) / 2, yB - 2, textB);

  // A check that could not be made has no effective widths to show.
  const bool widths = !r.ufLine.failed;
  if (r.rho >= 1) {
    r.stressCase = 5;
  } else if (widths && r.stressCase >= 1 && r.stressCase <= 4) {
    PrintAt(target, originX + 6, yB - 7, "*) Effective width");
  }

  target.SetForeColor(kRed);
  StressArrow(target, x0, yB, c.sigx2);
  target.SetForeColor(kBlack);

  // Effective widths: each label centred on its segment, on a white box
  // that blanks the dimension line behind it. The text height counts in the
  // direction of the scale's y (negative where y grows upwards), so that the
  // label's top lies half a line above the middle.
  const double textHeight = target.YGrowsDown() ? target.TextHeight("A") : -target.TextHeight("A");
  // A label's line clears the corner letters "A" and "B" (ClearOfCornerLetters).
  const auto middle = [&](double upper, double lower) {
    return shell::ClearOfCornerLetters((upper + lower) / 2, yT, yB, textHeight);
  };
  const auto label = [&](double lineX, double labelX, double upper, double lower, double value) {
    const std::optional<double> centre = middle(upper, lower);
    if (!centre) return;
    const double y = *centre - textHeight / 2;
    target.SetForeColor(kWhite);
    target.Box(lineX, y, lineX + 5, y + textHeight);
    target.SetForeColor(kBlack);
    PrintAt(target, labelX, y, WidthLabel(target, value));
  };
  // Two labels on one line: the second is left out where it would overlap the
  // first (a narrow plate, or a stretch next to nothing).
  const auto twoLabels = [&](double lineX, double labelX, double upper1, double lower1, double value1,
                             double upper2, double lower2, double value2) {
    const std::vector<bool> kept = shell::LabelsThatFit(
        {middle(upper1, lower1).value_or(yT), middle(upper2, lower2).value_or(yT)}, textHeight);
    label(lineX, labelX, upper1, lower1, value1);
    if (kept[1]) label(lineX, labelX, upper2, lower2, value2);
  };
  const auto extensions = [&](double fromX, std::initializer_list<double> ys) {
    for (const double y : ys) target.Line(fromX, y, xL - 4, y);
  };
  const double s0 = width;
  switch (widths ? r.stressCase : 5) {
    case 1:
    case 3: {
      const double yFrom = yAt(r.ineffFrom);
      extensions(x0 + 8, {yT, yFrom});
      target.Line(x0 + 10, yT, x0 + 10, yFrom);
      label(x0 + 10, x0 + 7, yT, yFrom, r.ineffFrom);
      break;
    }
    case 2: {
      const double yTension = yAt(s0 - r.bc);
      const double yFrom = yAt(r.ineffFrom);
      extensions(x0 + 6, {yTension, yT, yFrom});
      target.Line(x0 + 8, yT, x0 + 8, yFrom);
      twoLabels(x0 + 8, x0 + 5, yTension, yFrom, r.beff, yT, yTension, s0 - r.bc);
      break;
    }
    case 4: {
      const double yFrom = yAt(r.ineffFrom);
      const double yTo = yAt(r.ineffTo);
      extensions(x0 + 6, {yT, yB, yFrom, yTo});
      target.Line(x0 + 8, yT, x0 + 8, yFrom);
      target.Line(x0 + 8, yTo, x0 + 8, yB);
      twoLabels(x0 + 8, x0 + 5, yT, yFrom, r.beff, yTo, yB, s0 - r.ineffTo);
      break;
    }
    default:
      break;
  }

  target.SetFillStyle(platform::FillStyle::Solid);
  target.SetFillColor(kBlack);
  target.Circle(xL, yT, 0.5);
  target.Circle(xL, yB, 0.5);
  PrintAt(target, xL - 2, yT + 3, "A");
  PrintAt(target, xL - 2, yB - 1, "B");
}

}  // namespace feskari
