#pragma once
// Input that a window's fields refuse ("in range only": a value out of range
// is warned of and never calculated) but that a case can hold all the same,
// loaded from a file or a batch row. While the case holds such a value its
// calculation is refused, naming the fields as the batch result file names
// its columns ("Calc Error, input out of range: Materialfactor"), until each
// field holds a value it accepts. A value that a field warns of and keeps is
// calculated with, as the window does.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/batch_run.h"
#include "shell/held_cells.h"

namespace shell {

// How a refusal names the typed buckling length and the field and support
// moment factors: the batch result file by its columns, the panel's and the
// girder's windows by their fields (km1 at the support above km2 in the
// field), in the order the names give.
struct BucklingValueNames {
  std::string_view lk, mf, ms;
  bool msFirst = false;
};
inline constexpr BucklingValueNames kBucklingColumns{"Lk", "mf", "ms"};
inline constexpr BucklingValueNames kBucklingFields{"Lk", "km2", "km1", true};

// The typed buckling length and moment factors of a stiffened-panel member
// that uses them: within the main window's ranges of its support condition
// (Lk, the field moment factor mf and, for a continuous member, the support
// moment factor ms), named as names says.
void CheckTypedBucklingValues(InputRangeCheck& check, bool continuous, double lk, double mf, double ms,
                              const BucklingValueNames& names = kBucklingColumns);

// Cells of a batch row with the columns of names renamed, each from the
// first name to the second (a column as the result file names it to the
// field a window shows it in); the other cells as they are.
std::vector<BatchCell> CellsRenamed(std::vector<BatchCell> cells,
                                    std::initializer_list<std::pair<std::string_view, std::string_view>> names);

// Cells of a batch row (columns as the result file names them) with the
// typed buckling length and moment factors named as names says, so that a
// cell with no number in mf is named once, by the field the window shows it
// in (km2), and not again by that field's range.
std::vector<BatchCell> BucklingCellsNamed(std::vector<BatchCell> cells, const BucklingValueNames& names);

// The fields of the panel and the girder window that refuse what they warn
// of: the usage factor, the material factor and the typed buckling values in
// use (named by the window's fields); after the cells of its batch row that
// the case holds (heldCells), which come first, after a profile in no table
// (stiffenerNotFound, and girderNotFound where the case has a girder). Case
// has heldCells, stiffenerNotFound, ufa, gm,
// supportCondition (0 continuous), contUserValues, snipedUserValues, lkc, lks,
// mcf, mcs and msf.
template <typename Case>
std::string RefusedStiffenedCaseInput(const Case& c) {
  InputRangeCheck check;
  // A profile that no table or code gives (a member the case holds as its
  // batch row typed it) is named as the row's line names it, with the cells;
  // one whose dimensions hold no number is refused for them (a held cell of
  // its column).
  const auto notFound = [&](const std::string& typed, std::string_view column) {
    if (!typed.empty() && !c.heldCells.Holds(column)) check.Cause(column, kProfileNotFound);
  };
  if constexpr (requires { c.girderNotFound; }) {
    notFound(c.girderNotFound, "Girder");
    notFound(c.stiffenerNotFound, "Stiffener");
  } else {
    notFound(c.stiffenerNotFound, "Profile");
  }
  check.NoNumbers(BucklingCellsNamed(c.heldCells.cells(), kBucklingFields));
  check.Field(kUfField, c.ufa, "Allow/Basic Usage Factor");
  check.Field(kGmField, c.gm, "Materialfactor");
  const bool continuous = c.supportCondition == 0;
  // A row that gives no choice of typed values gives none in use.
  if ((continuous ? c.contUserValues : c.snipedUserValues) != 0 && !c.heldCells.Holds("Rec lk/m-values")) {
    CheckTypedBucklingValues(check, continuous, continuous ? c.lkc : c.lks, continuous ? c.mcf : c.msf, c.mcs,
                             kBucklingFields);
  }
  return check.Comment();
}

// Why Save wrote no case file of a case whose member (its "stiffener", its
// "girder") no table or code gives, as its batch row names it ("ZZ 400x30"):
// a case file holds only a member of a table or a built-up one.
std::string CaseFileCannotHoldProfile(std::string_view member, std::string_view typed);

// How a refusal names the plate programs' typed yield strength: the batch
// result file by its column, the windows by the field's own name (their
// material list shows "General" beside it, no material of that name).
inline constexpr std::string_view kPlateFyColumn = "Material";
inline constexpr std::string_view kPlateFyField = "fy";

// The cells of a plate row that a case holds, named as the window names
// them: the Material column as fy.
std::vector<BatchCell> PlateCellsAsTheWindowNamesThem(const HeldCells& cells);

// The plate programs' fields, every one of which refuses what it warns of:
// the usage factor, fy (a typed one: a table's is looked up, not typed) and E
// (whole numbers, as the cases hold them), the material factor, the plate
// length a (the first plate program's "L"), the width s, the thickness t and
// the lateral pressure p (the first plate program's), named as the first
// plate program's result file names them, fy as fyName says.
void CheckPlateFields(InputRangeCheck& check, std::string_view fyName, double uf, std::optional<double> fy,
                      double e, double gm, std::optional<double> a, double s, double t, std::optional<double> p);

// A yield strength that a row of the material table gives: nobody typed it
// and no field warned of it, so one outside the range a typed value keeps
// (50 to 2000 MPa) is refused, named as its field would be.
void CheckTableYieldStrength(InputRangeCheck& check, double fy, std::string_view name);

// Those fields of a plate program's case, named as its window names them:
// State has the case plate (uf, fykMatIndex, fyk, e, gm, b, t, and
// heldCells where batch rows load it, named first) and its material list
// materials (matLast); a and p where the program has those fields.
template <typename State>
std::string RefusedPlateCaseInput(const State& s, std::optional<double> a = std::nullopt,
                                  std::optional<double> p = std::nullopt) {
  const auto& c = s.plate;
  InputRangeCheck check;
  if constexpr (requires { c.heldCells; }) check.NoNumbers(PlateCellsAsTheWindowNamesThem(c.heldCells));
  const bool typedFy = c.fykMatIndex >= s.materials.matLast;
  CheckPlateFields(check, kPlateFyField, c.uf, typedFy ? std::optional<double>(c.fyk) : std::nullopt, c.e, c.gm, a, c.b, c.t, p);
  if (!typedFy) CheckTableYieldStrength(check, c.fyk, kPlateFyField);
  return check.Comment();
}

// The yield strengths that the material table gives a panel or girder case
// (Case has fyp, fys, fypMatIndex and fysMatIndex; a row before the list's
// last is the table's): refused as CheckTableYieldStrength says, named fyp
// and fys; empty where the table gives none out of range.
template <typename Case>
std::string RefusedTableYieldStrengths(const Case& c, const section::MaterialTable& materials) {
  InputRangeCheck check;
  if (c.fypMatIndex < materials.matLast[0]) CheckTableYieldStrength(check, c.fyp, "fyp");
  if (c.fysMatIndex < materials.matLast[1]) CheckTableYieldStrength(check, c.fys, "fys");
  return check.Comment();
}

}  // namespace shell
