/*
 * Implements the Canvas calls that track the current position; the actual drawing goes to the
 * subclass's Do primitives, and each call then moves the position to where the next one continues.
 */
#include "platform/canvas.h"

#include <array>

namespace platform {

Rgb QbColor(int index) {
  static constexpr std::array<Rgb, 16> kPalette{
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
  };
  // Masking with 15 keeps any index inside the table: 17 gives entry 1.
  return kPalette[static_cast<size_t>(index & 15)];
}

void Canvas::SetScale(double x1, double y1, double x2, double y2) {
  left_ = x1;
  top_ = y1;
  width_ = x2 - x1;
  height_ = y2 - y1;
  // Subclasses are told of the new scale only after all four fields hold it.
  ScaleChanged();
}

void Canvas::Clear() {
  DoClear();
  x_ = 0;
  y_ = 0;
}

void Canvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, fore_); }

void Canvas::Line(double x1, double y1, double x2, double y2, Rgb colour) {
  DoLine(x1, y1, x2, y2, Pen{colour, drawStyle_, drawWidth_});
  x_ = x2;
  y_ = y2;
}

void Canvas::Box(double x1, double y1, double x2, double y2) {
  DoBox(x1, y1, x2, y2, pen(), fill());
  x_ = x2;
  y_ = y2;
}

void Canvas::FilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
  DoBox(x1, y1, x2, y2, Pen{colour, drawStyle_, drawWidth_}, Fill{true, colour});
  x_ = x2;
  y_ = y2;
}

void Canvas::Circle(double x, double y, double radius) {
  DoCircle(x, y, radius, pen(), fill());
  x_ = x;
  y_ = y;
}

void Canvas::Print(std::string_view text) {
  DoText(x_, y_, text);
  const double w = TextWidth(text);
  // On a mirrored x axis, as with a scale from 100 to 0, x falls by the width, so text still
  // advances rightward.
  x_ += width_ >= 0 ? w : -w;
}

void Canvas::PrintFileSystemText(std::string_view text) {
  DoFileSystemText(x_, y_, text);
  const double w = FileSystemTextWidth(text);
  x_ += width_ >= 0 ? w : -w;
}

void Canvas::PrintLine(std::string_view text) {
  DoText(x_, y_, text);
  const double h = TextHeight(text);
  // A new line starts at the scale's left edge, not at 0.
  x_ = left_;
  y_ += YGrowsDown() ? h : -h;
}

}  // namespace platform
