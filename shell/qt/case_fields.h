#pragma once
// The numeric fields of the stiffened-panel programs' main windows (panel and
// girder) for the table of the input-field component: each stores into a
// 32- or 64-bit member of the program's case, is shown in its format and
// tested by its rule. The case must outlive the field table.

#include <QLatin1String>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/number_format.h"
#include "shell/number_parsing.h"
#include "shell/qt/input_fields.h"

namespace shell {

// How a numeric field tests its value after showing it.
enum class FieldRule {
  None,          // no test
  Range,         // low <= value <= high
  ShownAtLeast,  // the text shown, read back, >= low (Young's modulus)
};

template <typename Case>
using CaseMember = std::variant<float Case::*, double Case::*>;

// One row of a program's field table.
template <typename Case>
struct CaseFieldRow {
  const char* name;
  CaseMember<Case> member;
  const char* format;
  FieldRule rule;
  double low, high;
  const char* message;
  // Recalculate after a failed test with the value kept ("always"), or only
  // when the value passes ("in range only").
  bool alwaysRecalculate;
};

// The field of row over the case c; decimalProbe reads the locale's decimal
// separator when the field is tested.
template <typename Case>
NumericField CaseField(const CaseFieldRow<Case>& row, Case& c, std::function<int16_t()> decimalProbe) {
  const CaseMember<Case> member = row.member;
  const char* format = row.format;
  NumericField field;
  field.name = QLatin1String(row.name);
  field.store = [&c, member](float value) { std::visit([&](auto m) { c.*m = value; }, member); };
  // A 32-bit member is shown from its own digits.
  field.shown = [&c, member, format] {
    return std::visit([&](auto m) { return platform::FormatNumber(c.*m, format); }, member);
  };
  field.keepWarned = row.alwaysRecalculate;
  if (row.rule == FieldRule::None) return field;
  const FieldRule rule = row.rule;
  const double low = row.low, high = row.high;
  const std::string message = row.message;
  field.test = [&c, member, rule, low, high, message, probe = std::move(decimalProbe)](
                   const std::string& shownText) -> std::optional<std::string> {
    bool accepted = true;
    if (rule == FieldRule::ShownAtLeast) {
      // Young's modulus is judged by its display: 999.9 shows 1.00E+3 and passes.
      std::string shown = shownText;
      accepted = ParseNumber(shown, probe()) >= low;
    } else {
      const double v = std::visit([&](auto m) { return static_cast<double>(c.*m); }, member);
      accepted = v >= low && v <= high;
    }
    if (accepted) return std::nullopt;
    return message;
  };
  return field;
}

}  // namespace shell
