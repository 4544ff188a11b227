#pragma once
// The numeric fields the two plate programs' main windows share, for the
// table of the input-field component: each stores into a member of the
// program's case, which must outlive the field table.

#include <cstdint>
#include <functional>
#include <string>

#include "shell/field_ranges.h"
#include "shell/qt/input_fields.h"

namespace shell {

// A field stored as a 32-bit float, shown and tested by its range.
NumericField SingleField(const char* name, const FieldRange& range, float& member);

// fy ("ifyk"): a 16-bit integer in kPlateFykField.
NumericField FykField(int16_t& fyk);

// E ("ie"): a 32-bit integer in kPlateEField, judged by the text shown.
NumericField EModulusField(int32_t& e, std::function<int16_t()> decimalProbe);

}  // namespace shell
