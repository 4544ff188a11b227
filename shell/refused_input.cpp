#include "shell/refused_input.h"

namespace shell {

void CheckTypedBucklingValues(InputRangeCheck& check, bool continuous, double lk, double mf, double ms) {
  check.Field(continuous ? kLkcField : kLksField, lk, "Lk");
  check.Field(continuous ? kMcfField : kMsfField, mf, "mf");
  if (continuous) check.Field(kMcsField, ms, "ms");
}

std::vector<BatchCell> PlateCellsAsTheWindowNamesThem(const HeldCells& cells) {
  std::vector<BatchCell> named = cells.cells();
  for (BatchCell& cell : named) {
    if (cell.column == kPlateFyColumn) cell.column = kPlateFyField;
  }
  return named;
}

void CheckPlateFields(InputRangeCheck& check, std::string_view fyName, double uf, std::optional<double> fy,
                      double e, double gm, std::optional<double> a, double s, double t, std::optional<double> p) {
  check.Field(kUfField, uf, "Allow/Basic Usage Factor");
  if (fy) check.Field(kPlateFykField, *fy, fyName);
  check.Field(kPlateEField, e, "E-modulus");
  check.Field(kGmField, gm, "Materialfactor");
  if (a) check.Field(kPlateAField, *a, "L");
  check.Field(kPlateBField, s, "s");
  check.Field(kPlateTField, t, "t");
  if (p) check.Field(kPlatePField, *p, "p");
}

}  // namespace shell
