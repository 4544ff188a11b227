#pragma once
// The capacity-curve plots: the stiffened-panel curve (red), the plate curve
// (blue), or both on common axes, on the curve window's picture box or on the
// report page. The plot frame is 200 x 200 user units from (left, top), y down;
// the diagram's origin (Sigx = 0, Sigy = 0) lies at (20, 180).

#include <cstdint>
#include <string>

#include "kiravel/engine/panel_state.h"
#include "platform/canvas.h"

namespace kiravel {

// The start of the note or message for a curve that cannot be drawn, before
// why.
inline constexpr const char* kNoPlateCurve = "No plate capacity curve for this case: ";
inline constexpr const char* kNoStiffenerCurve = "No stiffener capacity curve for this case: ";

// Mode 0 (the window) sets the scale (0, 0)-(200, 200) and clears the target
// first; any other mode (the printer) keeps the caller's scale and drawing.
// Each returns the header text that echoes the case (lines joined by CR LF),
// which the window shows under the plot. The curves must have been computed;
// a point table never filled raises the subscript error after the frame is
// drawn. A curve without a capacity (CapacityCurves) is not drawn: a note in
// its colour says why, inside the grid where it hides no drawn curve. None of
// them changes the state: the combined plot widens copies of the stiffener's
// limits by the plate's, never CapacityCurves itself.
std::string DrawStiffenerCapacityCurve(platform::Canvas& target, const PanelState& s, double left, double top,
                                       int16_t mode);
std::string DrawPlateCapacityCurve(platform::Canvas& target, const PanelState& s, double left, double top,
                                   int16_t mode);
std::string DrawPlateStiffenerCapacityCurves(platform::Canvas& target, const PanelState& s, double left,
                                             double top, int16_t mode);

// The header texts.
std::string StiffenerCurveHeader(const PanelState& s);
std::string PlateCurveHeader(const PanelState& s);

}  // namespace kiravel
