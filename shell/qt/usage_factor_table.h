#pragma once
// The table behind the usage-factor diagram: one row per millimetre step k of
// a z* scan, labelled with the z* its usage factors were computed at
// (k + 1 mm), holding the four curves' values rounded to three decimals.
// No Qt here: the table is the diagram's data, tested on its own.

#include <array>
#include <string>
#include <vector>

namespace shell {

// The curves of a z* scan and the steps it covered: index k + offset of each
// curve holds the usage factor of step k, for k from firstStep to lastStep
// (no step when lastStep < firstStep).
struct UsageFactorCurves {
  int firstStep = 0;
  int lastStep = -1;
  int offset = 0;
  std::array<const std::vector<float>*, 4> curves{};
};

struct UsageFactorRow {
  int zstar = 0;      // mm, the z* of the step: k + 1
  std::string label;  // " " followed by zstar
  std::array<double, 4> values{};
};

// Steps whose index lies outside a curve are left out; an empty range gives
// no rows.
std::vector<UsageFactorRow> BuildUsageFactorTable(const UsageFactorCurves& scan);

// A usage factor rounded to three decimals, a half to the even neighbour.
double RoundUsageFactor(float value);

}  // namespace shell
