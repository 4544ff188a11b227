#pragma once
// The girder main window's result list in its three views: buckling, yield
// and buckling + yield. The rows are built from the result lines of the latest
// calculation without any widget; the window renders them.

#include <string>
#include <vector>

#include "shell/qt/result_list.h"
#include "solvane/engine/girder_state.h"

namespace solvane {

// What a view does to the window besides the list.
struct GirderResultView {
  std::vector<shell::ResultRow> rows;
  double ratioWidth = 0.10;  // fraction of the list's width for "Interaction Ratio"
  bool showsError = false;   // the buckling and combined views show calcError
};

GirderResultView GirderBucklingRows(const GirderState& s);
GirderResultView GirderYieldRows(const GirderState& s);
GirderResultView GirderSummaryRows(const GirderState& s);
// The view of the check mode (0 buckling, 1 yield, else combined).
GirderResultView GirderResultRows(const GirderState& s, int16_t checkMode);

// The governing interaction line of the combined view: with "Only point 2:"
// the larger point-2 line (plate side on a tie), else the largest of UF1g,
// UF1p, UF2g, UF2p; of tied largest factors the first in that order.
const ResultLine& GoverningGirderLine(const GirderState& s);

}  // namespace solvane
