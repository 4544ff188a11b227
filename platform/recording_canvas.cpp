#include "platform/recording_canvas.h"

namespace platform {

std::vector<RecordingCanvas::Primitive> RecordingCanvas::Of(Kind kind) const {
  std::vector<Primitive> found;
  for (const Primitive& p : log_) {
    if (p.kind == kind) found.push_back(p);
  }
  return found;
}

const RecordingCanvas::Primitive* RecordingCanvas::FindText(std::string_view text) const {
  for (const Primitive& p : log_) {
    if (p.kind == Kind::Text && p.text == text) return &p;
  }
  return nullptr;
}

namespace {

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
  p.colour = foreColor();
  p.fontSize = fontSize();
  p.bold = bold();
  p.italic = italic();
  p.underline = underline();
  log_.push_back(p);
}

void RecordingCanvas::ScaleChanged() {
  log_.push_back(Make(Kind::Scale, scaleLeft(), scaleTop(), scaleLeft() + scaleWidth(), scaleTop() + scaleHeight()));
}

}  // namespace platform
