// The panel sketch: plate fields PL1 and PL2 with the checked stiffener, an end
// view, the dimension lines, the check points and the applied loads (Sigx in
// red at the left, Sigy in green above, shear arrows, psd in blue at the end
// view). Coordinates are relative to the origin, y up.

#include "kiravel/report/panel_sketch.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kiravel {
namespace {

constexpr platform::Rgb kBlack = 0x000000;
constexpr platform::Rgb kLightGrey = 0xC0C0C0;
constexpr platform::Rgb kLightBlue = 0x8080FF;
constexpr platform::Rgb kRed = 0xFF0000;
constexpr platform::Rgb kGreen = 0x00FF00;
constexpr platform::Rgb kBlue = 0x0000FF;
constexpr platform::Rgb kWhite = 0xFFFFFF;

enum class Head { Right, Left, Down, Up };

class Sketch {
 public:
  Sketch(platform::Canvas& target, double x0, double y0) : t_(target), x0_(x0), y0_(y0) {}

  void Line(double x1, double y1, double x2, double y2) { t_.Line(x0_ + x1, y0_ + y1, x0_ + x2, y0_ + y2); }
  void Dashed(double x1, double y1, double x2, double y2) {
    t_.SetDrawStyle(platform::DrawStyle::Dash);
    Line(x1, y1, x2, y2);
    t_.SetDrawStyle(platform::DrawStyle::Solid);
  }
  void Box(double x1, double y1, double x2, double y2) { t_.Box(x0_ + x1, y0_ + y1, x0_ + x2, y0_ + y2); }
  void Circle(double x, double y, double r) { t_.Circle(x0_ + x, y0_ + y, r); }
  void Text(double x, double y, std::string_view text) {
    t_.SetCurrentPosition(x0_ + x, y0_ + y);
    t_.Print(text);
  }
  // Two strokes of length 2*sqrt(2) at 45 degrees to the shaft, from the tip.
  void Arrowhead(double x, double y, Head head) {
    switch (head) {
      case Head::Right:
        Line(x, y, x - 2, y + 2), Line(x, y, x - 2, y - 2);
        break;
      case Head::Left:
        Line(x, y, x + 2, y + 2), Line(x, y, x + 2, y - 2);
        break;
      case Head::Down:
        Line(x, y, x + 2, y + 2), Line(x, y, x - 2, y + 2);
        break;
      case Head::Up:
        Line(x, y, x + 2, y - 2), Line(x, y, x - 2, y - 2);
        break;
    }
  }
  platform::Canvas& target() { return t_; }

 private:
  platform::Canvas& t_;
  double x0_, y0_;
};

void DrawPanel(Sketch& k) {
  platform::Canvas& t = k.target();
  // 1. Panel rectangle, outlined in the target's current foreground colour.
  t.SetDrawStyle(platform::DrawStyle::Solid);
  t.SetFillStyle(platform::FillStyle::Solid);
  t.SetFillColor(kLightGrey);
  k.Box(32, 14, 72, 50);
  t.SetFillStyle(platform::FillStyle::Transparent);
  t.SetForeColor(kBlack);
  t.SetFillColor(kBlack);
  // 2. Spacing dimension at the left.
  k.Line(25, 16, 25, 50);
  k.Line(24, 15, 26, 17), k.Line(24, 49, 26, 51), k.Line(24, 31, 26, 33);
  k.Line(23, 50, 27, 50), k.Line(23, 32, 27, 32), k.Line(23, 16, 27, 16);
  // 3. Texts.
  k.Text(20, 27, "s2"), k.Text(20, 42, "s1"), k.Text(49, 24, "PL2"), k.Text(49, 44, "PL1");
  // 4. Span dimension below the panel.
  k.Line(32, 0, 32, 12), k.Line(72, 0, 72, 4);
  k.Line(32, 1, 72, 1);
  k.Line(31, 0, 33, 2), k.Line(71, 0, 73, 2);
  k.Text(47, 5, "L >= s");
  // 5. Stiffeners in plan: upper neighbour, the checked one, lower neighbour.
  k.Dashed(32, 49.6, 72, 49.6);
  k.Line(32, 48, 72, 48);
  t.SetFillStyle(platform::FillStyle::Solid);
  t.SetFillColor(kLightBlue);
  k.Box(32, 30, 72, 32);
  t.SetFillStyle(platform::FillStyle::Transparent);
  k.Dashed(32, 31.5, 72, 31.5);
  k.Dashed(32, 15.6, 72, 15.6);
  k.Line(32, 16, 72, 16);
  // 6. End view at the right: the plate and three stiffeners.
  k.Line(85, 13, 85, 52);
  for (double h : {50.0, 32.0, 16.0}) {
    k.Line(88, h, 85, h);
    k.Line(88, h, 88, h - 2);
  }
  // 7. Torsional buckling length.
  k.Line(52, 29, 52, 32);
  k.Line(52, 6, 52, 10);
  k.Line(32, 6, 52, 6);
  k.Line(31, 5, 33, 7), k.Line(51, 5, 53, 7);
  k.Text(42, 10, "Lt");
}

void DrawShear(Sketch& k) {
  k.Line(47, 52, 62, 52), k.Line(62, 52, 60, 54);
  k.Line(47, 12, 62, 12), k.Line(47, 12, 49, 10);
  k.Line(30, 25, 30, 38), k.Line(30, 25, 28, 27);
  k.Line(74, 25, 74, 38), k.Line(74, 38, 76, 36);
}

// Positive pressure acts on the plate side, left of the end view.
void DrawPressure(Sketch& k, double p1) {
  const bool plateSide = p1 > 0;
  const double xb = plateSide ? 83 : 90;
  const double xl = plateSide ? 79 : 94;
  k.target().SetForeColor(kBlue);
  k.Line(xb, 50, xb, 14);
  k.Line(xl, 50, xl, 14);
  for (int i = 0; i <= 10; ++i) k.Line(xl, 50 - 3.6 * i, xb, 50 - 3.6 * i);
  const Head head = plateSide ? Head::Right : Head::Left;
  k.Arrowhead(xb, 50, head);
  k.Arrowhead(xb, 14, head);
  k.target().SetForeColor(kBlack);
  k.Text(plateSide ? 79 : 90, 11, "psd");
}

// Compression (negative) lies left of the base line, its head points right.
void DrawLongitudinalStress(Sketch& k, double sigxA, double sigxB) {
  const double m = std::max(std::abs(sigxA), std::abs(sigxB));
  const double xA = 11 + 8 * sigxA / m;
  const double xB = 11 + 8 * sigxB / m;
  k.target().SetForeColor(kRed);
  k.Line(11, 50, 11, 14);
  k.Line(xA, 50, xB, 14);
  for (int i = 0; i <= 10; ++i) k.Line(xA - i * (xA - xB) / 10, 50 - 3.6 * i, 11, 50 - 3.6 * i);
  if (sigxA != 0) k.Arrowhead(11, 50, sigxA < 0 ? Head::Right : Head::Left);
  if (sigxB != 0) k.Arrowhead(11, 14, sigxB < 0 ? Head::Right : Head::Left);
  k.target().SetForeColor(kBlack);
  k.Text(8, 11, "Sigx");
}

// Compression (negative) lies above the base line, its head points down. The
// right end is rounded to a whole unit (halves to even), the left end is not.
void DrawTransverseStress(Sketch& k, double sigyA, double sigyC) {
  const double m = std::max(std::abs(sigyA), std::abs(sigyC));
  const double yA = 62 - 8 * sigyA / m;
  const double yC = std::nearbyint(62 - 8 * sigyC / m);
  k.target().SetForeColor(kGreen);
  k.Line(32, 62, 72, 62);
  k.Line(32, yA, 72, yC);
  for (int i = 0; i <= 20; ++i) k.Line(32 + 2 * i, yA - i * (yA - yC) / 20, 32 + 2 * i, 62);
  if (sigyA != 0) k.Arrowhead(32, 62, sigyA < 0 ? Head::Down : Head::Up);
  if (sigyC != 0) k.Arrowhead(72, 62, sigyC < 0 ? Head::Down : Head::Up);
  k.target().SetForeColor(kBlack);
  k.Text(75, 65, "Sigy");
}

void DrawPointsAndAxes(Sketch& k) {
  platform::Canvas& t = k.target();
  t.SetForeColor(kBlack);
  t.SetFillStyle(platform::FillStyle::Solid);
  t.SetFillColor(kBlack);
  struct Point {
    std::string_view name;
    double x, y, textX, textY;
  };
  static constexpr Point kPoints[] = {{"A", 32, 50, 29, 55},   {"B", 32, 15.6, 28, 17}, {"1", 32, 32, 33, 37},
                                      {"3", 72, 32, 69, 37},   {"C", 72, 50, 73, 55},   {"D", 72, 15.6, 74, 17},
                                      {"2", 52, 32, 52, 37}};
  for (const Point& p : kPoints) {
    k.Circle(p.x, p.y, 0.6);
    k.Text(p.textX, p.textY, p.name);
  }
  k.Line(10, 60, 15, 60), k.Line(15, 60, 13.5, 61.5), k.Line(15, 60, 13.5, 58.5);
  k.Text(16, 63, "x");
  k.Line(10, 60, 10, 65), k.Line(10, 65, 8.5, 63.5), k.Line(10, 65, 11.5, 63.5);
  k.Text(12, 70, "y");
  t.SetFillStyle(platform::FillStyle::Transparent);
  t.SetFillColor(kWhite);
}

}  // namespace

void DrawPanelSketch(platform::Canvas& target, const PanelCase& c, double x0, double y0) {
  Sketch k(target, x0, y0);
  DrawPanel(k);
  if (c.tau1 != 0) DrawShear(k);
  if (c.p1 != 0) DrawPressure(k, c.p1);
  if (c.sigx1 != 0 || c.sigx2 != 0) DrawLongitudinalStress(k, c.sigx1, c.sigx2);
  if (c.sigy1 != 0 || c.sigy3 != 0) DrawTransverseStress(k, c.sigy1, c.sigy3);
  DrawPointsAndAxes(k);
}

}  // namespace kiravel
