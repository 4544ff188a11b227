// The printed check sections of the girder report: the same result lines and
// texts as the result list, laid out on the report's grid.

#include <cmath>
#include <string>

#include "platform/number_format.h"
#include "shell/calculation_outcome.h"
#include "shell/report_layout.h"
#include "solvane/engine/girder_result_texts.h"
#include "solvane/report/girder_report.h"

namespace solvane {
namespace {

using platform::Canvas;

void Heading(Canvas& t, double col, double row, const std::string& text) {
  t.SetCurrentPosition(col, row);
  t.SetUnderline(true);
  t.SetBold(true);
  t.Print(text);
  t.SetUnderline(false);
  t.SetBold(false);
}

// Bold ratio in the line's colour at column r, then the reference in black.
void RatioAndReference(Canvas& t, double r, const ResultLine& line) {
  t.SetCurrentPosition(r, t.currentY());
  t.SetBold(true);
  t.SetForeColor(shell::ResultColourRgb(line.colour));
  t.Print(line.ratioText);
  t.SetForeColor(0);
  t.SetBold(false);
  t.Print(line.reference);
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
  t.SetCurrentPosition(col, row);
  if (line.failed) {
    shell::PrintFailedCheckText(t, line, col, row, r);
  } else if (wrap && col + t.TextWidth(line.text + line.valueText) > r) {
    t.Print(line.text);
    row += 1;
    t.SetCurrentPosition(col + 20, row);
    t.Print(line.valueText);
  } else {
    t.Print(line.text + line.valueText);
  }
  RatioAndReference(t, r, line);
  row += 1;
}

}  // namespace

void PrintGirderBucklingChecks(Canvas& t, GirderState& s, double& row, int16_t col) {
  const GirderCase& c = s.girder;
  const ResultLines& l = s.lines;
  const double r = StartSection(t, s, row);
  Heading(t, col, row, "GIRDER BUCKLING CONTROL:");
  t.Print(GirderBucklingLegend(c));
  row += 1;
  t.SetCurrentPosition(col, row);
  t.Print(GirderBucklingInfoLine(s));
  row += 1;
  for (const ResultLine* line : {&l.uf1gLine, &l.uf1pLine, &l.uf2gLine, &l.uf2pLine}) {
    if (line->present()) ResultRow(t, *line, row, col, r, true);
  }
  if (l.shearLine.failed) {
    ResultRow(t, l.shearLine, row, col, r, false);
    row -= 1;
  } else if (l.shearLine.present()) {
    t.SetCurrentPosition(col, row);
    t.Print(l.shearLine.text + l.shearLine.valueText + GirderShearSuffix(s));
    const double ratioCol = t.currentX() > r + 2 ? std::nearbyint(t.currentX() + 2) : r;
    RatioAndReference(t, ratioCol, l.shearLine);
  }
  row += 1;
  t.SetCurrentPosition(col, row);
  t.Print(GirderTrippingRow(l));
  row += 2;
}

void PrintGirderCheckNotices(Canvas& t, GirderState& s, double& row, int16_t col) {
  if (s.run.lastCalculation.Notices().empty()) return;
  StartSection(t, s, row);
  row = shell::PrintCalculationNotices(t, col, row, s.run.lastCalculation, t.scaleWidth() - 0.5 * col);
}

void PrintGirderYieldChecks(Canvas& t, GirderState& s, double& row, int16_t col) {
  const GirderCase& c = s.girder;
  const ResultLines& l = s.lines;
  const double r = StartSection(t, s, row);
  Heading(t, col, row, "GIRDER YIELD CHECK:");
  t.Print(" " + GirderYieldPoints(c) + "Effective width Le = " + GirderYieldWidth(s) + GirderYieldReference(c));
  row += 1;
  ResultRow(t, l.yieldPLine, row, col, r, false);
  ResultRow(t, l.yieldGLine, row, col, r, false);
  if (c.p1 != 0) {
    row += 0.3;
    Heading(t, col, row, GirderModulusHeading(c));
    t.Print(GirderModulusPoints(c));
    row += 1;
    t.SetCurrentPosition(col, row);
    t.Print("Effective width Le = " + GirderYieldWidth(s) + " mm calculated according to " + GirderModulusRule(c));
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
