#include "solvane/report/girder_figure.h"

#include "shell/section_drawing.h"

namespace solvane {

void ShowGirderProfileFigure(const GirderState& s, section::ProfileFigureBox* box) {
  const int16_t type = s.girder.girderType;
  if (box == nullptr || type < 0 || type > section::Trapez) return;
  shell::ShowSectionFigure(*box, type, s.run.figureMode, s.outline, shell::kGirderWidthLabel);
}

}  // namespace solvane
