// The printed check sections of the girder report: the same result lines and
// texts as the result list, laid out on the report's grid. Every line ends by
// the page's rules: a usage factor too wide for its column moves left, a text
// that would still run into it or past the rules is printed smaller.

#include <cmath>
#include <string>

#include "platform/number_format.h"
#include "shell/report_layout.h"
#include "solvane/engine/girder_result_texts.h"
#include "solvane/report/girder_report.h"

namespace solvane {
namespace {

using platform::Canvas;

constexpr platform::Rgb kPureRed = 0xFF0000;

void Heading(Canvas& t, double col, double row, const std::string& text) {
  t.SetCurrentPosition(col, row);
  t.SetUnderline(true);
  t.SetBold(true);
  t.Print(text);
  t.SetUnderline(false);
  t.SetBold(false);
}

// Plain text from the current position on, ending by the rules.
void Rest(Canvas& t, double col, const std::string& text) {
  shell::PrintWithin(t, t.currentX(), t.currentY(), text, shell::ReportRightEdge(t, col));
}

// Where a line's usage factor stands: at column r, or left of it where the
// usage factor and its reference would run past the rules.
double RatioX(Canvas& t, const ResultLine& line, double col, double r) {
  return shell::RatioStart(t, r, shell::ReportRightEdge(t, col), line.ratioText, line.reference);
}

// Bold ratio in the line's colour at column r, then the reference in black.
void RatioAndReference(Canvas& t, double r, const ResultLine& line) {
  shell::PrintRatioAndReference(t, r, t.currentY(), line.ratioText, shell::ResultColourRgb(line.colour),
                                line.reference);
}

// Starts a section: reportFontSize 10, the section at 7 points, the ratio
// column returned.
double StartSection(Canvas& t, GirderState& s, double& row) {
  s.run.reportFontSize = 10;
  t.SetFontSize(s.run.reportFontSize - 3);
  row += 0.2;
  return std::nearbyint(t.scaleWidth() * 0.95) - 15;
}

void ResultRow(Canvas& t, const ResultLine& line, double& row, double col, double r, bool wrap) {
  const double ratioX = RatioX(t, line, col, r);
  // A blank's room before the usage factor.
  const double textEnd = ratioX - t.TextWidth(" ");
  if (wrap && col + t.TextWidth(line.text + line.valueText) > textEnd) {
    shell::PrintWithin(t, col, row, line.text, textEnd);
    row += 1;
    shell::PrintWithin(t, col + 20, row, line.valueText, textEnd);
  } else {
    shell::PrintWithin(t, col, row, line.text + line.valueText, textEnd);
  }
  t.SetCurrentPosition(ratioX, row);
  RatioAndReference(t, ratioX, line);
  row += 1;
}

}  // namespace

void PrintGirderBucklingChecks(Canvas& t, GirderState& s, double& row, int16_t col) {
  const GirderCase& c = s.girder;
  const ResultLines& l = s.lines;
  const double r = StartSection(t, s, row);
  Heading(t, col, row, "GIRDER BUCKLING CONTROL:");
  Rest(t, col, GirderBucklingLegend(c));
  row += 1;
  t.SetCurrentPosition(col, row);
  Rest(t, col, GirderBucklingInfoLine(s));
  row += 1;
  for (const ResultLine* line : {&l.uf1gLine, &l.uf1pLine, &l.uf2gLine, &l.uf2pLine}) {
    if (line->present()) ResultRow(t, *line, row, col, r, true);
  }
  if (l.shearLine.present()) {
    // The ratio column moves right of a text that runs past it, as far as
    // the rules let the usage factor and its reference stand.
    const std::string text = l.shearLine.text + l.shearLine.valueText + GirderShearSuffix(s);
    const double end = col + t.TextWidth(text);
    const double ratioX = RatioX(t, l.shearLine, col, end > r + 2 ? std::nearbyint(end + 2) : r);
    shell::PrintWithin(t, col, row, text, ratioX - t.TextWidth(" "));
    t.SetCurrentPosition(ratioX, row);
    RatioAndReference(t, ratioX, l.shearLine);
  }
  row += 1;
  t.SetCurrentPosition(col, row);
  Rest(t, col, GirderTrippingRow(l));
  row += 2;
  // A failed effective-width calculation is marked like its error text.
  std::string error = s.run.calcError;
  if (error.empty() && s.run.calcFailed) error = "Error in calculation";
  if (!error.empty()) {
    t.SetForeColor(kPureRed);
    t.SetBold(true);
    t.SetCurrentPosition(col, row);
    Rest(t, col, error);
    t.SetForeColor(0);
    t.SetBold(false);
    row += 1;
  }
}

void PrintGirderYieldChecks(Canvas& t, GirderState& s, double& row, int16_t col) {
  const GirderCase& c = s.girder;
  const ResultLines& l = s.lines;
  const double r = StartSection(t, s, row);
  Heading(t, col, row, "GIRDER YIELD CHECK:");
  Rest(t, col, " " + GirderYieldPoints(c) + "Effective width Le = " + GirderYieldWidth(s) + GirderYieldReference(c));
  row += 1;
  ResultRow(t, l.yieldPLine, row, col, r, false);
  ResultRow(t, l.yieldGLine, row, col, r, false);
  if (c.p1 != 0) {
    row += 0.3;
    Heading(t, col, row, GirderModulusHeading(c));
    Rest(t, col, GirderModulusPoints(c));
    row += 1;
    t.SetCurrentPosition(col, row);
    Rest(t, col, "Effective width Le = " + GirderYieldWidth(s) + " mm calculated according to " + GirderModulusRule(c));
    row += 1;
    if (l.modulusPLine.present()) ResultRow(t, l.modulusPLine, row, col, r, false);
    if (l.modulusGLine.present()) ResultRow(t, l.modulusGLine, row, col, r, false);
  }
  row += 0.3;
  if (!l.webAreaLine.present()) return;
  Heading(t, col, row, GirderWebAreaHeading(c));
  row += 1;
  ResultRow(t, l.webAreaLine, row, col, r, false);
  row -= 1;  // the row stays on the web-area line
}

}  // namespace solvane
