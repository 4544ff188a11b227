#pragma once
// The figure of the girder dialogs: the girder type's stored picture, or the
// girder with its effective plate flange Le drawn to scale.

#include "section/profile_figure.h"
#include "solvane/engine/girder_state.h"

namespace solvane {

// ShowGirderProfileFigure: fills box, the figure of the current girder type's
// dialog (nullptr when that dialog is not loaded: nothing happens). figureMode
// not 0, or a case without a calculation, shows the stored picture ("Figure
// not to Scale"), else the section of GirderOutline drawn to scale ("Figure
// to Scale"). A girder type outside 0 to 8 does nothing.
void ShowGirderProfileFigure(const GirderState& s, section::ProfileFigureBox* box);

}  // namespace solvane
