// The plate figure: outline and dimensions, axis symbol, shear arrows, the
// longitudinal and transverse stress diagrams, the effective widths and the
// design transverse stress, the corners. Units of the target, y upward.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/dimension_labels.h"
#include "shell/report_layout.h"
#include "ulmeno/report/plate_drawings.h"

namespace ulmeno {
namespace {

using platform::Canvas;
using platform::CheckedDiv;

constexpr platform::Rgb kBlack = 0x000000;
constexpr platform::Rgb kWhite = 0xFFFFFF;
constexpr platform::Rgb kRed = 0xFF0000;    // longitudinal stresses
constexpr platform::Rgb kGreen = 0x00FF00;  // transverse stresses
constexpr platform::Rgb kPlateGrey = 0xC0C0C0;

// A value beside a diagram, kept inside the figure (FigureValue).
std::string Value(Canvas& t, double v) { return shell::FigureValue(t, platform::FormatNumber(v, "##0.0")); }

struct Geometry {
  double q, xc, yc, xL, xR, H, yT, yB, v, w;
};

// An arrowhead with its tip at (tx, ty) pointing along (dx, dy): 25 strokes
// across the direction, growing towards the base.
void Arrowhead(Canvas& t, const Geometry& g, double tx, double ty, double dx, double dy, double divisor) {
  for (int i = 1; i <= 25; ++i) {
    const double cx = tx - i * g.v / 25 * dx;
    const double cy = ty - i * g.v / 25 * dy;
    const double half = i * g.w / divisor;
    t.Line(cx - half * -dy, cy - half * dx, cx + half * -dy, cy + half * dx);
  }
}

void TextAt(Canvas& t, double x, double y, const std::string& text) {
  t.SetCurrentPosition(x, y);
  t.Print(text);
}

// A text centred on x.
void Centred(Canvas& t, double x, double y, const std::string& text) {
  TextAt(t, x - t.TextWidth(text) / 2, y, text);
}

// The most shear arrows drawn along a long edge: one in every third of its 40
// units of figure, about two pixels apart on the screen.
constexpr double kMostEdgeArrows = 120;

void ShearArrows(Canvas& t, const Geometry& g, double L, double s) {
  for (int j = 1; j <= 3; ++j) {
    const double top = g.yT - 16 * g.q * (j - 1);
    const double bottom = top - 8 * g.q;
    t.Line(g.xL - 1, top, g.xL - 1, bottom);
    Arrowhead(t, g, g.xL - 1, bottom, 0, -1, 25);
    t.Line(g.xR + 1, top, g.xR + 1, bottom);
    Arrowhead(t, g, g.xR + 1, top, 0, 1, 25);
  }
  const double n = 3 * CheckedDiv(L, s);
  const double pitch = 8 * g.q + CheckedDiv(16, n - 1);
  // Shafts k = 0 ... while k <= n - 1. Beyond kMostEdgeArrows a long edge's
  // arrows lie closer than the figure can show them, and drawing them all
  // would cost in proportion to L/s (millions for a narrow strip): one shaft
  // in every `stride` is drawn, at its own place.
  // The count stays a double: L/s of a sliver lies beyond any integer.
  const double count = std::floor(n - 1) + 1;
  const double stride = std::max(1.0, std::ceil(count / kMostEdgeArrows));
  for (double k = 0; k < count; k += stride) {
    const double left = g.xL + k * pitch;
    const double right = left + 8 * g.q;
    t.Line(left, g.yB - 1, right, g.yB - 1);
    Arrowhead(t, g, left, g.yB - 1, -1, 0, 25);
    t.Line(left, g.yT + 1, right, g.yT + 1);
    Arrowhead(t, g, right, g.yT + 1, 1, 0, 25);
  }
}

// One label of the effective-width dimension, its line centred on ym: a
// white band blanks the dimension line behind it.
void WidthLabel(Canvas& t, double xE, double ym, double value) {
  const double h = t.TextHeight("0");
  // The signed height of a line in the target's y direction.
  const double down = t.YGrowsDown() ? h : -h;
  t.SetForeColor(kWhite);
  t.Box(xE + 8, ym - down / 2, xE + 13, ym + down / 2);
  t.SetForeColor(kBlack);
  TextAt(t, xE + 4, ym - down / 2, Value(t, value) + "*)");
}

// The labels of the effective-width dimension, each a value centred on its
// stretch, kept clear of the corner letters "A" and "B" beside them (a label
// beside a narrow end band moves in): a label that would still overlap one
// before it, or that finds no room between the letters, is left out.
struct Stretch {
  double middle, value;
};
void WidthLabels(Canvas& t, const Geometry& g, double xE, const std::vector<Stretch>& stretches) {
  const double h = t.TextHeight("0");
  std::vector<double> middles;
  for (const Stretch& stretch : stretches) {
    const std::optional<double> clear = shell::ClearOfCornerLetters(stretch.middle, g.yT, g.yB, h);
    if (!clear) return;
    middles.push_back(*clear);
  }
  const std::vector<bool> kept = shell::LabelsThatFit(middles, h);
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    if (kept[i]) WidthLabel(t, xE, middles[i], stretches[i].value);
  }
}

}  // namespace

void DrawPlateFigure(PlateState& s, Canvas& t, double originX, double originY) {
  const PlateCase& c = s.plate;
  const PlateResults& r = s.results;
  Geometry g{};
  g.q = CheckedDiv(c.b, c.a);
  g.xc = originX + 50;
  g.yc = originY + 37;
  g.xL = g.xc - 20;
  g.xR = g.xc + 20;
  g.H = 40 * g.q;
  g.yT = g.yc + 20 * g.q;
  g.yB = g.yc - 20 * g.q;
  g.v = 8 * g.q / 3;
  g.w = 8 * g.q / 9;

  // 1. Set-up.
  s.run.printFontSize = 10;
  t.SetFontName("arial");
  t.SetFontSize(s.run.printFontSize - 1);
  t.SetBold(false);
  t.SetItalic(false);
  t.SetUnderline(false);
  t.SetDrawWidth(2);
  t.SetFillColor(kPlateGrey);
  t.SetFillStyle(platform::FillStyle::Solid);

  // 2. The plate.
  t.Box(g.xL, g.yB, g.xL + 40, g.yB + g.H);
  t.SetFillStyle(platform::FillStyle::Transparent);
  t.SetForeColor(kBlack);
  t.Box(g.xL, g.yB, g.xL + 40, g.yB + g.H);
  t.SetDrawWidth(1);
  t.SetDrawStyle(platform::DrawStyle::Dash);
  t.Box(g.xL + 1, g.yB + 1, g.xL + 39, g.yB + g.H - 1);
  t.SetDrawStyle(platform::DrawStyle::Solid);

  // 3, 4. Dimensions L and s.
  t.Line(g.xL, g.yB - 6, g.xR, g.yB - 6);
  t.Line(g.xL, g.yB - 4, g.xL, g.yB - 8);
  t.Line(g.xR, g.yB - 4, g.xR, g.yB - 8);
  TextAt(t, g.xc - 3, g.yB - 2, "L (L>=s)");
  t.Line(g.xR + 4, g.yB, g.xR + 8, g.yB);
  t.Line(g.xR + 4, g.yT, g.xR + 8, g.yT);
  t.Line(g.xR + 6, g.yB, g.xR + 6, g.yT);
  TextAt(t, g.xR + 3, g.yc + 2, "s");

  // 5. Axis symbol.
  t.Line(g.xR + 12, g.yc, g.xR + 18, g.yc);
  Arrowhead(t, g, g.xR + 18, g.yc, 1, 0, 20);
  TextAt(t, g.xR + 18, g.yc + 3, "x");
  t.Line(g.xR + 12, g.yc, g.xR + 12, g.yc + 9);
  Arrowhead(t, g, g.xR + 12, g.yc + 9, 0, 1, 25);
  TextAt(t, g.xR + 13, g.yc + 11, "y");

  // 6. Shear, whatever its sign.
  if (c.tau != 0) ShearArrows(t, g, c.a, c.b);

  // 7. Longitudinal stresses along A-B.
  const double sA = c.sigx1, sB = c.sigx2;
  const double y1 = g.yT - g.H * CheckedDiv(r.ineffFrom, c.b);
  const double y2 = g.yT - g.H * CheckedDiv(r.ineffTo, c.b);
  if (sA != 0 || sB != 0) {
    t.SetForeColor(kRed);
    const double x0 = originX + 13;
    t.Line(x0, g.yT, x0, g.yB);
    const double m = std::max(std::abs(sA), std::abs(sB));
    const double xA = x0 + 6 * sA / m;
    const double xB = x0 + 6 * sB / m;
    t.Line(xA, g.yT, xB, g.yB);
    for (int k = 0; k <= 20; ++k) {
      const double y = g.yT - k * g.H / 20;
      t.Line(xA - k * (xA - xB) / 20, y, x0, y);
    }
    if (sA != 0) Arrowhead(t, g, x0, g.yT, sA < 0 ? 1 : -1, 0, 20);
    if (sB != 0) Arrowhead(t, g, x0, g.yB, sB < 0 ? 1 : -1, 0, 20);
    t.SetForeColor(kBlack);
    TextAt(t, originX, g.yc + 2, "Sigx");
    // Above "Sigx" also where the plate is too narrow to part them.
    const double h = t.TextHeight("0");
    Centred(t, (xA + x0) / 2, std::max(g.yT + 5, g.yc + 2 + h), Value(t, c.sigx1));
    Centred(t, (xB + x0) / 2, g.yB - 2, Value(t, c.sigx2));
  }

  // 8. Effective widths.
  if (r.Cx < 1) {
    const double xE = originX + 15;
    const auto extension = [&](double y) { t.Line(xE + 6, y, g.xL - 4, y); };
    for (double y : {g.yT, g.yB, y1, y2}) extension(y);
    t.Line(xE + 8, g.yT, xE + 8, g.yB);
    if (r.psi > 0) {
      WidthLabels(t, g, xE, {{(g.yT + y1) / 2, sA < sB ? r.be1 : r.be2}, {(y2 + g.yB) / 2, sA < sB ? r.be2 : r.be1}});
    } else {
      const double y0 = g.yB + g.H * CheckedDiv(sB, sB - sA);
      extension(y0);
      if (sA < sB) {
        WidthLabels(t, g, xE, {{(g.yT + y1) / 2, r.be1}, {(y0 + g.yB) / 2, r.bt}, {(y2 + y0) / 2, r.be2}});
      } else {
        WidthLabels(t, g, xE, {{(y0 + g.yT) / 2, r.bt}, {(y0 + y1) / 2, r.be2}, {(g.yB + y2) / 2, r.be1}});
      }
    }
  }

  // 9. Transverse stresses along A-C.
  const double tA = c.sigy1, tC = c.sigy3;
  if (tA != 0 || tC != 0) {
    t.SetForeColor(kGreen);
    const double yb = g.yT + 10;
    t.Line(g.xL, yb, g.xL + 40, yb);
    const double m = std::max(std::abs(tA), std::abs(tC));
    const double yA = yb - 6 * tA / m;
    const double yC = yb - 6 * tC / m;
    t.Line(g.xL, yA, g.xR, yC);
    for (int k = 0; k <= 40; ++k) t.Line(g.xL + k, yA - k * (yA - yC) / 40, g.xL + k, yb);
    if (tA != 0) Arrowhead(t, g, g.xL, yb, 0, tA < 0 ? -1 : 1, 20);
    if (tC != 0) Arrowhead(t, g, g.xR, yb, 0, tC < 0 ? -1 : 1, 20);
    t.SetForeColor(kBlack);
    // "Sigy" stands right of the value at C, and above the axis symbol's "y"
    // where the plate is too narrow to part them.
    const std::string valueC = Value(t, c.sigy3);
    const double h = t.TextHeight("0");
    const double sigyX = std::max(g.xR + 8, g.xR + 2 + t.TextWidth(valueC) + t.TextWidth(" "));
    TextAt(t, sigyX, std::max(yb + 2, g.yc + 11 + h), "Sigy");
    const std::string a = Value(t, c.sigy1);
    TextAt(t, g.xL - t.TextWidth(a) - 2, (yA + yb) / 2 + 1, a);
    TextAt(t, g.xR + 2, (yb + yC) / 2 + 1, valueC);
  }

  // 10. The design transverse stress and where it is taken.
  if ((tA < 0 || tC < 0) && tA != tC) {
    const double along = 40 * CheckedDiv(r.sigyDist, c.a);
    const double xe = tA < tC ? g.xL : g.xR;
    const double xd = tA < tC ? g.xL + along : g.xR - along;
    t.SetDrawStyle(platform::DrawStyle::DashDot);
    t.Line(xd, g.yT + 2, xd, g.yT + 16);
    t.SetDrawStyle(platform::DrawStyle::Solid);
    Centred(t, xd, g.yT + 19, Value(t, -r.Sigy));
    t.Line(xe, g.yT + 2, xe, g.yT + 5);
    t.Line(xe, g.yT + 4, xd, g.yT + 4);
    Centred(t, (xe + xd) / 2, g.yT + 7, Value(t, r.sigyDist));
  }

  // 11. Corners.
  t.SetFillStyle(platform::FillStyle::Solid);
  t.SetFillColor(kBlack);
  t.Circle(g.xL, g.yT, 0.5);
  t.Circle(g.xR, g.yT, 0.5);
  t.Circle(g.xL, g.yB, 0.5);
  t.Circle(g.xR, g.yB, 0.5);
  TextAt(t, g.xL - 2, g.yT + 3, "A");
  TextAt(t, g.xL - 2, g.yB - 1, "B");
  TextAt(t, g.xR + 1, g.yT + 3, "C");
  TextAt(t, g.xR + 1, g.yB - 1, "D");

  // 12. Legend.
  if (r.Cx < 1) TextAt(t, originX + 6, g.yB - 7, "*) Effective width");
}

}  // namespace ulmeno
