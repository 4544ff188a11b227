#pragma once
// A canvas that draws nothing and records every primitive in user units, for
// tests of drawing code. Text metrics are fixed: every character is charWidth
// wide and a line is lineHeight high, in user units.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace platform {

class RecordingCanvas : public Canvas {
 public:
  enum class Kind { Clear, Line, Box, Circle, Text, Picture, Scale };
  struct Primitive {
    Kind kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // circle: centre and radius in x2; picture: x, y, width, height
    std::string text;                       // text printed, or the picture's name
    bool fileSystemText = false;            // text in the file system's bytes (UTF-8), not the code page's
    Rgb colour = 0;                         // line, outline or text colour
    bool filled = false;
    Rgb fillColour = 0;
    DrawStyle style = DrawStyle::Solid;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
  };

  double charWidth = 1;
  double lineHeight = 2;

  const std::vector<Primitive>& log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // The primitives of one kind, in drawing order.
  std::vector<Primitive> Of(Kind kind) const;
  // The first text primitive with this text; nullptr when none.
  const Primitive* FindText(std::string_view text) const;
  // The pairs of texts that print over each other, in drawing order: each
  // text's box is charWidth a character wide and lineHeight high, running
  // down the drawing area from where it was printed (the scale in force).
  std::vector<std::pair<Primitive, Primitive>> OverlappingTexts() const;

  double TextWidth(std::string_view text) override { return charWidth * static_cast<double>(text.size()); }
  double TextHeight(std::string_view /*text*/) override { return lineHeight; }
  // charWidth a character, not a byte.
  double FileSystemTextWidth(std::string_view text) override;
  void PaintPicture(std::string_view name, double x, double y, double width, double height) override;

 protected:
  void DoClear() override;
  void DoLine(double x1, double y1, double x2, double y2, const Pen& pen) override;
  void DoBox(double x1, double y1, double x2, double y2, const Pen& pen, const Fill& fill) override;
  void DoCircle(double x, double y, double radius, const Pen& pen, const Fill& fill) override;
  void DoText(double x, double y, std::string_view text) override;
  void DoFileSystemText(double x, double y, std::string_view text) override;
  void ScaleChanged() override;

 private:
  std::vector<Primitive> log_;
};

}  // namespace platform
