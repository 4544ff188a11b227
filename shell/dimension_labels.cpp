/*
 * Places the value labels of a plate figure's dimension line. LabelsThatFit keeps, in the given
 * order, each label whose centre lies at least one text height from every label already kept.
 * ClearOfCornerLetters clamps a centre into the band left free between the corner letters.
 */
#include "shell/dimension_labels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace shell {

std::vector<bool> LabelsThatFit(const std::vector<double>& centres, double textHeight) {
  const double height = std::abs(textHeight);
  std::vector<bool> kept(centres.size(), false);
  for (std::size_t i = 0; i < centres.size(); ++i) {
    kept[i] = true;
    for (std::size_t j = 0; j < i; ++j) {
      if (kept[j] && std::abs(centres[i] - centres[j]) < height) kept[i] = false;
    }
  }
  return kept;
}

std::optional<double> ClearOfCornerLetters(double centre, double yT, double yB, double textHeight) {
  const double h = std::abs(textHeight);
  // Example: with text height 5, yT 100 and yB 0, the band runs from lowest 2 to highest 95.
  const double highest = yT + 3 - 1.6 * h, lowest = yB - 1 + 0.6 * h;
  if (highest < lowest) return std::nullopt;
  return std::clamp(centre, lowest, highest);
}

}  // namespace shell
