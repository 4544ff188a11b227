#pragma once
// The value labels along one dimension line of a plate figure (the effective
// widths), each centred on its stretch of the line.

#include <optional>
#include <vector>

namespace shell {

// Which of the labels centred at the given heights are drawn, taken in the
// order given: a label whose band of one text height would overlap a label
// kept before it is left out, so that on a narrow or degenerate plate no two
// labels are printed over each other. Heights in the figure's units, the text
// height in either direction of its y axis.
std::vector<bool> LabelsThatFit(const std::vector<double>& centres, double textHeight);

// The centre of a label beside a plate's edge A-B, y upward, moved where its
// line would touch the corner letter "A" (printed at yT + 3) or "B" (at
// yB - 1) so that it clears them by a tenth of a line; nothing where the
// letters leave no room for a line between them.
std::optional<double> ClearOfCornerLetters(double centre, double yT, double yB, double textHeight);

}  // namespace shell
