#include "shell/qt/plate_fields.h"

#include <optional>
#include <utility>

#include "platform/number_format.h"

namespace shell {

using Warning = std::optional<std::string>;

NumericField SingleField(const char* name, const FieldRange& range, float& member) {
  NumericField f;
  f.name = name;
  f.store = [&member](float v) { member = v; };
  // A value that the field refuses is shown as the case holds it.
  f.shown = [&member, range] { return ShownValue(range, member); };
  f.keepWarned = range.keepWarned;
  f.overflowWarning = OverflowWarning(range);
  if (range.rule != FieldRule::None) {
    f.test = [&member, range](const std::string& shown) -> Warning { return FieldWarning(range, member, shown, 0); };
  }
  return f;
}

NumericField FykField(int16_t& fyk) {
  NumericField f;
  f.name = "ifyk";
  f.store = [&fyk](float v) { fyk = platform::ToInt16(v); };
  f.shown = [&fyk] { return ShownValue(kPlateFykField, fyk); };
  f.test = [&fyk](const std::string& shown) -> Warning { return FieldWarning(kPlateFykField, fyk, shown, 0); };
  // A value beyond the integer type is beyond the field's range too.
  f.overflowWarning = OverflowWarning(kPlateFykField);
  return f;
}

NumericField EModulusField(int32_t& e, std::function<int16_t()> decimalProbe) {
  NumericField f;
  f.name = "ie";
  f.store = [&e](float v) { e = platform::ToInt32(v); };
  f.shown = [&e] { return ShownValue(kPlateEField, e); };
  // The text shown counts, read back: three significant digits.
  f.test = [&e, probe = std::move(decimalProbe)](const std::string& shown) -> Warning {
    return FieldWarning(kPlateEField, e, shown, probe());
  };
  // The range has no high end: a value beyond the integer is told as the
  // run-time error it is (the range's warning names a range it meets).
  f.overflowWarning = OverflowWarning(kPlateEField);
  return f;
}

}  // namespace shell
