/*
 * Draws the girder sketch through a small Sketch wrapper that adds an origin (x0, y0) to each
 * coordinate before passing it to the canvas. DrawGirderSketch calls the parts in a fixed order:
 * plan view, dimension marks, the Sigx and Sigy diagrams, check points and axes, stiffener lines,
 * the girder section and the pressure block. The parts share the canvas's colour, fill and
 * draw-style state. Most set what they need, but several rely on what an earlier part left, so
 * reordering them changes the look. A load diagram whose values are zero draws nothing.
 */
#include "solvane/report/girder_sketch.h"

#include <cmath>

namespace solvane {
namespace {

using platform::Canvas;
using platform::DrawStyle;
using platform::FillStyle;
using platform::Rgb;

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kOrange = 0xFF8000;
constexpr Rgb kWhite = 0xFFFFFF;

// Sketch coordinates moved by the origin.
class Sketch {
 public:
  // Holds a reference to the canvas, so a Sketch must not outlive it.
  Sketch(Canvas& t, double x0, double y0) : t_(t), x0_(x0), y0_(y0) {}
  void Line(double a, double b, double c, double d) { t_.Line(x0_ + a, y0_ + b, x0_ + c, y0_ + d); }
  // A box at (a, b) of size w x h.
  void Box(double a, double b, double w, double h) { t_.Box(x0_ + a, y0_ + b, x0_ + a + w, y0_ + b + h); }
  void Circle(double a, double b, double r) { t_.Circle(x0_ + a, y0_ + b, r); }
  // A text that stays on its line.
  void Text(double a, double b, const char* text) {
    // Dimensions reads the current y after Text, so Text must leave the position on the line it
    // printed.
    t_.SetCurrentPosition(x0_ + a, y0_ + b);
    t_.Print(text);
  }
  // A text that ends its line.
  void TextLine(double a, double b, const char* text) {
    t_.SetCurrentPosition(x0_ + a, y0_ + b);
    t_.PrintLine(text);
  }
  Canvas& target() { return t_; }
  double x0() const { return x0_; }

 private:
  Canvas& t_;
  double x0_, y0_;
};

void PlanView(Sketch& k) {
  Canvas& t = k.target();
  t.SetFillColor(kSketchBayShade);
  t.SetFillStyle(FillStyle::Solid);
  // The shaded box spans x 17 to 46 and is drawn before the outlines, so the outlines drawn over
  // it stay visible.
  k.Box(17, 15, 29, 35);
  t.SetFillStyle(FillStyle::Transparent);
  t.SetForeColor(kBlack);
  k.Box(17, 15, 2, 35);
  k.Box(44, 15, 28, 35);
  t.SetDrawStyle(DrawStyle::Solid);
  k.Line(19, 15, 19, 50);
  t.SetFillStyle(FillStyle::Solid);
  t.SetFillColor(kOrange);
  // Only this box gets the orange fill; the fill turns transparent right after, so the remaining
  // boxes are outlines alone.
  k.Box(32, 15, 2, 35);
  t.SetFillStyle(FillStyle::Transparent);
  k.Box(44, 15, 2, 35);
  k.Box(57, 15, 2, 35);
  k.Line(70, 15, 70, 50);
  t.SetDrawStyle(DrawStyle::Dash);
  // Each dashed line runs one unit right of a member's left edge, through the middle of the
  // two-unit-wide boxes.
  for (double x : {18.0, 33.0, 45.0, 58.0, 71.0}) k.Line(x, 15, x, 50);
  t.SetDrawStyle(DrawStyle::Solid);
}

void Dimensions(Sketch& k) {
  Canvas& t = k.target();
  k.Line(13, 15, 15, 15);
  k.Line(13, 14, 15, 16);
  k.Line(14, 15, 14, 50);
  k.Line(13, 50, 15, 50);
  k.Line(13, 49, 15, 51);
  k.Text(9, 35, "Lg");
  k.Line(27, 35, 27, 40);
  k.Line(26, 34, 28, 36);
  k.Line(26, 39, 28, 41);
  k.Text(28, 40, "s");
  k.Line(18, 3, 18, 12);
  k.Line(33, 8, 33, 12);
  k.Line(45, 8, 45, 12);
  k.Line(71, 3, 71, 12);
  k.Line(18, 9, 45, 9);
  k.Line(17, 8, 19, 10);
  k.Line(32, 8, 34, 10);
  k.Line(44, 8, 46, 10);
  k.Text(25, 13.5, "L1");
  // "L2" keeps the line of "L1": only its x is set.
  t.SetCurrentPosition(k.x0() + 38, t.currentY());
  t.PrintLine("L2");
  k.Line(18, 4, 71, 4);
  k.Line(17, 3, 19, 5);
  k.Line(70, 3, 72, 5);
  k.Text(48, 9, "Lp");
}

// A pair of arrowhead lines from the tip (x, y) to (x + dx, y +- dy).
void Head(Sketch& k, double x, double y, double dx, double dy) {
  k.Line(x, y, x + dx, y + dy);
  k.Line(x, y, x + dx, y - dy);
}

void SigxDiagram(Sketch& k, double sigx1, double sigx3) {
  // With both values zero, m below would be zero and the scaling would divide by it.
  if (sigx1 == 0 && sigx3 == 0) return;
  Canvas& t = k.target();
  t.SetForeColor(kRed);
  k.Line(6, 50, 6, 14);
  // The larger magnitude spans 4 units. For example, sigx1 = -100 and sigx3 = 50 give m = 100, a1
  // = 2 and a3 = 8.
  const double m = std::abs(sigx1) > std::abs(sigx3) ? std::abs(sigx1) : std::abs(sigx3);
  const double a1 = 6 + 4 * sigx1 / m;
  const double a3 = 6 + 4 * sigx3 / m;
  k.Line(a1, 50, a3, 14);
  for (int i = 0; i <= 10; ++i) {
    const double y = 50 - 3.6 * i;
    // Eleven hatch lines, 3.6 apart, from y 50 to 14. Each runs from the sloped line at tenth i to
    // the axis at x 6; with a1 = 2 and a3 = 8, i = 5 starts at x 5.
    k.Line(a1 - i * (a1 - a3) / 10, y, 6, y);
  }
  // Compression points right, towards the plate; tension left.
  if (sigx1 != 0) Head(k, 6, 50, sigx1 < 0 ? -2 : 2, 2);
  if (sigx3 != 0) Head(k, 6, 14, sigx3 < 0 ? -2 : 2, 2);
  t.SetForeColor(kBlack);
  k.TextLine(2, 12, "Sigx");
}

void SigyDiagram(Sketch& k, double sigy1) {
  if (sigy1 == 0) return;
  Canvas& t = k.target();
  t.SetForeColor(kGreen);
  k.Line(17, 58, 44, 58);
  k.Line(17, 64, 44, 64);
  for (int i = 0; i <= 10; ++i) {
    const double x = 17 + 2.7 * i;
    k.Line(x, 64, x, 58);
  }
  // For a negative sigy1 the arrow tips sit on the line at y 58; otherwise they sit on the line at
  // y 64.
  if (sigy1 < 0) {
    k.Line(17, 58, 19, 60);
    k.Line(17, 58, 15, 60);
    k.Line(44, 58, 46, 60);
    k.Line(44, 58, 42, 60);
  } else {
    k.Line(17, 64, 19, 62);
    k.Line(17, 64, 15, 62);
    k.Line(44, 64, 46, 62);
    k.Line(44, 64, 42, 62);
  }
  t.SetForeColor(kBlack);
  k.TextLine(47, 63, "Sigy");
}

void CheckPointsAndAxes(Sketch& k) {
  Canvas& t = k.target();
  t.SetFillStyle(FillStyle::Solid);
  t.SetFillColor(kBlack);
  k.Circle(33, 15, 0.6);
  k.Circle(33, 50, 0.6);
  k.Circle(33, 32, 0.6);
  k.Text(34.5, 15, "3");
  k.Text(34.5, 54, "1");
  k.Text(34.5, 35, "2");
  k.Line(5, 60, 10, 60);
  k.Line(10, 60, 8.5, 61.5);
  k.Line(10, 60, 8.5, 58.5);
  k.TextLine(11, 63, "x");
  k.Line(5, 60, 5, 65);
  k.Line(5, 65, 3.5, 63.5);
  k.Line(5, 65, 6.5, 63.5);
  k.TextLine(7, 69, "y");
}

void Stiffeners(Sketch& k) {
  Canvas& t = k.target();
  t.SetFillStyle(FillStyle::Solid);
  // Stiffeners leaves the fill solid white. Section's box is filled with it, and that is the state
  // the sketch ends in.
  t.SetFillColor(kWhite);
  for (int j = 1; j <= 6; ++j) {
    const double y = 15 + 5 * j;
    k.Line(19, y, 32, y);
    k.Line(34, y, 44, y);
    k.Line(46, y, 57, y);
    k.Line(59, y, 70, y);
  }
}

void Section(Sketch& k, double d) {
  Canvas& t = k.target();
  k.Box(85 + d, 15, 6, 35);
  // Only the plate-side edge of the section is drawn two wide; the width returns to 1 for
  // everything after.
  t.SetDrawWidth(2);
  k.Line(85 + d, 15, 85 + d, 50);
  t.SetDrawWidth(1);
  k.Line(90.5 + d, 15, 90.5 + d, 50);
  for (int j = 1; j <= 6; ++j) {
    const double y = 15 + 5 * j;
    k.Line(85 + d, y, 88 + d, y);
    k.Line(88 + d, y, 88 + d, y - 2);
  }
  k.Line(88 + d, 25, 91 + d, 25);
  k.Line(88 + d, 40, 91 + d, 40);
  k.Line(94 + d, 25, 96 + d, 25);
  k.Line(94 + d, 24, 96 + d, 26);
  k.Line(94 + d, 40, 96 + d, 40);
  k.Line(94 + d, 39, 96 + d, 41);
  k.Line(95 + d, 25, 95 + d, 40);
  k.Text(96 + d, 36, "Lt");
}

void Pressure(Sketch& k, double p1) {
  if (p1 == 0) return;
  Canvas& t = k.target();
  t.SetForeColor(kBlue);
  // The block's outer edge, its edge at the section and the direction of the heads.
  const double outer = p1 > 0 ? 77 : 96;
  const double inner = p1 > 0 ? 81 : 92;
  const double dx = p1 > 0 ? -2 : 2;
  k.Line(outer, 50, outer, 15);
  k.Line(inner, 50, inner, 15);
  for (int i = 0; i <= 10; ++i) {
    const double y = 50 - 3.5 * i;
    // Eleven hatch lines, 3.5 apart from y 50 to 15, span the block between x 77 and 81 or between
    // x 92 and 96.
    k.Line(p1 > 0 ? 77 : 92, y, p1 > 0 ? 81 : 96, y);
  }
  Head(k, inner, 50, dx, 2);
  Head(k, inner, 15, dx, 2);
  t.SetForeColor(kBlack);
  k.TextLine(p1 > 0 ? 77 : 92, 14, "psd");
}

}  // namespace

void DrawGirderSketch(Canvas& target, const GirderCase& c, double x0, double y0) {
  Sketch k(target, x0, y0);
  PlanView(k);
  Dimensions(k);
  SigxDiagram(k, c.sigx1, c.sigx3);
  SigyDiagram(k, c.sigy1);
  CheckPointsAndAxes(k);
  Stiffeners(k);
  // The section (x 85 to 91) and the pressure block swap sides. With p1 < 0 the section moves to
  // 77 to 83 and the block takes 92 to 96; otherwise the block sits at 77 to 81.
  Section(k, c.p1 < 0 ? -8 : 0);
  Pressure(k, c.p1);
}

void DrawGirderSketchBox(Canvas& pic21, const GirderState& s) {
  // Top 75 and bottom 0 make y grow upwards. The highest text, "y" at 69, lands at 74 after the
  // origin's 5 and so stays inside the box.
  pic21.SetScale(0, 75, 100, 0);
  pic21.Clear();
  DrawGirderSketch(pic21, s.girder, 0, 5);
}

}  // namespace solvane
