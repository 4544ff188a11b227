#include "shell/result_text.h"

#include "platform/number_format.h"

namespace shell {

int16_t UsageColour(double usage, double allowable) {
  return usage > allowable ? ResultColour::Red : ResultColour::Green;
}

std::string RatioText(double usage) { return platform::FormatNumber(usage, "0.00"); }

void ClearResultLines(std::initializer_list<ResultLine*> lines) {
  for (ResultLine* line : lines) line->Clear();
}

}  // namespace shell
