/*
 * Passes the current girder's type, its figure name, figure mode, outline and whether the last
 * calculation succeeded to the shared section-figure display.
 */
#include "solvane/report/girder_figure.h"

#include "shell/section_drawing.h"

namespace solvane {

void ShowGirderProfileFigure(const GirderState& s, section::ProfileFigureBox* box) {
  const int16_t type = s.girder.girderType;
  if (box == nullptr) return;
  shell::ShowSectionFigure(*box, type, section::GirderFigureName(type), s.run.figureMode, s.outline,
                           shell::kGirderWidthLabel, !s.run.lastCalculation.failed());
}

}  // namespace solvane
