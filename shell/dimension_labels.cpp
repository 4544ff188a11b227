#include "shell/dimension_labels.h"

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

}  // namespace shell
