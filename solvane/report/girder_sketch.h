#pragma once
// The girder program's sketch of a stiffened plate carried by girders, with
// the loads of the case: not to scale, stretched to the target's user scale.
// One routine draws it in the main window's "Stiffened plate" box and on the
// printed report.

#include "platform/canvas.h"
#include "solvane/engine/girder_state.h"

namespace solvane {

// The shade of the two bays beside the girder under check (the system colour
// of scroll bars): a light grey.
inline constexpr platform::Rgb kSketchBayShade = 0xC8C8C8;

// DrawGirderSketch: the sketch with every point (x, y) at (x0 + x, y0 + y), y
// growing upwards, in the target's user scale; reads sigx1, sigx3, sigy1 and
// p1. Leaves the target with foreground black, fill solid white, draw style
// solid, draw width 1 and the position behind the last text.
void DrawGirderSketch(platform::Canvas& target, const GirderCase& c, double x0, double y0);

// The main window's box pic21: cleared, scaled 0 to 100 across and 0 to 75
// upwards, the sketch drawn from the origin (0, 5).
void DrawGirderSketchBox(platform::Canvas& pic21, const GirderState& s);

}  // namespace solvane
