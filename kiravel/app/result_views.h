#pragma once
// The main window's result list in its three views: buckling, scantling
// (yield) and combined. Each fill empties the list and builds it anew from the
// result lines of the latest calculation.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kiravel/engine/panel_state.h"
#include "shell/qt/result_list.h"

class QString;
class QTreeWidget;

namespace kiravel {

// The z* controls of the main window: check box "z_chbox" and button "chart1".
using shell::ZstarControls;

// What a fill does to the window besides the list.
class ResultListHost {
 public:
  virtual ~ResultListHost() = default;
  virtual QTreeWidget* resultList() = 0;
  // Brings the z* controls into line with the case (without running their
  // click handling: the case already holds the value).
  virtual void SyncZstarControls(const ZstarControls& controls) = 0;
  // The calculation's warning text, in an exclamation box.
  virtual void ShowCalcWarning(const std::string& text) = 0;
  // Redraws the usage-factor diagram when its window is visible.
  virtual void RedrawUsageFactorChart() = 0;
};

void ListBucklingResults(const PanelState& s, ResultListHost& host);
void ListScantlingResults(const PanelState& s, ResultListHost& host);
void ListAllResults(const PanelState& s, ResultListHost& host);

using shell::ListCalculationFailure;

// ---------------------------------------------------------------------------
// The rows of a view, built without any widget; the fills above render them.

using shell::ResultRow;
using shell::ResultRowKind;

enum class ResultListAction : int16_t { SyncZstarControls, ShowCalcWarning, RedrawUsageFactorChart };

// An action of a fill and the number of rows the list holds when it runs.
struct ResultListStep {
  ResultListAction action = ResultListAction::SyncZstarControls;
  std::size_t rowsBefore = 0;
};

struct ResultListFill {
  std::vector<ResultRow> rows;
  std::vector<ResultListStep> actions;  // in the order they run
  ZstarControls zstar;                  // the state SyncZstarControls brings about
  std::string warning;                  // the text ShowCalcWarning shows
};

ResultListFill BucklingResultRows(const PanelState& s);
ResultListFill ScantlingResultRows(const PanelState& s);
ResultListFill AllResultRows(const PanelState& s);

using shell::ResultColourRgb;

}  // namespace kiravel
