#pragma once
// The drawing model of the programs: one canvas with a user scale, a current
// position, text printed at that position, lines, boxes, circles, fonts and
// text metrics, so that a picture box, the screen and the printer share one
// drawing code. Every coordinate and length is in user units.
//
// The user scale maps the rectangle (left, top)-(right, bottom) onto the
// drawing area; right < left or bottom < top mirror the axis (a scale whose y
// grows upward has bottom < top). Pictures are named ("pic_l", ...); the
// implementation finds them.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A colour as 0xRRGGBB.
using Rgb = uint32_t;

// The classic 16-colour palette: 0 black, 2 dark green, 4 dark red, 15 white.
Rgb QbColor(int index);

enum class DrawStyle { Solid, Dash, Dot, DashDot, DashDotDot, Invisible };
enum class FillStyle { Solid, Transparent };

class Canvas {
 public:
  virtual ~Canvas() = default;

  // User scale: (x1, y1) at the top-left corner, (x2, y2) at the bottom-right.
  void SetScale(double x1, double y1, double x2, double y2);
  double scaleLeft() const { return left_; }
  double scaleTop() const { return top_; }
  double scaleWidth() const { return width_; }
  double scaleHeight() const { return height_; }
  // True when y grows down the drawing area.
  bool YGrowsDown() const { return height_ > 0; }

  // The paper under a printer's page, in twips; 0 x 0 where the canvas draws
  // on no paper (a picture box, an image).
  void SetPaperSize(double widthTwips, double heightTwips) {
    paperWidth_ = widthTwips;
    paperHeight_ = heightTwips;
  }
  double paperWidthTwips() const { return paperWidth_; }
  double paperHeightTwips() const { return paperHeight_; }

  // Clears the drawing to the background; the current position goes to (0, 0).
  void Clear();

  double currentX() const { return x_; }
  double currentY() const { return y_; }
  void SetCurrentPosition(double x, double y) {
    x_ = x;
    y_ = y;
  }

  // A line in the foreground colour (or the given one); the current position
  // moves to its end.
  void Line(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, Rgb colour);
  // A rectangle outline in the foreground colour, filled as the fill style says.
  void Box(double x1, double y1, double x2, double y2);
  // A rectangle filled with colour (outline included).
  void FilledBox(double x1, double y1, double x2, double y2, Rgb colour);
  // A circle outline around (x, y), filled as the fill style says.
  void Circle(double x, double y, double radius);

  void SetForeColor(Rgb colour) { fore_ = colour; }
  Rgb foreColor() const { return fore_; }
  void SetFillColor(Rgb colour) { fill_ = colour; }
  void SetFillStyle(FillStyle style) { fillStyle_ = style; }
  void SetDrawStyle(DrawStyle style) { drawStyle_ = style; }
  // Line width in dots: pixels on a screen, dots of a 600-dpi printer on paper.
  void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }

  void SetFontName(const std::string& name) { fontName_ = name; }
  void SetFontSize(double points) { fontSize_ = points; }
  void SetBold(bool bold) { bold_ = bold; }
  void SetItalic(bool italic) { italic_ = italic; }
  void SetUnderline(bool underline) { underline_ = underline; }
  const std::string& fontName() const { return fontName_; }
  double fontSize() const { return fontSize_; }
  bool bold() const { return bold_; }
  bool italic() const { return italic_; }
  bool underline() const { return underline_; }

  // Prints text (bytes in code page 1252) with its top-left corner at the
  // current position and keeps the line: the current x moves past the text.
  void Print(std::string_view text);
  // Prints text and moves to the start of the next line.
  void PrintLine(std::string_view text);
  // Prints text in the file system's own bytes (UTF-8), as Print does: a file
  // or folder name is no code page text, and prints as the file system has it.
  void PrintFileSystemText(std::string_view text);

  // Width and height of text in the current font, in user units; both are
  // magnitudes, whatever the direction of the axes.
  virtual double TextWidth(std::string_view text) = 0;
  virtual double TextHeight(std::string_view text) = 0;
  // The width of a text in the file system's own bytes.
  virtual double FileSystemTextWidth(std::string_view text) = 0;

  // Draws the named picture stretched into the rectangle with the top-left
  // corner (x, y), width and height.
  virtual void PaintPicture(std::string_view name, double x, double y, double width, double height) = 0;

 protected:
  struct Pen {
    Rgb colour;
    DrawStyle style;
    int width;
  };
  struct Fill {
    bool filled;
    Rgb colour;
  };
  Pen pen() const { return {fore_, drawStyle_, drawWidth_}; }
  Fill fill() const { return {fillStyle_ == FillStyle::Solid, fill_}; }

  // The primitives, in user units.
  virtual void DoClear() = 0;
  virtual void DoLine(double x1, double y1, double x2, double y2, const Pen& pen) = 0;
  virtual void DoBox(double x1, double y1, double x2, double y2, const Pen& pen, const Fill& fill) = 0;
  virtual void DoCircle(double x, double y, double radius, const Pen& pen, const Fill& fill) = 0;
  virtual void DoText(double x, double y, std::string_view text) = 0;
  virtual void DoFileSystemText(double x, double y, std::string_view text) = 0;
  virtual void ScaleChanged() {}

 private:
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  double x_ = 0, y_ = 0;
  double paperWidth_ = 0, paperHeight_ = 0;
  Rgb fore_ = 0;
  Rgb fill_ = 0;
  FillStyle fillStyle_ = FillStyle::Transparent;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  int drawWidth_ = 1;
  std::string fontName_ = "Arial";
  double fontSize_ = 8.25;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
};

}  // namespace platform
