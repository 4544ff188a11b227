/*
 * Records drawing calls instead of painting: each Do* override appends one Primitive holding its
 * coordinates and the pen, fill or font state in force, and the query methods search that log.
 * Text sizes come from charWidth and lineHeight, so tests can compute where texts fall.
 * OverlappingTexts combines the log with the canvas's y direction to build a box for each text and
 * reports every pair of texts whose boxes share area.
 */
#include "platform/recording_canvas.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace platform {
namespace {

// The characters of a UTF-8 text: every byte that is no continuation byte.
std::size_t Characters(std::string_view utf8) {
  std::size_t n = 0;
  // A UTF-8 continuation byte has the form 10xxxxxx; "é" is the two bytes 0xC3 0xA9, so it counts
  // once.
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

std::vector<RecordingCanvas::Primitive> RecordingCanvas::Of(Kind kind) const {
  std::vector<Primitive> found;
  // Returns copies in log order, so later drawing does not change the result.
  for (const Primitive& p : log_) {
    if (p.kind == kind) found.push_back(p);
  }
  return found;
}

const RecordingCanvas::Primitive* RecordingCanvas::FindText(std::string_view text) const {
  for (const Primitive& p : log_) {
    // The pointer points into the log; a later primitive or ClearLog can leave it dangling.
    if (p.kind == Kind::Text && p.text == text) return &p;
  }
  return nullptr;
}

std::vector<std::pair<RecordingCanvas::Primitive, RecordingCanvas::Primitive>> RecordingCanvas::OverlappingTexts()
    const {
  const std::vector<Primitive> texts = Of(Kind::Text);
  // left, top, right, bottom with top < bottom in user units
  const auto box = [this](const Primitive& p) {
    // With y growing down the box runs from y1 to y1 + lineHeight, otherwise from y1 - lineHeight
    // to y1; min and max keep top below bottom either way.
    const double down = YGrowsDown() ? lineHeight : -lineHeight;
    // Ordinary text is measured in bytes, as TextWidth does; file system text is measured in
    // characters.
    const double width = charWidth * static_cast<double>(p.fileSystemText ? Characters(p.text) : p.text.size());
    return std::array<double, 4>{p.x1, std::min(p.y1, p.y1 + down), p.x1 + width, std::max(p.y1, p.y1 + down)};
  };
  std::vector<std::pair<Primitive, Primitive>> overlapping;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Each pair is checked once, the earlier text first; with charWidth 1 and lineHeight 2 and y
    // down, "ab" at (0,0) spans 0..2 by 0..2 and overlaps any text printed at (1,1).
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const auto a = box(texts[i]), b = box(texts[j]);
      // Boxes that only touch along an edge count as apart.
      const bool apart = a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
      if (!apart) overlapping.emplace_back(texts[i], texts[j]);
    }
  }
  return overlapping;
}

namespace {

// Sets only kind and geometry; every other field keeps its default from Primitive.
RecordingCanvas::Primitive Make(RecordingCanvas::Kind kind, double x1, double y1, double x2, double y2) {
  RecordingCanvas::Primitive p;
  p.kind = kind;
  p.x1 = x1;
  p.y1 = y1;
  p.x2 = x2;
  p.y2 = y2;
  return p;
}

}  // namespace

void RecordingCanvas::PaintPicture(std::string_view name, double x, double y, double width, double height) {
  // x2 and y2 hold the width and height, not a corner.
  Primitive p = Make(Kind::Picture, x, y, width, height);
  p.text = name;
  log_.push_back(p);
}

void RecordingCanvas::DoClear() { log_.push_back(Make(Kind::Clear, 0, 0, 0, 0)); }

void RecordingCanvas::DoLine(double x1, double y1, double x2, double y2, const Pen& pen) {
  Primitive p = Make(Kind::Line, x1, y1, x2, y2);
  p.colour = pen.colour;
  p.style = pen.style;
  log_.push_back(p);
}

void RecordingCanvas::DoBox(double x1, double y1, double x2, double y2, const Pen& pen, const Fill& fill) {
  Primitive p = Make(Kind::Box, x1, y1, x2, y2);
  p.colour = pen.colour;
  p.style = pen.style;
  p.filled = fill.filled;
  p.fillColour = fill.colour;
  log_.push_back(p);
}

void RecordingCanvas::DoCircle(double x, double y, double radius, const Pen& pen, const Fill& fill) {
  // The radius goes into x2; y2 stays 0.
  Primitive p = Make(Kind::Circle, x, y, radius, 0);
  p.colour = pen.colour;
  p.style = pen.style;
  p.filled = fill.filled;
  p.fillColour = fill.colour;
  log_.push_back(p);
}

void RecordingCanvas::DoText(double x, double y, std::string_view text) {
  Primitive p = Make(Kind::Text, x, y, 0, 0);
  p.text = text;
  // Records the font and colour in force at the moment of printing, so later changes do not alter
  // earlier entries.
  p.colour = foreColor();
  p.fontSize = fontSize();
  p.bold = bold();
  p.italic = italic();
  p.underline = underline();
  log_.push_back(p);
}

void RecordingCanvas::DoFileSystemText(double x, double y, std::string_view text) {
  // Relies on DoText appending exactly one primitive, which log_.back() then flags.
  DoText(x, y, text);
  log_.back().fileSystemText = true;
}

double RecordingCanvas::FileSystemTextWidth(std::string_view text) {
  return charWidth * static_cast<double>(Characters(text));
}

void RecordingCanvas::ScaleChanged() {
  // Records the new scale as left, top, right and bottom in user units.
  log_.push_back(Make(Kind::Scale, scaleLeft(), scaleTop(), scaleLeft() + scaleWidth(), scaleTop() + scaleHeight()));
}

}  // namespace platform
