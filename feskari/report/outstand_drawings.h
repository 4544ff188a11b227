#pragma once
// The result panel and the figure of the outstand program, drawn on the
// drawing canvas: the main window's picture boxes and the printed report
// share them.

#include "feskari/engine/outstand_state.h"
#include "platform/canvas.h"

namespace feskari {

// The heading "Buckling Control:" at (leftX, lineY) and the usage-factor line
// 1.3 below it; a line wider than the wrap width (0.95 of the scale width on
// screen, 90 on the printer) goes on with its numbers one unit lower. lineY
// ends 2 below the last line. Sets printFontSize to 10 and bucklingCheck to 1;
// the caller hides the check box on screen.
void PrintOutstandResults(OutstandState& s, platform::Canvas& target, double& lineY, double leftX, bool toPrinter);

// The plate with its supported edges, the width dimension, the axis cross,
// the stress diagram from SigxA to SigxB and, for a reduced plate, the
// effective widths. The canvas's y grows upwards with equal units in x and y.
// Sets `a` to 2 s and printFontSize to 9; rho >= 1 sets stressCase to 5.
// s = 0 maps no width: DivisionByZero before anything is drawn.
void DrawOutstandFigure(OutstandState& s, platform::Canvas& target, double originX, double originY);

}  // namespace feskari
