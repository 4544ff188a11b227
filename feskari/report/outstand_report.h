#pragma once
// The outstand program's one-page report: the framed header, the material and
// safety-format block, the space of the figure, the geometry and stress list,
// the result panel and the figure, laid out on a character grid calibrated
// from the printer. It never recalculates and neither starts nor ends the
// print job.

#include "feskari/engine/outstand_state.h"
#include "platform/canvas.h"
#include "shell/report_time.h"

namespace feskari {

// PrintOutstandReport on the printer's canvas, its printable area paperWidth
// x paperHeight twips. Raises what the printing raises.
void PrintOutstandReport(OutstandState& s, platform::Canvas& printer, double paperWidth, double paperHeight,
                         const shell::ReportTime& now);

}  // namespace feskari
