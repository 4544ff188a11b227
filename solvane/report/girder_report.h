#pragma once
// The girder program's one-page printed report: the character grid, the
// framed header, the input echo, the girder's properties, its section with
// the effective plate flange and its classes, the section figure, the check
// sections of the report kind and the sketch. It never recalculates and
// neither starts nor ends the print job. No Qt here.

#include <cstdint>

#include "platform/canvas.h"
#include "shell/report_time.h"
#include "solvane/engine/girder_state.h"

namespace solvane {

// PrintGirderReport on the printer's canvas, whose printable area is
// paperWidth x paperHeight twips. Sets run.reportFontSize and
// run.reportDrawWidth; changes nothing of the case. Raises what the printing
// raises.
void PrintGirderReport(GirderState& s, platform::Canvas& printer, double paperWidth, double paperHeight,
                       const shell::ReportTime& now);

// The check sections, on the report's grid (one unit a column across, a row
// down) from row, which they advance, at column col. Both set
// run.reportFontSize to 10 and print at 7 points; they print what the result
// lines hold and touch no window.
void PrintGirderBucklingChecks(platform::Canvas& printer, GirderState& s, double& row, int16_t col);
// The notices of the calculation (its conditions, the checks it could not
// make) in red at the head of the check sections, at 7 points, each ending by
// the rule; nothing when there is none.
void PrintGirderCheckNotices(platform::Canvas& printer, GirderState& s, double& row, int16_t col);
void PrintGirderYieldChecks(platform::Canvas& printer, GirderState& s, double& row, int16_t col);

}  // namespace solvane
