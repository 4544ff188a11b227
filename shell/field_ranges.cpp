#include "shell/field_ranges.h"

#include <cmath>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/number_parsing.h"

namespace shell {
namespace {

// Far below the largest number a field's format shows.
constexpr double kSurelyShown = 1e15;

// value in pattern, or as held (held) where the field refuses it and the
// pattern shows another value.
template <typename T, typename Held>
std::string ShownAsHeld(const FieldRange& range, T value, std::string_view pattern, Held held) {
  std::string shown = platform::FormatNumber(value, pattern);
  if (!FieldRefuses(range, value)) return shown;
  try {
    std::string read = shown;
    if (static_cast<float>(ParseNumber(read, ProbeDecimalSeparator())) == static_cast<float>(value)) return shown;
  } catch (const platform::RunError&) {
    // nothing shown ("###" of 0), or no number
  }
  return held(value);
}

}  // namespace

std::string ShownValue(const FieldRange& range, double value, std::string_view pattern) {
  return ShownAsHeld(range, value, pattern, [](double v) { return platform::FormatSingleDigits(v); });
}

std::string ShownValue(const FieldRange& range, float value, std::string_view pattern) {
  return ShownAsHeld(range, value, pattern, [](float v) { return platform::FormatSingle(v); });
}

std::optional<std::string> FieldWarning(const FieldRange& range, double value, const std::string& shownText,
                                        int16_t decimalProbe) {
  bool accepted = true;
  if (range.rule == FieldRule::ShownAtLeast) {
    std::string shown = shownText;
    accepted = ParseNumber(shown, decimalProbe) >= range.low;
  } else if (range.rule == FieldRule::Range) {
    accepted = value >= range.low && value <= range.high;
  }
  if (accepted) return std::nullopt;
  return std::string(range.warning);
}

bool FieldRefuses(const FieldRange& range, double value) {
  if (range.keepWarned || range.rule == FieldRule::None) return false;
  // A value beyond what the field can show is out of every range.
  if (!std::isfinite(value)) return true;
  if (range.rule == FieldRule::Range) {
    if (!(value >= range.low && value <= range.high)) return true;
    // Within its range and far below what any format overflows on, the value
    // is shown and passes: no text to make (a batch checks every row).
    if (std::fabs(value) < kSurelyShown) return false;
  }
  // A display rounds to three digits or more: clear of the limit by 1 %, the
  // value shown is on the value's side of it.
  if (range.rule == FieldRule::ShownAtLeast && range.low > 0 && std::fabs(value) < kSurelyShown) {
    if (value >= range.low * 1.01) return false;
    if (value <= range.low * 0.99) return true;
  }
  try {
    return FieldWarning(range, value, platform::FormatNumber(value, range.format), ProbeDecimalSeparator())
        .has_value();
  } catch (const platform::RunError&) {
    return true;  // a display that reads back as no single
  }
}

}  // namespace shell
