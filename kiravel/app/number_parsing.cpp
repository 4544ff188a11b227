/*
 * Both functions return 0 and ignore their arguments.
 */
#include "kiravel/app/number_parsing.h"
namespace kiravel {
int16_t ProbeDecimalSeparator() { return 0; }
float ParseNumber(std::string&, int16_t) { return 0; }
}  // namespace kiravel
