#pragma once
// The result list of a check program's main window: three columns "Control",
// "Interaction Ratio" and "Reference ", heading rows in bold, check rows with
// the ratio in bold in its result colour. Each program builds its own rows;
// this renders them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/result_text.h"

class QCheckBox;
class QTreeWidget;
class QWidget;

namespace shell {

class CalculationOutcome;

enum class ResultRowKind : int16_t {
  Heading,  // bold text in the first column
  Check,    // a result line: text and value text, ratio (bold, coloured), reference
  Note,     // regular text in the first column
  Notice,   // red text across the row: a notice of the calculation at the head
};

struct ResultRow {
  ResultRowKind kind = ResultRowKind::Note;
  std::string control;    // column "Control"
  std::string ratio;      // column "Interaction Ratio" (check rows only)
  std::string reference;  // column "Reference " (check rows only)
  int16_t colour = 0;     // ResultColour of the ratio (check rows only)
  bool failed = false;    // a check not made: its text, which says why, in red too
};

// A check row of a result line (its text and value text, ratio, reference,
// colour, failed), with suffix after the value text.
ResultRow CheckRow(const ResultLine& line, const std::string& suffix = {});

// The notices of the latest calculation (CalculationOutcome::Notices), one red
// row each, for the head of a list.
std::vector<ResultRow> NoticeRows(const CalculationOutcome& outcome);

// Empties the list and builds its three columns at the list's present width;
// the ratio column takes ratioWidth of it (0.79 and 0.12 the other two).
void PrepareResultList(QTreeWidget& list, double ratioWidth = 0.10);
void AddResultRow(QTreeWidget& list, const ResultRow& row);
// Widens the ratio and reference columns to their texts; the first column
// takes the room left.
void FitResultColumns(QTreeWidget& list);

// Empties the list and shows one red line: the failure line of the failed
// calculation ("Calculation failed, no results - " and the error).
void ListCalculationFailure(QTreeWidget& list, const CalculationOutcome& outcome);

// The check box "Optimize z*:" and the button "Diagram of Usage Factors" of
// the stiffened-panel programs, as the buckling and the combined views leave
// them: for a sniped support both disabled, the tick as it is; for a
// continuous one the box enabled and ticked by the case's choice, the button
// enabled with the tick.
struct ZstarControls {
  bool checkBoxEnabled = false;
  std::optional<bool> checkBoxTicked;  // nothing: the tick stays as it is
  bool chartEnabled = false;
};
ZstarControls ZstarControlsOf(bool continuous, int16_t optimizeZstar);
// Brings the controls into line without running the box's click handling:
// the case holds the value already.
void SyncZstarControls(QCheckBox* box, QWidget* chart, const ZstarControls& controls);
// The controls of the case that the window shows, also when it has no results
// (a case that cannot be calculated shows its own choice, never the one of the
// case before it); the yield view (checkMode 1) leaves them alone.
void SyncZstarControlsToCase(QCheckBox* box, QWidget* chart, int16_t checkMode, bool continuous,
                             int16_t optimizeZstar);

}  // namespace shell
