#pragma once
// The value labels along one dimension line of a plate figure (the effective
// widths), each centred on its stretch of the line.

#include <vector>

namespace shell {

// Which of the labels centred at the given heights are drawn, taken in the
// order given: a label whose band of one text height would overlap a label
// kept before it is left out, so that on a narrow or degenerate plate no two
// labels are printed over each other. Heights in the figure's units, the text
// height in either direction of its y axis.
std::vector<bool> LabelsThatFit(const std::vector<double>& centres, double textHeight);

}  // namespace shell
