#pragma once
// The panel program's side windows: the shared windows of the shell given the
// panel's texts, sizes and fills, and the buttons and Help menu items of the
// main window that open them.

#include <QString>
#include <vector>

#include "kiravel/engine/panel_state.h"
#include "shell/qt/stiffener_side_windows.h"

namespace kiravel {

class kiravel;

// Rows 1 to 47 of "More Results": the values the last calculation left.
std::vector<shell::GridRow> PanelDetailedRows(const PanelState& s);
shell::DetailedResultsSettings PanelDetailedResults(const PanelState& s);

// The curves of the last z* scan over the steps that scan covered.
shell::UsageFactorCurves PanelUsageFactorCurves(const PanelState& s);
shell::UsageFactorChartSettings PanelUsageFactorChart(const PanelState& s);

// The explanation windows of the panel program.
shell::ExplanationSettings InfoUF();
shell::ExplanationSettings infoCONT();
shell::ExplanationSettings InfoSTRESS();
shell::ExplanationSettings InfoKiravel();

// Connects cmd_uf, Command1, Command2, glasses2, glasses5, picfig, Command5,
// chart1 and the Help menu items to their windows.
void ConnectSideWindows(kiravel& window);

}  // namespace kiravel
