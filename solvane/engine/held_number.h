#pragma once
// A number carried with the width it is held in. Where one variable takes
// either a 64-bit value or a 32-bit float (the governing one of two points, a
// force that is a 32-bit member of the results), the text must still come
// from the float's own 7 digits: FormatHeld shows it as the width it has.

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/number_format.h"

namespace solvane {

struct HeldNumber {
  template <typename T>
    requires std::is_arithmetic_v<T>
  HeldNumber(T v) : value(static_cast<double>(v)), single(std::is_same_v<T, float>) {}
  double value;  // the value computed with, the same for either width
  bool single;   // held as a 32-bit float
};

inline std::string FormatHeld(HeldNumber number, std::string_view pattern) {
  return number.single ? platform::FormatNumber(static_cast<float>(number.value), pattern)
                       : platform::FormatNumber(number.value, pattern);
}

}  // namespace solvane
