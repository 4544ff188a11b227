#pragma once
// The result panel and the plate figure of the plate program, drawn through
// the canvas on the screen's picture boxes and on the printer alike.

#include <functional>

#include "platform/canvas.h"
#include "ulmeno/engine/plate_state.h"

namespace ulmeno {

// The check box "Perform buckling check:" of the screen's result panel:
// shown with its top-left corner at (x, y) in the panel's units and ticked as
// bucklingCheck says, or hidden.
struct BucklingBoxPlace {
  std::function<void(double x, double y, bool ticked)> show;
  std::function<void()> hide;
};

// PrintPlateResults: the stress, buckling and lateral blocks of the last
// check from lineY down at leftX; lineY ends below the printed block. On the
// screen (box given) the width limit comes from the target's scale and the
// check box is placed; on the printer (no box) neither. An exempt plate's
// buckling line is listed only while bucklingCheck is 1; a plate not exempt
// sets it to 1.
void PrintPlateResults(PlateState& s, platform::Canvas& target, double& lineY, double leftX,
                       const BucklingBoxPlace* box);

// DrawPlateFigure: the plate with its dimensions, shear arrows, stress
// diagrams, effective widths and corners, its centre at (originX + 50,
// originY + 37) in the target's units (y upward).
void DrawPlateFigure(PlateState& s, platform::Canvas& target, double originX, double originY);

}  // namespace ulmeno
