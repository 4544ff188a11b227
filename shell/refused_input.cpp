#include "shell/refused_input.h"

namespace shell {

void CheckTypedBucklingValues(InputRangeCheck& check, bool continuous, double lk, double mf, double ms) {
  check.Field(continuous ? kLkcField : kLksField, lk, "Lk");
  check.Field(continuous ? kMcfField : kMsfField, mf, "mf");
  if (continuous) check.Field(kMcsField, ms, "ms");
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

namespace {

// The range of a typed yield strength, refusing what it would warn of.
constexpr FieldRange kTableYieldStrength{"#00", FieldRule::Range, section::kLowestYieldStrength,
                                         section::kHighestYieldStrength, "", false};

}  // namespace

void CheckTableYieldStrength(InputRangeCheck& check, double fy, std::string_view name) {
  check.Field(kTableYieldStrength, fy, name);
}

}  // namespace shell
