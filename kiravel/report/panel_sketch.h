#pragma once
// The plan view of the stiffened panel with its loads, beside the input fields
// and on the report. The layout is fixed (not to scale); only the loads change
// the drawing.

#include "kiravel/engine/panel_state.h"
#include "platform/canvas.h"

namespace kiravel {

// Draws the sketch with its origin at (x0, y0) on a target whose y axis points
// up. Neither clears the target nor sets its scale, font or line width; leaves
// solid lines, transparent fill, fill colour white and foreground black.
void DrawPanelSketch(platform::Canvas& target, const PanelCase& c, double x0, double y0);

}  // namespace kiravel
