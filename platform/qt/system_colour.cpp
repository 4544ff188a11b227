#include "platform/qt/system_colour.h"

namespace platform {
namespace {

constexpr std::uint32_t kSystemColour = 0x80000000u;

// The palette role that plays the part of a Windows system colour.
QPalette::ColorRole SystemColourRole(std::uint32_t index) {
  switch (index) {
    case 0x05:  // window background
      return QPalette::Base;
    case 0x06:  // window frame
    case 0x10:  // button shadow
      return QPalette::Dark;
    case 0x07:  // menu text
    case 0x09:  // caption text
      return QPalette::WindowText;
    case 0x08:  // window text
      return QPalette::Text;
    case 0x0D:  // highlight
      return QPalette::Highlight;
    case 0x0E:  // highlighted text
      return QPalette::HighlightedText;
    case 0x0F:  // button face
      return QPalette::Button;
    case 0x12:  // button text
      return QPalette::ButtonText;
    case 0x14:  // button highlight
      return QPalette::Light;
    case 0x15:  // 3D dark shadow
      return QPalette::Shadow;
    case 0x17:  // tool tip text
      return QPalette::ToolTipText;
    case 0x18:  // tool tip background
      return QPalette::ToolTipBase;
    default:  // menu bar (0x04), application workspace, 3D face and the rest
      return QPalette::Window;
  }
}

}  // namespace

QColor FormColour(std::uint32_t value, const QPalette& palette) {
  if ((value & kSystemColour) != 0) return palette.color(QPalette::Active, SystemColourRole(value & 0xFFu));
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

}  // namespace platform
