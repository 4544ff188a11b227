/*
 * Turns the curves of a z* scan into the diagram's rows: one row for each step whose index lies
 * inside all four curves, holding its z* and the four values rounded to three decimals.
 */
#include "shell/qt/usage_factor_table.h"

#include <cfenv>
#include <cmath>

namespace shell {

double RoundUsageFactor(float value) {
  // The float's own value times 1000, rounded in the default mode, which
  // takes a half to the even neighbour.
  const double scaled = static_cast<double>(value) * 1000.0;
  // The caller's rounding mode is saved and restored, so the floating-point environment is left
  // unchanged.
  const int before = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(scaled);
  std::fesetround(before);
  return rounded / 1000.0;
}

std::vector<UsageFactorRow> BuildUsageFactorTable(const UsageFactorCurves& scan) {
  std::vector<UsageFactorRow> rows;
  for (int k = scan.firstStep; k <= scan.lastStep; ++k) {
    const long index = static_cast<long>(k) + scan.offset;
    bool inside = index >= 0;
    for (const std::vector<float>* curve : scan.curves) {
      inside = inside && curve != nullptr && index < static_cast<long>(curve->size());
    }
    if (!inside) continue;
    UsageFactorRow row;
    // Step k is labelled z* = k + 1, so k = 0 gives zstar 1 and label " 1".
    row.zstar = k + 1;
    row.label = " " + std::to_string(row.zstar);
    for (size_t j = 0; j < 4; ++j) row.values[j] = RoundUsageFactor((*scan.curves[j])[static_cast<size_t>(index)]);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace shell
