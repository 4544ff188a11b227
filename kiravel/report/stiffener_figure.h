#pragma once
// The stiffener figure of the stiffener dialogs (stored picture or drawn to
// scale) and the proportion checks printed under the section properties.

#include <cstdint>

#include "kiravel/engine/panel_state.h"
#include "platform/canvas.h"
#include "section/profile_figure.h"

namespace kiravel {

// The user scale (0, 0)-(size, size) and the origin of a section drawn to
// scale in a square figure box, from the plate width W and the height Hf.
struct FigureFrame {
  double size = 0;
  double originX = 0, originY = 0;
};
FigureFrame StiffenerFigureFrame(double W, double Hf);

// Fills the figure box of the current stiffener type's dialog (box: that
// dialog's figure; the caller passes nullptr when it is not loaded): the
// stored picture when figureMode is not 0, else the section with its
// effective plate drawn to scale. A type outside 0 to 9 does nothing.
void ShowStiffenerProfileFigure(const PanelState& s, section::ProfileFigureBox* box);

// Prints the flange (Eq 9.1) and web (Eq 9.2) proportion checks at column x
// from row on. Mode 0 (a dialog's picture box) sets the scale (0, 0)-(60, 4)
// and clears the target first, puts the verdict 25 columns right of the texts
// and steps 1.5 rows; other modes (the printer) 20 columns and 1 row. row
// ends past the flange line when that line was printed.
void PrintProportionChecks(platform::Canvas& target, double& row, double x, int16_t mode,
                           const ProportionChecks& checks);

}  // namespace kiravel
