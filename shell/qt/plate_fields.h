#pragma once
// The numeric fields the two plate programs' main windows share, for the
// table of the input-field component: each stores into a member of the
// program's case, which must outlive the field table.

#include <cstdint>
#include <functional>
#include <string>

#include "shell/qt/input_fields.h"

namespace shell {

// A field stored as a 32-bit float and shown in format; with a warning the
// stored value must lie within low..high.
NumericField SingleField(const char* name, float& member, const char* format, double low, double high,
                         const char* warning);

// fy ("ifyk"): a 16-bit integer from 50 to 2000, shown "#00".
NumericField FykField(int16_t& fyk);

// E ("ie"): a 32-bit integer shown "0.00E+0", at least 1000 as the shown text
// reads back (three significant digits).
NumericField EModulusField(int32_t& e, std::function<int16_t()> decimalProbe);

}  // namespace shell
