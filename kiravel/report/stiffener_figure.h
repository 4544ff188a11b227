#pragma once
// The stiffener figure of the stiffener dialogs (stored picture or drawn to
// scale) and the proportion checks printed under the section properties.

#include <cstdint>

#include "kiravel/engine/panel_state.h"
#include "platform/canvas.h"
#include "section/profile_figure.h"
#include "shell/section_drawing.h"

namespace kiravel {

// The user scale and origin of the stiffener's section drawn to scale.
using shell::FigureFrame;
inline FigureFrame StiffenerFigureFrame(double W, double Hf) { return shell::SectionFigureFrame(W, Hf); }

// Fills the figure box of the current stiffener type's dialog (box: that
// dialog's figure; the caller passes nullptr when it is not loaded): the
// stored picture when figureMode is not 0 or the case has no calculation,
// else the section with its effective plate drawn to scale. A type outside 0
// to 9 does nothing.
void ShowStiffenerProfileFigure(const PanelState& s, section::ProfileFigureBox* box);

// Prints the flange (Eq 9.1) and web (Eq 9.2) proportion checks at column x
// from row on. Mode 0 (a dialog's picture box) sets the scale (0, 0)-(60, 4)
// and clears the target first, puts the verdict 25 columns right of the texts
// and steps 1.5 rows; other modes (the printer) 20 columns and 1 row. row
// ends past the flange line when that line was printed.
void PrintProportionChecks(platform::Canvas& target, double& row, double x, int16_t mode,
                           const ProportionChecks& checks);

}  // namespace kiravel
