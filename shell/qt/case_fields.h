#pragma once
// The numeric fields of the stiffened-panel programs' main windows (panel and
// girder) for the table of the input-field component: each stores into a
// 32- or 64-bit member of the program's case, is shown in its format and
// tested by its rule. The case must outlive the field table.

#include <QLatin1String>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/number_format.h"
#include "shell/field_ranges.h"
#include "shell/qt/input_fields.h"

namespace shell {

template <typename Case>
using CaseMember = std::variant<float Case::*, double Case::*>;

// One row of a program's field table: the field's name, its range (format,
// test, warning, policy) and the case member it stores into.
template <typename Case>
struct CaseFieldRow {
  const char* name;
  FieldRange range;
  CaseMember<Case> member;
};

// The field of row over the case c; decimalProbe reads the locale's decimal
// separator when the field is tested.
template <typename Case>
NumericField CaseField(const CaseFieldRow<Case>& row, Case& c, std::function<int16_t()> decimalProbe) {
  const CaseMember<Case> member = row.member;
  const FieldRange range = row.range;
  NumericField field;
  field.name = QLatin1String(row.name);
  field.store = [&c, member](float value) { std::visit([&](auto m) { c.*m = value; }, member); };
  // A 32-bit member is shown from its own digits; a value that the field
  // refuses, as the case holds it.
  field.shown = [&c, member, range] {
    return std::visit([&](auto m) { return ShownValue(range, c.*m); }, member);
  };
  field.keepWarned = range.keepWarned;
  field.overflowWarning = OverflowWarning(range);
  if (range.rule == FieldRule::None) return field;
  field.test = [&c, member, range, probe = std::move(decimalProbe)](
                   const std::string& shownText) -> std::optional<std::string> {
    const double v = std::visit([&](auto m) { return static_cast<double>(c.*m); }, member);
    return FieldWarning(range, v, shownText, probe());
  };
  return field;
}

}  // namespace shell
