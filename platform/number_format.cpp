#include "platform/number_format.h"

#include <cstdio>

namespace platform {
namespace {
char g_separator = '.';
}
char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }
std::string FormatNumber(double value, std::string_view) { return std::to_string(value); }
std::string FormatSingle(float value) { return std::to_string(value); }
std::string FormatDouble(double value) { return std::to_string(value); }
int16_t ToInt16(double value) { return static_cast<int16_t>(value); }
int32_t ToInt32(double value) { return static_cast<int32_t>(value); }
}  // namespace platform
