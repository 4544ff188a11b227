/*
 * Checks a case's values against the windows' field ranges through the caller's InputRangeCheck,
 * and renames batch-row cells so that a refusal names each value as the chosen window or result
 * file does. The Check functions only add fields to the check they are given; the caller turns it
 * into text with Comment().
 */
#include "shell/refused_input.h"

#include <utility>

namespace shell {

// A continuous member is checked against the Lkc, Mcf and Mcs ranges, any other against Lks and
// Msf only, so ms is read only when continuous is true.
void CheckTypedBucklingValues(InputRangeCheck& check, bool continuous, double lk, double mf, double ms,
                              const BucklingValueNames& names) {
  check.Field(continuous ? kLkcField : kLksField, lk, names.lk);
  // The support factor comes before mf when msFirst is set (kBucklingFields: Lk, km1, km2) and
  // after it otherwise (kBucklingColumns: Lk, mf, ms).
  const auto support = [&] {
    if (continuous) check.Field(kMcsField, ms, names.ms);
  };
  if (names.msFirst) support();
  check.Field(continuous ? kMcfField : kMsfField, mf, names.mf);
  if (!names.msFirst) support();
}

// Each cell is renamed at most once, by the first pair whose first name matches; the break keeps a
// new name from matching a later pair: with {a,b},{b,c} a column a becomes b, not c.
std::vector<BatchCell> CellsRenamed(std::vector<BatchCell> cells,
                                    std::initializer_list<std::pair<std::string_view, std::string_view>> names) {
  for (BatchCell& cell : cells) {
    for (const auto& [column, name] : names) {
      if (cell.column != column) continue;
      cell.column = name;
      break;
    }
  }
  return cells;
}

std::vector<BatchCell> BucklingCellsNamed(std::vector<BatchCell> cells, const BucklingValueNames& names) {
  return CellsRenamed(std::move(cells),
                      {{kBucklingColumns.lk, names.lk}, {kBucklingColumns.mf, names.mf}, {kBucklingColumns.ms, names.ms}});
}

// With member "stiffener" and typed "ZZ 400x30": "Nothing was saved: the stiffener ZZ 400x30 is in
// no profile table, and a case file holds only a stiffener of a table or a built-up one. Choose
// the stiffener, then save."
std::string CaseFileCannotHoldProfile(std::string_view member, std::string_view typed) {
  const std::string m(member);
  return "Nothing was saved: the " + m + " " + std::string(typed) + " is in no profile table, and a case file holds only a " +
         m + " of a table or a built-up one. Choose the " + m + ", then save.";
}

std::vector<BatchCell> PlateCellsAsTheWindowNamesThem(const HeldCells& cells) {
  return CellsRenamed(cells.cells(), {{kPlateFyColumn, kPlateFyField}});
}

void CheckPlateFields(InputRangeCheck& check, std::string_view fyName, double uf, std::optional<double> fy,
                      double e, double gm, std::optional<double> a, double s, double t, std::optional<double> p) {
  check.Field(kUfField, uf, "Allow/Basic Usage Factor");
  // fy and E as whole numbers of the case's types: a batch row's may lie
  // beyond them (E has no upper end of its own).
  if (fy) {
    check.Field(kPlateFykField, *fy, fyName);
    // A fy within its field's range is still refused here if it does not fit an int16_t.
    check.WithinType<int16_t>(*fy, fyName);
  }
  check.Field(kPlateEField, e, "E-modulus");
  check.WithinType<int32_t>(e, "E-modulus");
  check.Field(kGmField, gm, "Materialfactor");
  if (a) check.Field(kPlateAField, *a, "L");
  check.Field(kPlateBField, s, "s");
  check.Field(kPlateTField, t, "t");
  if (p) check.Field(kPlatePField, *p, "p");
}

namespace {

// The range of a typed yield strength, refusing what it would warn of.
constexpr FieldRange kTableYieldStrength{"#00", FieldRule::Range, section::kLowestYieldStrength,
                                         section::kHighestYieldStrength, "", false};

}  // namespace

// A table value is checked against kTableYieldStrength, not the typed field's own range, so one
// out of range is refused rather than warned of.
void CheckTableYieldStrength(InputRangeCheck& check, double fy, std::string_view name) {
  check.Field(kTableYieldStrength, fy, name);
}

}  // namespace shell
