#pragma once
// The ranges of the main windows' numeric fields: what a field shows, how it
// tests a value and whether the window keeps a value it warns of. The windows
// build their fields from them and the batch runs refuse a row holding a value
// that the window would refuse, so that window and batch never disagree.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "section/material_table.h"

namespace shell {

// The high end of a range that has none.
inline constexpr double kNoLimit = HUGE_VAL;

// How a numeric field tests its value after showing it.
enum class FieldRule {
  None,          // no test
  Range,         // low <= value <= high
  ShownAtLeast,  // the text shown, read back, >= low (Young's modulus)
};

struct FieldRange {
  const char* format;  // display format
  FieldRule rule;
  double low, high;
  const char* warning;  // the box's text when the test fails, blanks included
  // The window keeps a value it warns of and calculates with it ("always");
  // false: it refuses the value ("in range only").
  bool keepWarned;
};

// The warning for value, shown as shownText (what the field shows, read back
// with decimalProbe for ShownAtLeast); nothing when the value passes.
std::optional<std::string> FieldWarning(const FieldRange& range, double value, const std::string& shownText,
                                        int16_t decimalProbe);

// True when the window refuses value, shown in the field's format in the
// locale's decimal separator.
bool FieldRefuses(const FieldRange& range, double value);

// A value as a field or a page shows it, in the format pattern; a value that
// the field of range refuses is shown as the case holds it where the pattern
// would show another value (a buckling length of 49.6 as "49.6", not "50"; a
// material factor of 2.504 as "2.504"), as the result file and the causes
// write it. A value the field accepts keeps its pattern.
std::string ShownValue(const FieldRange& range, double value, std::string_view pattern);
std::string ShownValue(const FieldRange& range, float value, std::string_view pattern);
template <typename T>
std::string ShownValue(const FieldRange& range, T value) {
  if constexpr (std::is_same_v<T, float>) {
    return ShownValue(range, value, range.format);
  } else {
    return ShownValue(range, static_cast<double>(value), range.format);
  }
}

// A field without a test, shown in format (the stresses).
constexpr FieldRange Untested(const char* format) { return {format, FieldRule::None, 0, 0, "", true}; }

// What a field says of a number beyond its member's type: its warning where
// the range has a high end (every such number breaks it), else nothing (the
// run-time error tells it).
inline const char* OverflowWarning(const FieldRange& range) {
  return range.rule == FieldRule::Range && range.high != kNoLimit ? range.warning : "";
}

// What a case's whole-number member of type Whole holds (a batch row's value
// rounded halves to even, as the case rounds it): a number beyond it has no
// value of the member to stand for it.
template <std::integral Whole>
inline constexpr FieldRange kWholeMember{"0", FieldRule::Range, static_cast<double>(std::numeric_limits<Whole>::min()),
                                         static_cast<double>(std::numeric_limits<Whole>::max()), "", false};

// The fields of the main windows that more than one program has: material
// factor and usage factor, the yield strengths, E, and the typed buckling
// length and moment factors of the stiffened-panel programs (panel, girder).
inline constexpr FieldRange kGmField{"#0.00", FieldRule::Range, 0.5, 2.5, " 0.5 < gm < 2.5 ", false};
inline constexpr FieldRange kUfField{"#0.00", FieldRule::Range, 0.5, 1.5, " 0.5 < UF < 1.5 ", false};
inline constexpr FieldRange kFypField{"#00", FieldRule::Range, section::kLowestYieldStrength,
                                      section::kHighestYieldStrength, " 50 <= fyp <= 2000 ", true};
inline constexpr FieldRange kFysField{"#00", FieldRule::Range, section::kLowestYieldStrength,
                                      section::kHighestYieldStrength, " 50 <= fys <= 2000 ", true};
// Judged by its display: 999.9 shows 1.00E+3 and passes.
inline constexpr FieldRange kEField{"0.00E+0", FieldRule::ShownAtLeast, 1000, kNoLimit, " 1000 <= E-modulus ", true};
inline constexpr FieldRange kLkcField{"#0", FieldRule::Range, 50, kNoLimit, " 50 <= lkc ", false};
inline constexpr FieldRange kLksField{"#0", FieldRule::Range, 50, kNoLimit, " 50 <= lks ", false};
inline constexpr FieldRange kMcsField{"#0.0", FieldRule::Range, 3, 40, " 3 <= moment factor <= 40 ", false};
inline constexpr FieldRange kMcfField{"#0.0", FieldRule::Range, 3, 40, " 3 < moment factor < 40 ", false};
inline constexpr FieldRange kMsfField = kMcfField;
// Their geometry fields that both windows have; the window keeps a value it
// warns of. t >= 0.1 compares the stored 32-bit value with the 64-bit 0.1: a
// typed 0.1 passes.
inline constexpr FieldRange kLgField{"#00", FieldRule::Range, 50, kNoLimit, " Lg >= 50 ", true};
inline constexpr FieldRange kLtField{"#00", FieldRule::Range, 50, kNoLimit, " 50 <= lt ", true};
inline constexpr FieldRange kS1Field{"#00", FieldRule::Range, 10, kNoLimit, " 10 <= s1  ", true};
inline constexpr FieldRange kTField{"#0.0", FieldRule::Range, 0.1, kNoLimit, " 0.1 <= t ", true};

// The plate programs' fields: every value warned of is refused. fy is a
// 16-bit integer, E a 32-bit integer judged by its display.
inline constexpr FieldRange kPlateFykField{"#00", FieldRule::Range, section::kLowestYieldStrength,
                                           section::kHighestYieldStrength, " 50 <= fyk <= 2000 ", false};
inline constexpr FieldRange kPlateEField{"0.00E+0", FieldRule::ShownAtLeast, 1000, kNoLimit, " 1000 <= E-modulus ",
                                         false};
inline constexpr FieldRange kPlateBField{"#00", FieldRule::Range, 50, kNoLimit, " 50 <= b ", false};
// The 32-bit float nearest 0.1 passes.
inline constexpr FieldRange kPlateTField{"#0.0", FieldRule::Range, 0.1f, kNoLimit, " 0.1 <= t ", false};
// The first plate program's plate length and lateral pressure.
inline constexpr FieldRange kPlateAField{"#00", FieldRule::Range, 50, kNoLimit, " 50 <= a ", false};
inline constexpr FieldRange kPlatePField{"##0.000", FieldRule::Range, 0, kNoLimit, " 0 <= p ", false};

}  // namespace shell
