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
  g.SetForeColor(platform::QbColor(exceeded ? 4 : 2));
  g.SetBold(true);
  g.Print(exceeded ? " NOK" : " OK");
  g.SetBold(false);
  g.SetForeColor(platform::QbColor(0));
  g.Print(reference);
}

bool DrawnByPolygon(int16_t type) {
  return type == section::LTable || type == section::BulbFlat || type == section::Trapez;
}

}  // namespace

FigureFrame StiffenerFigureFrame(double W, double Hf) {
  // The plate strip centred across the box, its outer face 0.4 Hf above the
  // box's middle, so that the width dimension finds room above it.
  if (W > Hf) return {1.8 * W, 0.4 * W, 0.9 * W - 0.4 * Hf};
  return {1.8 * Hf, 0.9 * Hf - 0.5 * W, 0.5 * Hf};
}

void ShowStiffenerProfileFigure(const PanelState& s, section::ProfileFigureBox* box) {
  const int16_t type = s.panel.stiffenerType;
  if (box == nullptr || type < 0 || type > 9) return;
  box->ClearFigure();
  if (s.run.figureMode != ToScale) {
    box->SetFigureCaption("Figure not to Scale");
    box->ShowStoredPicture(section::StiffenerFigureName(type));
    return;
  }
  box->SetFigureCaption("Figure to Scale");
  const FigureFrame f = StiffenerFigureFrame(s.outline.figWidth, s.outline.figHeight);
  platform::Canvas& g = box->FigureCanvas();
  g.SetScale(0, 0, f.size, f.size);
  if (DrawnByPolygon(type)) {
    shell::DrawPolygonSection(g, s.outline, f.originX, f.originY, shell::kPanelWidthLabel);
  } else {
    shell::DrawBoxSection(g, s.outline, f.originX, f.originY, shell::kPanelWidthLabel);
  }
}

void PrintProportionChecks(platform::Canvas& target, double& row, double x, int16_t mode,
                           const ProportionChecks& checks) {
  if (mode == 0) {
    target.SetScale(0, 0, 60, 4);
    target.Clear();
  }
  const double verdictColumn = mode == 0 ? 25 : 20;
  if (checks.flangeCheckText != " ") {
    PrintCheckLine(target, row, x, verdictColumn, checks.flangeCheckText,
                   checks.flangeCheckValue > checks.flangeCheckLimit, " (Eq 9.1)");
    row += mode == 0 ? 1.5 : 1;
  }
  if (checks.webCheckText != " ") {
    PrintCheckLine(target, row, x, verdictColumn, checks.webCheckText, checks.webCheckValue > checks.webCheckLimit,
                   " (Eq 9.2)");
  }
}

}  // namespace kiravel
