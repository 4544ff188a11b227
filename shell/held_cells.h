#pragma once
// The cells of a batch row that no control of the window can show as the row
// gives them: a choice column holding no choice (0.6, 2 where the options are
// 0 and 1) and a cell that holds no number ("x1"). Rounded to a choice or read
// as 0, such a cell would be calculated, shown, printed and saved as a value
// the row did not give; so the case holds it as the row gives it (its column,
// named as the result file's header names it, and its text). While the case
// holds any, every calculation of it is refused naming them, the window shows
// the control with no choice made or the field with the cell's text, the page
// prints the text, and no case file is written; the control's own handler, when
// the user sets it or commits a typed value into the field, lets the cell go.

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/batch_run.h"

namespace shell {

class HeldCells {
 public:
  HeldCells() = default;
  explicit HeldCells(std::vector<BatchCell> cells) : cells_(std::move(cells)) {}

  bool empty() const { return cells_.empty(); }
  const std::vector<BatchCell>& cells() const { return cells_; }
  // The text of the cell of column; nothing while the case holds none.
  const std::string* Text(std::string_view column) const;
  bool Holds(std::string_view column) const { return Text(column) != nullptr; }
  // The text of the cell of column where the case holds one, else shown.
  std::string TextOr(std::string_view column, std::string shown) const;
  // The user set the control or the field of column: the case holds what
  // was set from now on.
  void Drop(std::string_view column);
  void Clear() { cells_.clear(); }

  bool operator==(const HeldCells&) const = default;

 private:
  std::vector<BatchCell> cells_;
};

// The cells of a row that its range check refused where no control can show
// them as the row gives them: a choice column refused as no choice, a cell
// that holds no number; each as the result file writes it.
HeldCells CellsNoControlShows(const InputRangeCheck& check);

// A number of a batch row beyond the case's whole-number member (Whole: a
// 16-bit fy of 40000, a 32-bit E of 2.1E11; kWholeMember): no value of the
// member stands for it, so the case holds it as a cell of column, as the
// field of range shows it (ShownValue: "40000", "2.10E+11"), after cells;
// nothing for a number that the member holds.
template <std::integral Whole>
void HoldNumberBeyondType(std::vector<BatchCell>& cells, const FieldRange& range, double value,
                          std::string_view column) {
  InputRangeCheck type;
  type.WithinType<Whole>(value, column);
  if (type.Refuses(column)) cells.push_back({std::string(column), ShownValue(range, value)});
}

// The refusal of a case that holds cells: raises InputRefused with the comment
// that refused names (the case's check, which names the cells with the
// fields it refuses) before anything of the case is corrected or calculated;
// nothing while it holds none.
template <typename Refused>
void RequireNoHeldCells(const HeldCells& cells, const Refused& refused) {
  if (!cells.empty()) RequireAcceptedInput(refused());
}

// Why Save writes no file of a case that holds cells (a case file holds a
// choice of each option and a number in each field): "Nothing was saved: "
// and the cells; empty while it holds none.
std::string CaseFileCannotHoldCells(const HeldCells& cells);

}  // namespace shell
