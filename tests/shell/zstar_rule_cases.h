#pragma once
// Whether the z* of a continuous stiffener (panel) or girder can be
// optimised, one table for both programs: the pressures choose the families
// scanned (plate side at psdMax >= 0, the other side at psdMin <= 0), and a
// resistance of zero or less keeps the scans from running only where a
// scanned family's own equations take it. The girder skipped its scans for a
// zero resistance that only the family it did not scan takes (Ms2Rd with the
// pressure on the plate side), where the panel scanned.
//
// Each program's test runs every row on its state through an adapter:
//   Prepare()                       the case calculated, without the optimisation
//   SetPressures(psdMax, psdMin)    the two design pressures of the check
//   SetResistance(name, value)      a resistance by the name its lines use
//   Curves()                        the four curves of the scans
//   Choose()                        the optimisation after its buckling check
//   UnmadeChecks()                  the causes the calculation's outcome keeps

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace shell::testing {

struct ZStarRuleCase {
  const char* name;
  double psdMax;
  double psdMin;
  const char* zeroed;  // the resistance set to 0; empty: none
  bool optimised;
};

inline void PrintTo(const ZStarRuleCase& c, std::ostream* out) { *out << c.name; }

inline constexpr ZStarRuleCase kZStarRuleCases[] = {
    {"PlateSideWithEveryResistance", 0.05, 0.01, "", true},
    {"PlateSideWithoutTheOtherSidesMs2Rd", 0.05, 0.01, "Ms2Rd", true},
    {"PlateSideWithoutTheOtherSidesMst1Rd", 0.05, 0.01, "Mst1Rd", true},
    {"PlateSideWithoutItsMs1Rd", 0.05, 0.01, "Ms1Rd", false},
    {"PlateSideWithoutItsMst2Rd", 0.05, 0.01, "Mst2Rd", false},
    {"PlateSideWithoutItsNRd1", 0.05, 0.01, "NRd1", false},
    {"OtherSideWithoutThePlateSidesMs1Rd", -0.01, -0.05, "Ms1Rd", true},
    {"OtherSideWithoutThePlateSidesMst2Rd", -0.01, -0.05, "Mst2Rd", true},
    {"OtherSideWithoutItsMs2Rd", -0.01, -0.05, "Ms2Rd", false},
    {"OtherSideWithoutItsMst1Rd", -0.01, -0.05, "Mst1Rd", false},
    {"BothSidesWithEveryResistance", 0.05, -0.05, "", true},
    {"BothSidesWithoutMs2Rd", 0.05, -0.05, "Ms2Rd", false},
    {"BothSidesWithoutMs1Rd", 0.05, -0.05, "Ms1Rd", false},
    {"BothAtZeroPressureWithoutMst1Rd", 0, 0, "Mst1Rd", false},
};

// The cause a line gives for a resistance of zero.
inline std::string ZeroResistanceCause(const std::string& name) {
  return name + " = 0.0 " + (name[0] == 'M' ? "kNm" : "kN") + " is zero or negative: no usage factor";
}

template <class Program>
void ExpectZStarRule(Program& program, const ZStarRuleCase& c) {
  constexpr float kUntouched = 9.0f;
  program.Prepare();
  program.SetPressures(c.psdMax, c.psdMin);
  if (*c.zeroed != 0) program.SetResistance(c.zeroed, 0);
  for (std::vector<float>* curve : program.Curves()) std::fill(curve->begin(), curve->end(), kUntouched);
  program.Choose();
  bool untouched = true;
  for (const std::vector<float>* curve : program.Curves()) {
    untouched &= std::all_of(curve->begin(), curve->end(), [](float v) { return v == kUntouched; });
  }
  if (c.optimised) {
    EXPECT_FALSE(untouched) << "no scan ran";
    EXPECT_EQ(program.UnmadeChecks(), std::vector<std::string>{});
    return;
  }
  EXPECT_TRUE(untouched) << "a scan ran";
  const std::vector<std::string> unmade = program.UnmadeChecks();
  ASSERT_FALSE(unmade.empty());
  EXPECT_EQ(unmade.front(), ZeroResistanceCause(c.zeroed));
}

}  // namespace shell::testing
