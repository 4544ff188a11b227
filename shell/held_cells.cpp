/*
 * Finds, drops and names the cells a case holds as its batch row gave them. Text scans the cells
 * in order and returns the first one of the column, Holds and TextOr build on it, and
 * CaseFileCannotHoldCells turns the whole list into the text of Save's refusal.
 */
#include "shell/held_cells.h"

#include <vector>

namespace shell {

const std::string* HeldCells::Text(std::string_view column) const {
  for (const BatchCell& cell : cells_) {
    if (cell.column == column) return &cell.text;
  }
  return nullptr;
}

std::string HeldCells::TextOr(std::string_view column, std::string shown) const {
  const std::string* text = Text(column);
  return text != nullptr ? *text : std::move(shown);
}

void HeldCells::Drop(std::string_view column) {
  // Removes every cell of the column, so a column held twice is let go in one call.
  std::erase_if(cells_, [column](const BatchCell& cell) { return cell.column == column; });
}

HeldCells CellsNoControlShows(const InputRangeCheck& check) { return HeldCells(check.ChoicesAndTextsRefused()); }

std::string CaseFileCannotHoldCells(const HeldCells& cells) {
  if (cells.empty()) return {};
  std::string named;
  const std::vector<BatchCell>& all = cells.cells();
  for (size_t k = 0; k < all.size(); ++k) {
    // Three cells read a "1", b "2" and c "3": only the last is joined with " and ".
    if (k > 0) named += k + 1 == all.size() ? " and " : ", ";
    named += all[k].column + " \"" + all[k].text + "\"";
  }
  const bool one = all.size() == 1;
  return "Nothing was saved: the case holds " + named + " as its batch row gives " + (one ? "it" : "them") +
         ", and a case file holds only a choice of each option and a number in each field. Set " +
         (one ? "it" : "them") + ", then save.";
}

}  // namespace shell
