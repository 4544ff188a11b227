#pragma once
// The desktop's colours for the system colours of the Windows-era forms
// (&H80000000& plus an index, e.g. &H80000005& the window background), taken
// from the palette so that the windows follow the desktop's colour scheme.

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace platform {

// The colour of a form colour value: a system colour (high bit set) from the
// palette, any other value as &HBBGGRR.
QColor FormColour(std::uint32_t value, const QPalette& palette);

}  // namespace platform
