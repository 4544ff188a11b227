/*
 * Fills a stiffener dialog's figure box through the shared section drawing, and prints the flange
 * and web proportion checks, each as its text, a bold coloured OK or NOK verdict at a fixed column
 * and the equation reference.
 */
#include "kiravel/report/stiffener_figure.h"

#include <string>

#include "shell/section_drawing.h"

namespace kiravel {
namespace {

// Verdict, bold, in dark red or dark green, then the reference in black.
void PrintCheckLine(platform::Canvas& g, double row, double x, double verdictColumn, const std::string& text,
                    bool exceeded, const char* reference) {
  g.SetCurrentPosition(x, row);
  g.SetBold(false);
  g.Print(text);
  g.SetCurrentPosition(x + verdictColumn, row);
  // A value equal to its limit counts as OK; only a strictly greater value gives NOK.
  g.SetForeColor(platform::QbColor(exceeded ? 4 : 2));
  g.SetBold(true);
  g.Print(exceeded ? " NOK" : " OK");
  g.SetBold(false);
  g.SetForeColor(platform::QbColor(0));
  g.Print(reference);
}

}  // namespace

void ShowStiffenerProfileFigure(const PanelState& s, section::ProfileFigureBox* box) {
  if (box == nullptr) return;
  const int16_t type = s.panel.stiffenerType;
  // The last argument is true only when the last calculation did not fail.
  shell::ShowSectionFigure(*box, type, section::StiffenerFigureName(type), s.run.figureMode, s.outline,
                           shell::kPanelWidthLabel, !s.run.lastCalculation.failed());
}

void PrintProportionChecks(platform::Canvas& target, double& row, double x, int16_t mode,
                           const ProportionChecks& checks) {
  if (mode == 0) {
    target.SetScale(0, 0, 60, 4);
    target.Clear();
  }
  const double verdictColumn = mode == 0 ? 25 : 20;
  // A text of a single blank marks a check that is skipped.
  if (checks.flangeCheckText != " ") {
    PrintCheckLine(target, row, x, verdictColumn, checks.flangeCheckText,
                   checks.flangeCheckValue > checks.flangeCheckLimit, " (Eq 9.1)");
    row += mode == 0 ? 1.5 : 1;
  }
  // The web line leaves row unchanged, so the caller's next line must step row past it.
  if (checks.webCheckText != " ") {
    PrintCheckLine(target, row, x, verdictColumn, checks.webCheckText, checks.webCheckValue > checks.webCheckLimit,
                   " (Eq 9.2)");
  }
}

}  // namespace kiravel
