#pragma once
// The result sections of the printed report: the buckling section, the
// scantling section and the web-stiffener stiffness line, each printed from
// the result lines of the last calculation. Positions in the report's grid:
// x the left column, row the row of the next line (advanced past the section).

#include <cstdint>

#include "kiravel/engine/panel_state.h"
#include "platform/canvas.h"

namespace kiravel {

// The notices of the calculation (its conditions and the checks it could not
// make) in red at the head of the result sections, in 7-point text, ending by
// the rule; nothing when there is none.
void PrintCheckNotices(platform::Canvas& target, const PanelState& s, double& row, double& x);
// Both print in 7-point text (the report's 10-point size less 3).
void PrintBucklingChecks(platform::Canvas& target, const PanelState& s, double& row, double& x, int16_t mode);
void PrintScantlingChecks(platform::Canvas& target, const PanelState& s, double& row, double& x, int16_t mode);
// In the font the sections before it left.
void PrintStiffnessCheck(platform::Canvas& target, const PanelState& s, double& row, double& x);

}  // namespace kiravel
