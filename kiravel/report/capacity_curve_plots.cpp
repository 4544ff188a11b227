// Capacity-curve plots. One tick stands for 10 MPa: with n = |X|/10 + 1 and
// m = |Y|/10 + 1 (X, Y the Sigx and Sigy limits, in 32-bit floats) the Sigx
// ticks lie 150/n apart and the Sigy ticks 150/m, so that the limits lie one
// tick short of the ends of the 150-unit scales.

#include "kiravel/report/capacity_curve_plots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "section/stiffener_profile.h"
#include "shell/report_layout.h"

namespace kiravel {
namespace {

using platform::FormatNumber;

constexpr platform::Rgb kBlack = 0x000000;
constexpr platform::Rgb kGrey = 0xC0C0C0;
constexpr platform::Rgb kRed = 0xFF0000;
constexpr platform::Rgb kBlue = 0x0000FF;
constexpr platform::Rgb kWhite = 0xFFFFFF;

constexpr const char* kPlateLegend = "  Plate:  tmin, ref DNV-OS";

const char* StiffenerLegend(int16_t checkMode) {
  switch (checkMode) {
    case Buckling: return "  Stiffener: Buckling, ref DNV-RP ";
    case Yield: return "  Stiffener: Yield, ref DNV-OS ";
    default: return "  Stiffener: Buckling/Yield, ref DNV-RP/OS ";
  }
}

// Draws in the plot frame: (x, y) offsets from (left, top).
class Plot {
 public:
  Plot(platform::Canvas& target, double left, double top) : t_(target), left_(left), top_(top) {}

  void MoveTo(double x, double y) { t_.SetCurrentPosition(left_ + x, top_ + y); }
  // A line from the current position by (dx, dy); the position moves to its end.
  void By(double dx, double dy, platform::Rgb colour) {
    const double x = t_.currentX(), y = t_.currentY();
    t_.Line(x, y, x + dx, y + dy, colour);
  }
  void LineTo(double x, double y, platform::Rgb colour) {
    t_.Line(t_.currentX(), t_.currentY(), left_ + x, top_ + y, colour);
  }
  void Text(double x, double y, std::string_view text) {
    MoveTo(x, y);
    t_.Print(text);
  }
  void FilledBox(double x1, double y1, double x2, double y2, platform::Rgb colour) {
    t_.FilledBox(left_ + x1, top_ + y1, left_ + x2, top_ + y2, colour);
  }
  platform::Canvas& target() { return t_; }

 private:
  platform::Canvas& t_;
  double left_, top_;
};

struct Limits {
  double x = 0;  // Sigx limit, MPa (negative)
  float y = 0;   // Sigy limit, MPa (negative, never 0)
};

struct Legend {
  const char* text;
  platform::Rgb colour;
  double y;  // the swatch's height
};

struct Curve {
  const std::vector<CurvePoint>* points;
  platform::Rgb colour;
  // Why the curve has no capacity to draw, and the start of its note.
  const std::string* noCapacity;
  const char* noCurve;
};

// Steps 1 to 3: scale and clear (mode 0), fonts, title, axes and arrowheads.
void DrawFrame(Plot& p, int16_t mode, const char* title) {
  platform::Canvas& t = p.target();
  if (mode == 0) {
    t.SetScale(0, 0, 200, 200);
    t.Clear();
  }
  t.SetFontSize(8);
  t.SetFontName("Arial");
  t.SetDrawWidth(1);
  t.SetForeColor(kBlack);

  p.MoveTo(2, 0);
  t.SetFontSize(t.fontSize() + 2);
  t.SetUnderline(true);
  t.Print(title);
  t.SetUnderline(false);
  t.SetFontSize(t.fontSize() - 2);

  t.SetDrawWidth(2);
  p.MoveTo(20, 180), p.By(160, 0, kBlack);
  p.MoveTo(20, 180), p.By(0, -160, kBlack);
  p.MoveTo(175, 175), p.By(5, 5, kBlack), p.By(-5, 5, kBlack);
  p.MoveTo(15, 25), p.By(5, -5, kBlack), p.By(5, 5, kBlack);
}

// A drawn curve: its points in plot-frame offsets.
struct Point {
  double x, y;
};
using Polyline = std::vector<Point>;

struct Box {
  double left, top, right, bottom;
};

// Whether the segment a-b meets the box (its edges included): the segment
// clipped to the box's four sides keeps a part (Liang-Barsky).
bool Meets(Point a, Point b, const Box& box) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  double enter = 0, leave = 1;
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
    if (enter > leave) return false;
  }
  return true;
}

// How many segments of the drawn curves meet the box, widened by the half
// width of a curve's pen and a little air.
size_t SegmentsMet(const std::vector<Polyline>& drawn, const Box& box) {
  constexpr double kAir = 1.5;
  const Box wide{box.left - kAir, box.top - kAir, box.right + kAir, box.bottom + kAir};
  size_t met = 0;
  for (const Polyline& curve : drawn) {
    for (size_t i = 1; i < curve.size(); ++i) met += Meets(curve[i - 1], curve[i], wide) ? 1 : 0;
  }
  return met;
}

struct NoteRow {
  std::string text;
  platform::Rgb colour;
};

// The notes broken at their words into rows of at most room; each note
// begins a row of its own.
std::vector<NoteRow> NoteRows(platform::Canvas& t, const std::vector<Curve>& curves, double room) {
  std::vector<NoteRow> rows;
  for (const Curve& curve : curves) {
    if (curve.noCapacity->empty()) continue;
    for (std::string& row : shell::WrapWords(curve.noCurve + *curve.noCapacity, room, room,
                                             [&t](std::string_view text) { return t.TextWidth(text); })) {
      if (!row.empty()) rows.push_back({std::move(row), curve.colour});
    }
  }
  return rows;
}

// In place of a curve without a capacity, which would be a bare stretch of
// the Sigx axis that reads like a small capacity: why, in the curve's
// colour, on white, the notes of both curves one above the other. The notes
// stand inside the grid, clear of its axes' ticks, where they hide no drawn
// curve: the widest rows that find such a place, as low and as far left as
// they can stand (by the origin, where the missing curve would lie). Where
// no place is free of the curves, the one that hides least. Black afterwards.
void DrawNoCapacityNotes(Plot& p, const std::vector<Curve>& curves, const std::vector<Polyline>& drawn) {
  platform::Canvas& t = p.target();
  // The grid spans (20, 30)-(170, 180); the ticks reach 2 into it.
  constexpr Box kRoom{23, 31, 169, 176};
  constexpr double kRoomWidth = kRoom.right - kRoom.left;
  const double rowHeight = t.TextHeight("Sigx");
  const double rise = std::max(rowHeight / 2, 1.0);
  std::vector<NoteRow> rows;
  Box place{};
  size_t fewest = std::numeric_limits<size_t>::max();
  // From the whole width of the grid down to two fifths of it.
  for (int tenths = 10; tenths >= 4 && fewest > 0; --tenths) {
    std::vector<NoteRow> wrapped = NoteRows(t, curves, kRoomWidth * tenths / 10);
    if (wrapped.empty()) return;
    double width = 0;
    for (const NoteRow& row : wrapped) width = std::max(width, t.TextWidth(row.text));
    const double height = rowHeight * static_cast<double>(wrapped.size());
    if (width > kRoomWidth || height > kRoom.bottom - kRoom.top) continue;
    for (double top = kRoom.bottom - height; top >= kRoom.top && fewest > 0; top -= rise) {
      for (double left = kRoom.left; left + width <= kRoom.right && fewest > 0; left += kRoomWidth / 40) {
        const Box box{left, top, left + width, top + height};
        const size_t met = SegmentsMet(drawn, box);
        if (met < fewest) fewest = met, place = box, rows = wrapped;
      }
    }
  }
  // Rows that fit nowhere (a word wider than the grid) stand at its top left.
  if (rows.empty()) rows = NoteRows(t, curves, kRoomWidth), place = {kRoom.left, kRoom.top, 0, 0};
  for (size_t k = 0; k < rows.size(); ++k) {
    const double y = place.top + rowHeight * static_cast<double>(k);
    t.SetForeColor(rows[k].colour);
    p.FilledBox(place.left, y, place.left + t.TextWidth(rows[k].text), y + rowHeight, kWhite);
    p.Text(place.left, y, rows[k].text);
  }
  t.SetForeColor(kBlack);
}

// Steps 4 to 10 on the limits given.
void DrawScaleAndCurves(Plot& p, const PanelState& s, Limits limits, const std::vector<Legend>& legends,
                        bool sigyTextFirst, const std::vector<Curve>& curves) {
  platform::Canvas& t = p.target();
  const float nSingle = std::abs(static_cast<float>(limits.x)) / 10 + 1;
  const float mSingle = std::abs(limits.y) / 10 + 1;
  const double n = nSingle, m = mSingle;

  for (int i = 1; i <= n; ++i) {
    const double xi = 20 + 150.0 * i / n;
    t.SetDrawWidth(2);
    p.MoveTo(xi, 177), p.By(0, 5, kBlack);
    t.SetDrawWidth(1);
    p.MoveTo(xi, 180), p.By(0, -150, kGrey);
  }
  for (int i = 2; i <= n; i += 2) p.Text(20 + 150.0 * i / n - 5, 183, FormatNumber(-10.0 * i, "0"));
  for (int j = 1; j <= m; ++j) {
    const double yj = 180 - 150.0 * j / m;
    t.SetDrawWidth(2);
    p.MoveTo(17, yj), p.By(5, 0, kBlack);
    p.Text(5, yj - 5, FormatNumber(-10.0 * j, "0"));
    t.SetDrawWidth(1);
    p.MoveTo(20, yj), p.By(150, 0, kGrey);
  }

  p.Text(175, 190, "Sigx (MPa)");
  p.Text(175, 80, "Tau = " + FormatNumber(s.panel.tau1, "0.0"));

  if (sigyTextFirst) p.Text(10, 10, "Sigy (MPa)");
  for (const Legend& legend : legends) {
    t.SetDrawWidth(2);
    p.MoveTo(40, legend.y), p.By(10, 0, legend.colour);
    p.Text(50, legend.y - 4, legend.text);
  }
  if (!sigyTextFirst) p.Text(10, 10, "Sigy (MPa)");

  t.SetDrawWidth(2);
  std::vector<Polyline> drawn;
  for (const Curve& curve : curves) {
    const std::vector<CurvePoint>& points = *curve.points;
    if (points.empty()) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
    if (limits.y == 0) throw platform::RunError(platform::ErrorCode::DivisionByZero);
    if (!curve.noCapacity->empty()) continue;
    Polyline& line = drawn.emplace_back();
    for (size_t i = 0; i < points.size(); ++i) {
      const float factor = std::abs(points[i].y / limits.y * 150);
      line.push_back({20 + static_cast<double>(i) * (150 / n), 180 - ((m - 1) / m) * factor});
    }
    p.MoveTo(line[0].x, line[0].y);
    for (size_t i = 1; i < line.size(); ++i) p.LineTo(line[i].x, line[i].y, curve.colour);
  }
  DrawNoCapacityNotes(p, curves, drawn);
}

Curve StiffenerCurve(const CapacityCurves& cc) {
  return {&cc.stiffCurvePoints, kRed, &cc.stiffCurveNoCapacity, kNoStiffenerCurve};
}

Curve PlateCurve(const CapacityCurves& cc) {
  return {&cc.plateCurvePoints, kBlue, &cc.plateCurveNoCapacity, kNoPlateCurve};
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\r\n") + lines[i];
  return text;
}

std::string SafetyFormatLine(const PanelCase& c) {
  return std::string(c.safetyFormat == Lrfd ? "Safety format: LRFD" : "Safety format: WSD") + "  UFa = " +
         FormatNumber(c.ufa, "0.00") + "   Material factor:" + FormatNumber(c.gm, "0.00");
}

std::string GeometryLine(const PanelCase& c) {
  return "L = " + FormatNumber(c.l, "0") + "; t = " + FormatNumber(c.t, "0.0") + "; s1/s2 = " +
         FormatNumber(c.s1, "0") + " /" + FormatNumber(c.s2, "0") + " ";
}

std::string ProfileText(const PanelState& s) {
  const int16_t type = s.panel.stiffenerType;
  if (s.panel.stiffenerNotFound.empty() && (type < section::LTable || type > section::IBuiltUp)) return "";
  return PanelStiffenerText(s.panel, s.stiffener);
}

}  // namespace

std::string StiffenerCurveHeader(const PanelState& s) {
  const PanelCase& c = s.panel;
  std::vector<std::string> lines = {"Project: " + c.proj, "Identification: " + c.ident};
  if (c.optimizeZstar == 1 && (s.run.checkMode == Buckling || s.run.checkMode == BucklingAndYield)) {
    lines.push_back("z*-optimized");
  }
  lines.push_back(SafetyFormatLine(c));
  lines.push_back("fykp/fyks = " + FormatNumber(c.fyp, "0") + "/" + FormatNumber(c.fys, "0"));
  lines.push_back(GeometryLine(c));
  lines.push_back(std::string(c.supportCondition == 0 ? "Continuous stiffener:  " : "Sniped stiffener:  ") +
                  ProfileText(s));
  lines.push_back("psd = " + FormatNumber(c.p1, "0.00"));
  return Joined(lines);
}

std::string PlateCurveHeader(const PanelState& s) {
  const PanelCase& c = s.panel;
  return Joined({"Project: " + c.proj, "Identification: " + c.ident, "t = " + FormatNumber(c.t, "0.0") + " mm",
                 SafetyFormatLine(c), "fykp = " + FormatNumber(c.fyp, "0"), GeometryLine(c),
                 "psd = " + FormatNumber(c.p1, "0.00")});
}

std::string DrawStiffenerCapacityCurve(platform::Canvas& target, const PanelState& s, double left, double top,
                                       int16_t mode) {
  const CapacityCurves& cc = s.curves;
  Plot p(target, left, top);
  DrawFrame(p, mode, "Capacity Curve:");
  DrawScaleAndCurves(p, s, {cc.stiffCurveSigxLimit, cc.stiffCurveSigyLimit},
                     {{StiffenerLegend(s.run.checkMode), kRed, 15}}, false, {StiffenerCurve(cc)});
  return StiffenerCurveHeader(s);
}

std::string DrawPlateCapacityCurve(platform::Canvas& target, const PanelState& s, double left, double top,
                                   int16_t mode) {
  const CapacityCurves& cc = s.curves;
  Plot p(target, left, top);
  DrawFrame(p, mode, "Capacity curve");
  DrawScaleAndCurves(p, s, {cc.plateCurveSigxLimit, cc.plateCurveSigyLimit}, {{kPlateLegend, kBlue, 15}}, true,
                     {PlateCurve(cc)});
  return PlateCurveHeader(s);
}

std::string DrawPlateStiffenerCapacityCurves(platform::Canvas& target, const PanelState& s, double left,
                                             double top, int16_t mode) {
  const CapacityCurves& cc = s.curves;
  Plot p(target, left, top);
  DrawFrame(p, mode, "Capacity Curve:");
  // Copies: the widened limits belong to this plot, not to the stiffener curve.
  Limits limits{cc.stiffCurveSigxLimit, cc.stiffCurveSigyLimit};
  const bool plate = s.panel.p1 != 0;
  // Limits of a plate curve are only worth anything while the plate curve is drawn.
  if (plate) {
    if (cc.plateCurveSigxLimit < limits.x) limits.x = cc.plateCurveSigxLimit;
    if (cc.plateCurveSigyLimit < limits.y) limits.y = cc.plateCurveSigyLimit;
  }
  std::vector<Legend> legends;
  std::vector<Curve> curves = {StiffenerCurve(cc)};
  if (plate) {
    legends.push_back({kPlateLegend, kBlue, 15});
    curves.push_back(PlateCurve(cc));
  }
  legends.push_back({StiffenerLegend(s.run.checkMode), kRed, 25});
  DrawScaleAndCurves(p, s, limits, legends, false, curves);
  return StiffenerCurveHeader(s);
}

}  // namespace kiravel
