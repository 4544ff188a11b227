/*
 * Fills a result line from a usage factor and its allowable value: the ratio and the allowable are
 * shown with two decimals, the reference joins a lead text, the allowable and a clause, and the
 * colour marks whether the usage exceeds the allowable.
 */
#include "kiravel/engine/result_text.h"

#include "platform/number_format.h"

namespace kiravel {

int16_t UsageColour(double usage, double allowable) {
  // A usage exactly equal to the allowable stays green.
  return usage > allowable ? ResultColour::Red : ResultColour::Green;
}

std::string RatioText(double usage) { return platform::FormatNumber(usage, "0.00"); }

std::string RefText(std::string_view lead, double allowable, std::string_view clause) {
  std::string out(lead);
  out += platform::FormatNumber(allowable, "0.00");
  out += clause;
  return out;
}

void SetUsageLine(ResultLine& line, std::string_view text, std::string_view valueText, double usage,
                  double allowable, std::string_view lead, std::string_view clause) {
  line.text.assign(text);
  line.valueText.assign(valueText);
  line.ratioText = RatioText(usage);
  line.reference = RefText(lead, allowable, clause);
  line.colour = UsageColour(usage, allowable);
}

void ClearResultLines(std::initializer_list<ResultLine*> lines) {
  for (ResultLine* line : lines) line->Clear();
}

}  // namespace kiravel
