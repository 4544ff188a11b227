#pragma once
// The girder program's side windows: the shared windows of the shell given
// the girder's texts, sizes and fills, its own explanation windows Infolgt
// and InfoMETHOD, and the buttons and Help menu items that open them.

#include <QString>
#include <vector>

#include "shell/qt/stiffener_side_windows.h"
#include "solvane/engine/girder_state.h"

namespace solvane {

class GirderMainWindow;

// Rows 1 to 27 of "More Results" (a grid of 30 rows).
std::vector<shell::GridRow> GirderDetailedRows(const GirderState& s);
shell::DetailedResultsSettings GirderDetailedResults(const GirderState& s);

// The curves of the last z* scan over the range it covered.
shell::UsageFactorCurves GirderUsageFactorCurves(const GirderState& s);
shell::UsageFactorChartSettings GirderUsageFactorChart(const GirderState& s);

shell::AboutSettings GirderAbout(const GirderState& s);

// The explanation windows of the girder program.
shell::ExplanationSettings GirderInfoUF();
shell::ExplanationSettings GirderInfoSTRESS();
shell::ExplanationSettings Infolgt(const GirderState& s);
shell::ExplanationSettings InfoMETHOD();

// Connects the buttons cmd_uf, glasses2 to glasses6, CmdResult, chart1 and
// the Help menu to their windows.
void ConnectGirderSideWindows(GirderMainWindow& window);

}  // namespace solvane
