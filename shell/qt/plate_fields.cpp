#include "shell/qt/plate_fields.h"

#include <optional>
#include <utility>

#include "platform/number_format.h"
#include "shell/number_parsing.h"

namespace shell {

using Warning = std::optional<std::string>;

NumericField SingleField(const char* name, float& member, const char* format, double low, double high,
                         const char* warning) {
  NumericField f;
  f.name = name;
  f.store = [&member](float v) { member = v; };
  f.shown = [&member, format] { return platform::FormatNumber(member, format); };
  if (*warning != '\0') {
    f.test = [&member, low, high, warning](const std::string&) -> Warning {
      const double v = member;
      if (v >= low && v <= high) return std::nullopt;
      return std::string(warning);
    };
  }
  return f;
}

NumericField FykField(int16_t& fyk) {
  NumericField f;
  f.name = "ifyk";
  f.store = [&fyk](float v) { fyk = platform::ToInt16(v); };
  f.shown = [&fyk] { return platform::FormatNumber(fyk, "#00"); };
  f.test = [&fyk](const std::string&) -> Warning {
    if (fyk >= 50 && fyk <= 2000) return std::nullopt;
    return std::string(" 50 <= fyk <= 2000 ");
  };
  // A value beyond the integer type is out of the field's range.
  f.overflowWarning = " 50 <= fyk <= 2000 ";
  return f;
}

NumericField EModulusField(int32_t& e, std::function<int16_t()> decimalProbe) {
  NumericField f;
  f.name = "ie";
  f.store = [&e](float v) { e = platform::ToInt32(v); };
  f.shown = [&e] { return platform::FormatNumber(e, "0.00E+0"); };
  f.test = [probe = std::move(decimalProbe)](const std::string& shown) -> Warning {
    // The text shown counts, read back: three significant digits.
    std::string text = shown;
    if (ParseNumber(text, probe()) >= 1000) return std::nullopt;
    return std::string(" 1000 <= E-modulus ");
  };
  f.overflowWarning = " 1000 <= E-modulus ";
  return f;
}

}  // namespace shell
