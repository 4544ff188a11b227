#pragma once
// How the windows show the cells of a batch row that the case holds because
// no control can show them as the row gives them (shell::HeldCells): a field
// shows the cell's text, a choice shows no choice made (no option ticked, the
// check box half ticked, no tab of a tab control current), and the control's
// own handling lets the cell go when the user sets the control or commits a
// typed value into the field.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/held_cells.h"
#include "shell/qt/input_fields.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace shell {

// Makes field show the cell of cells that column names (a function of the
// case where the field stands for a column only in some cases: "" for none),
// while the case holds it; a typed value that the field stores lets it go.
// cells must outlive the field.
void HoldRowCell(NumericField& field, HeldCells& cells, std::function<std::string_view()> column);

// The field of a batch row's column, named as the result file names it; a
// typed buckling value stands for its column on the page of its support alone
// (a row reads Lk and mf into the boxes of its support).
struct RowCellField {
  const char* field;
  const char* column;
  enum Support { Any, OnlyContinuous, OnlySniped } support = Any;
};
// Makes each numeric field of table that columns names hold its column's cell
// (HoldRowCell); continuous tells whether the case's support is continuous.
void HoldRowCells(InputFieldTable& table, std::span<const RowCellField> columns, HeldCells& cells,
                  std::function<bool()> continuous);

// The fields that the panel's and the girder's windows both have, with the
// columns of their batch rows (each program adds its geometry and stresses).
inline constexpr RowCellField kStiffenedCaseFieldColumns[] = {
    {"igm", "Materialfactor"},
    {"iufa", "Allow/Basic Usage Factor"},
    {"ifyp", "Material-plate"},
    {"ifys", "Material-stiff"},
    {"ie", "E-modulus"},
    {"ilkc", "Lk", RowCellField::OnlyContinuous},
    {"imcs", "ms", RowCellField::OnlyContinuous},
    {"imcf", "mf", RowCellField::OnlyContinuous},
    {"ilks", "Lk", RowCellField::OnlySniped},
    {"imsf", "mf", RowCellField::OnlySniped},
};

// A table material the user chooses in list (the row shown again too) sets
// the yield strength whose cell of the batch row the case held in column: the
// cell goes, then chosen runs (the recalculation and the refresh). Nothing
// while the case holds no such cell (the list's own handler does the rest),
// nor for the list's last row, the typed material: it opens the strength's
// field, and only a value typed there lets the cell go.
void LetCellGoOnChoice(QComboBox* list, HeldCells& cells, std::string_view column, std::function<void()> chosen);

// A set of options with none ticked; no handler runs.
void ShowNoChoice(std::initializer_list<QRadioButton*> options);
// A check box half ticked, neither choice, and open to the user's click; no
// handler runs. The user's click (or the space bar) offers both choices in a
// menu below the box (kNoChoiceMenu: kTickedChoice, kNotTickedChoice); the
// one chosen runs the box's clicked handler with it, after which the box has
// two states again. Either can be reached, also where the case closes the
// box once it has the choice.
void ShowNoChoice(QCheckBox* box);
inline constexpr const char* kNoChoiceMenu = "noChoiceMenu";
inline constexpr const char* kTickedChoice = "Ticked";
inline constexpr const char* kNotTickedChoice = "Not ticked";
// A check box with the choice value: a half tick goes, and the box's handler
// runs where the tick changes (platform::SetCheckValue).
void ShowChoice(QCheckBox* box, bool value);

// The choice between recommended and typed buckling values on the page of a
// support (panel and girder): its options, and the boxes of typed values,
// open where typed values are chosen. Nothing for typed: the case holds its
// batch row's cell that is no choice, no option is ticked and no box open.
// An option set runs its handler (platform::SetOptionValue).
void ShowBucklingChoice(QRadioButton* recommended, QRadioButton* typedValues, const std::vector<QLineEdit*>& boxes,
                        std::optional<bool> typed);
// The column of a batch row that gives that choice.
inline constexpr std::string_view kBucklingChoiceColumn = "Rec lk/m-values";
// That choice of a panel or girder case (Case has heldCells,
// supportCondition, contUserValues and snipedUserValues, 0 continuous and 0
// recommended): whether its support takes typed values, nothing while it
// holds its batch row's cell that is no choice.
template <typename Case>
std::optional<bool> BucklingValuesTyped(const Case& c) {
  if (c.heldCells.Holds(kBucklingChoiceColumn)) return std::nullopt;
  return (c.supportCondition == 0 ? c.contUserValues : c.snipedUserValues) != 0;
}
// Whether typed values chosen now (on the page of a support whose choice was
// choiceBefore, 0 recommended) start from the recommended values of the case
// as it stands: the case typed none (it took the recommended values, or held
// its row's cell that is no choice) and has no results, so that the values
// it holds may be another case's.
template <typename Case>
bool TypedValuesStartFromRecommended(const Case& c, int16_t choiceBefore, bool calculationFailed) {
  return calculationFailed && (choiceBefore == 0 || c.heldCells.Holds(kBucklingChoiceColumn));
}

// A tab control whose tabs are choices gets a page of no choice, whose tab is
// hidden: while it is the current page no tab is shown as chosen, and a click
// on either tab chooses it. Returns its index.
int AddNoChoiceTab(QTabWidget* tabs);
// Makes the page of no choice current without the control's handler.
void ShowNoChoice(QTabWidget* tabs, int noChoiceTab);

}  // namespace shell
