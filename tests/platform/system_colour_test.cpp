/*
 * Checks that platform::FormColour turns a value into a QColor: plain values hold red in the low
 * byte, then green, then blue, while values with the high bit set take a role's colour from the
 * given palette.
 */
#include "platform/qt/system_colour.h"

#include <gtest/gtest.h>

namespace {

TEST(FormColour, PlainColoursAreBlueGreenRedAndSystemColoursComeFromThePalette) {
  // Each role gets a distinct colour, so a value mapped to the wrong role fails.
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(1, 2, 3));
  palette.setColor(QPalette::Base, QColor(4, 5, 6));
  palette.setColor(QPalette::Button, QColor(7, 8, 9));
  palette.setColor(QPalette::ButtonText, QColor(10, 11, 12));
  struct Case {
    std::uint32_t value;
    QColor colour;
  };
  // For example, 0x0000FF puts 255 in the low byte and gives pure red.
  for (const Case& c : {Case{0x0000FF, QColor(255, 0, 0)}, Case{0x00FF00, QColor(0, 255, 0)},
                        Case{0xFF0000, QColor(0, 0, 255)}, Case{0xC0C0C0, QColor(192, 192, 192)},
                        Case{0x80000004, QColor(1, 2, 3)}, Case{0x80000005, QColor(4, 5, 6)},
                        Case{0x8000000F, QColor(7, 8, 9)}, Case{0x80000012, QColor(10, 11, 12)}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(platform::FormColour(c.value, palette), c.colour);
  }
}

}  // namespace
