#pragma once
// The plate program's one-page report: the framed header, the material and
// safety-format block, the figure's space, the geometry and stress lists, the
// result panel and the figure, laid out on a character grid calibrated from
// the printer. It never recalculates and neither starts nor ends the print job.

#include <string>

#include "platform/canvas.h"
#include "shell/report_time.h"
#include "ulmeno/engine/plate_state.h"

namespace ulmeno {

using shell::ReportTime;

// PrintPlateReport on the printer's canvas, its printable area paperWidth x
// paperHeight twips. Raises what the printing raises.
void PrintPlateReport(PlateState& s, platform::Canvas& printer, double paperWidth, double paperHeight,
                      const ReportTime& now);

}  // namespace ulmeno
