// The report's check sections. A check line prints the line's text and value
// text, the usage factor bold in the line's colour at the ratio column, then
// the reference in black; the four interaction lines wrap their value text to
// a second row when it would run into the usage factor. Every line ends by
// the page's rules: a usage factor too wide for its column moves left, a text
// that would still run into it or past the rules is printed smaller.

#include "kiravel/report/check_sections.h"

#include <cmath>
#include <string>

#include "platform/number_format.h"
#include "shell/report_layout.h"

namespace kiravel {
namespace {

using platform::FormatNumber;

constexpr double kReportFontSize = 10;

// A heading, then its legend in regular type, ending by the page's rules.
void Heading(platform::Canvas& g, double x, double y, const std::string& heading, const std::string& legend = {}) {
  g.SetCurrentPosition(x, y);
  g.SetUnderline(true);
  g.SetBold(true);
  g.Print(heading);
  g.SetUnderline(false);
  g.SetBold(false);
  if (!legend.empty()) shell::PrintWithin(g, g.currentX(), y, legend, shell::ReportRightEdge(g, x));
}

// Where a line's usage factor stands: at the ratio column, or left of it
// where the usage factor and its reference would run past the rules.
double RatioX(platform::Canvas& g, const ResultLine& line, double x, double ratioCol) {
  return shell::RatioStart(g, ratioCol, shell::ReportRightEdge(g, x), line.ratioText, line.reference);
}

// The usage factor bold in the line's colour at ratioX, then the reference in black.
void RatioAndReference(platform::Canvas& g, const ResultLine& line, double ratioX, double y) {
  shell::PrintRatioAndReference(g, ratioX, y, line.ratioText, platform::QbColor(line.colour), line.reference);
}

void CheckLine(platform::Canvas& g, const ResultLine& line, double x, double& y, double ratioCol,
               bool wrap = false) {
  const double ratioX = RatioX(g, line, x, ratioCol);
  // A blank's room before the usage factor.
  const double textEnd = ratioX - g.TextWidth(" ");
  const std::string whole = line.text + line.valueText;
  if (wrap && x + g.TextWidth(whole) > textEnd) {
    shell::PrintWithin(g, x, y, line.text, textEnd);
    y += 1;
    shell::PrintWithin(g, x + 20, y, line.valueText, textEnd);
  } else {
    shell::PrintWithin(g, x, y, whole, textEnd);
  }
  RatioAndReference(g, line, ratioX, y);
  y += 1;
}

// 16-bit rounding, halves to even, 15 columns left of 95 % of the width.
double RatioColumn(platform::Canvas& g) { return std::nearbyint(g.scaleWidth() * 0.95) - 15; }

void StartSection(platform::Canvas& g) { g.SetFontSize(kReportFontSize - 3); }

std::string InfoLine(const PanelState& s) {
  const BucklingResults& b = s.buckling;
  std::string info = "se = " + FormatNumber(s.width.se, "#0.0") + " mm" + "    Sigxsd = " +
                     FormatNumber(b.Sigxsd, "#0.0") + " MPa";
  if (static_cast<double>(b.Sigysd2) == b.Sigysd1) {
    info += "    Sigysd = " + FormatNumber(b.Sigysd1, "#0.0") + " MPa";
  } else {
    info += "    Sigysd(PL1) = " + FormatNumber(b.Sigysd1, "#0.0") + " MPa" + "    Sigysd(PL2) = " +
            FormatNumber(b.Sigysd2, "#0.0") + " MPa";
  }
  info += "    p0 = " + FormatNumber(b.p0, "#0.000") + " MPa" + "    z* = " +
          FormatNumber(static_cast<double>(b.zstar) * 1000, "#0.0") + " mm";
  return info;
}

}  // namespace

void PrintBucklingChecks(platform::Canvas& g, const PanelState& s, double& row, double& x, int16_t /*mode*/) {
  const ResultLines& r = s.lines;
  const PanelCase& c = s.panel;
  const double ratioCol = RatioColumn(g);
  StartSection(g);
  double& y = row;
  y += 0.2;
  if (r.pl1BucklingLine.present()) {
    Heading(g, x, y, "PLATE BUCKLING CHECK (DNV-RP-C201):");
    y += 1;
  }
  for (const ResultLine* line : {&r.pl1BucklingLine, &r.pl2BucklingLine}) {
    if (line->present()) CheckLine(g, *line, x, y, ratioCol);
  }
  y += 0.3;
  Heading(g, x, y, "STIFFENER BUCKLING CHECK (DNV-RP-C201):",
          c.supportCondition == Continuous ? " (1 = Support, 2 = field; s = stiffener, p = plate)"
                                           : " (2 = field; s = stiffener, p = plate)");
  y += 1.1;
  shell::PrintWithin(g, x, y, InfoLine(s), shell::ReportRightEdge(g, x));
  y += 1.1;
  for (const ResultLine* line : {&r.uf1sLine, &r.uf1pLine, &r.uf2sLine, &r.uf2pLine}) {
    if (line->present()) CheckLine(g, *line, x, y, ratioCol, true);
  }
  if (r.shearLine.present()) {
    const double ratioX = RatioX(g, r.shearLine, x, ratioCol);
    std::string text = r.shearLine.text + r.shearLine.valueText;
    if (c.considerShear != 0) text += "     " + r.shearNote;
    shell::PrintWithin(g, x, y + 0.2, text, ratioX - g.TextWidth(" "));
    RatioAndReference(g, r.shearLine, ratioX, y + 0.2);
    y += 1;
  }
  if (c.p1 != 0 && s.run.inclDeformation == 1) {
    y += 0.3;
    Heading(g, x, y, "STIFFENER DEFORMATION CHECK:",
            " (Based on same effective width for plate as for Stiffener buckling check) ");
    y += 1.1;
    if (r.deformationLine.present()) {
      const ResultLine& line = r.deformationLine;
      // No ratio column: the usage factor follows the value text directly,
      // the whole ending by the rules.
      const double ratioX = RatioX(g, line, x, x + g.TextWidth(line.text + line.valueText));
      shell::PrintWithin(g, x, y, line.text + line.valueText, ratioX);
      RatioAndReference(g, line, ratioX, y);
      y += 1;
    }
  }
  if (!s.run.calcError.empty()) {
    g.SetBold(true);
    g.SetForeColor(0xFF0000);
    shell::PrintWithin(g, x, y, s.run.calcError, shell::ReportRightEdge(g, x));
    g.SetForeColor(platform::QbColor(0));
    g.SetBold(false);
    y += 1;
  }
}

void PrintScantlingChecks(platform::Canvas& g, const PanelState& s, double& row, double& x, int16_t /*mode*/) {
  const ResultLines& r = s.lines;
  const PanelCase& c = s.panel;
  const bool pressure = c.p1 != 0;
  const bool continuous = c.supportCondition == Continuous;
  const double ratioCol = RatioColumn(g);
  StartSection(g);
  double& y = row;
  y += 0.2;
  Heading(g, x, y, pressure ? "PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:" : "PLATE YIELD CHECK (Points A-D):");
  y += 1;
  for (const ResultLine* line : {&r.plateYieldLine, &r.plateLateralLine}) {
    if (line->present()) CheckLine(g, *line, x, y, ratioCol);
  }
  y += 0.2;
  if (r.plateThicknessLine.present()) {
    const bool lrfd = c.safetyFormat == Lrfd;
    // Kept as the program has always printed it: the WSD heading without
    // pressure cites the LRFD standard.
    const char* heading = lrfd ? (pressure ? "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):"
                                           : "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 200):")
                               : (pressure ? "PLATE THICKNESS CHECK (DNV-OS-C201, sec 6, B 300):"
                                           : "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, B 200):");
    Heading(g, x, y, heading, r.thicknessNote);
    y += 1;
    CheckLine(g, r.plateThicknessLine, x, y, ratioCol);
  }
  const std::string se = "Effective width se = " + FormatNumber(s.yield.leYield, "#0.0");
  y += 0.2;
  Heading(g, x, y, "STIFFENER YIELD CHECK:",
          std::string(continuous ? " (check at points 1-3, plate(p) and stiffener(s)). "
                                 : " (check at point 2, plate(p) and stiffener(s)). ") +
              se);
  y += 1;
  CheckLine(g, r.yieldPLine, x, y, ratioCol);
  CheckLine(g, r.yieldSLine, x, y, ratioCol);
  if (pressure) {
    y += 0.3;
    Heading(g, x, y,
            c.safetyFormat == Lrfd ? "STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"
                                   : "STIFFENER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, B 400):",
            std::string(continuous ? " (check at points 1-3, plate(p) and stiffener(s))  "
                                   : " (check at point 2, plate(p) and stiffener(s))  ") +
                se + " mm");
    y += 1;
    if (r.modulusPLine.present()) CheckLine(g, r.modulusPLine, x, y, ratioCol);
    if (r.modulusSLine.present()) {
      double last = y;
      CheckLine(g, r.modulusSLine, x, last, ratioCol);
    }
  }
}

void PrintStiffnessCheck(platform::Canvas& g, const PanelState& s, double& row, double& x) {
  const PanelCase& c = s.panel;
  const double ratioX = g.scaleWidth() * 0.95 - 15;
  if (c.supportCondition != Sniped || c.stiffnessControl != 1) return;
  double& y = row;
  y += 1.3;
  Heading(g, x, y, "STIFFENER STIFFNESS:",
          c.webStiffenerDirection == Transverse ? " (Transverse web stiffener) " : " (Longitudinal web stiffener) ");
  y += 1.1;
  const ResultLine& line = s.lines.stiffnessLine;
  if (line.present()) {
    const double at = RatioX(g, line, x, ratioX);
    shell::PrintWithin(g, x, y, line.text + line.valueText, at - g.TextWidth(" "));
    RatioAndReference(g, line, at, y);
  }
}

}  // namespace kiravel
