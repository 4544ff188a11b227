/*
 * Fills and reads result lines. SetFailedLine writes a check that could not be made and records
 * its cause in the outcome, and CapacityCause and TooSmallCapacityCause build that cause through
 * NamedCapacityCause. The other helpers colour, clear, withhold or pick lines. Nothing is shared
 * between calls; each helper touches only the lines passed to it.
 */
#include "shell/result_text.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/number_format.h"
#include "platform/run_error.h"

namespace shell {

int16_t UsageColour(double usage, double allowable) {
  return usage > allowable ? ResultColour::Red : ResultColour::Green;
}

std::string RatioText(double usage) { return platform::FormatNumber(usage, "0.00"); }
std::string RatioText(float usage) { return platform::FormatNumber(usage, "0.00"); }

uint32_t ResultColourRgb(int16_t colour) {
  static constexpr std::array<uint32_t, 16> kPalette{
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
  };
  // An index below 0 or from 16 up, such as -1 or 20, returns black instead of reading past the
  // table.
  if (colour < 0 || colour >= static_cast<int16_t>(kPalette.size())) return 0x000000;
  return kPalette[static_cast<std::size_t>(colour)];
}

namespace {

// "Vrd = -16.5 kN" and why it gives no usage factor.
std::string NamedCapacityCause(const Capacity& c, std::string_view why) {
  std::string cause(c.symbol);
  cause += " = ";
  cause += platform::FormatCauseValue(c.value, c.pattern);
  cause += c.unit;
  cause += why;
  return cause;
}

}  // namespace

std::string CapacityCause(std::initializer_list<Capacity> capacities) {
  for (const Capacity& c : capacities) {
    // A NaN also fails this test, so it reaches the isnan check below. Only the first capacity
    // that is not positive is named: with Vrd = 12.0 and Nrd = -3.0 the cause names Nrd, and later
    // capacities are not looked at.
    if (c.value > 0) continue;
    // A value that is no number has no text: the failure the original met.
    if (std::isnan(c.value)) throw platform::RunError(platform::ErrorCode::Overflow);
    return NamedCapacityCause(c, " is zero or negative: no usage factor");
  }
  return {};
}

std::string TooSmallCapacityCause(const Capacity& capacity) {
  return NamedCapacityCause(capacity, " is too small: no usage factor");
}

void SetFailedLine(CalculationOutcome& outcome, ResultLine& line, std::string_view text, std::string_view cause,
                   std::string_view clause) {
  line.text.assign(text);
  line.valueText.assign(cause);
  line.ratioText.assign(kNoRatio);
  line.reference.assign(clause);
  line.colour = ResultColour::Red;
  line.failed = true;
  outcome.AddUnmadeCheck(std::string(cause));
}

void WithholdUsageFactors(std::initializer_list<ResultLine*> lines) {
  for (ResultLine* line : lines) {
    // Absent, failed and Black lines are left alone, so a second pass over the same lines changes
    // nothing more.
    if (!line->present() || line->failed || line->colour == ResultColour::Black) continue;
    line->ratioText.assign(kNoRatio);
    line->colour = ResultColour::Red;
  }
}

const ResultLine& ListedLine(bool firstGoverns, const ResultLine& first, const ResultLine& second) {
  // A line that alone has failed wins whatever firstGoverns says. Only when both or neither failed
  // does firstGoverns choose, so a failed first beside a good second gives first even with
  // firstGoverns false.
  if (first.failed != second.failed) return first.failed ? first : second;
  return firstGoverns ? first : second;
}

const ResultLine* FirstFailedLine(std::initializer_list<const ResultLine*> lines) {
  for (const ResultLine* line : lines) {
    // A failed line with an empty text counts as absent and is passed over.
    if (line->failed && line->present()) return line;
  }
  return nullptr;
}

void ClearResultLines(std::initializer_list<ResultLine*> lines) {
  for (ResultLine* line : lines) line->Clear();
}

}  // namespace shell
