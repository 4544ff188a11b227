#include "kiravel/report/capacity_curve_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/report/panel_report.h"
#include "kiravel_engine/panel_fixture.h"
#include "platform/number_format.h"
#include "platform/recording_canvas.h"
#include "platform/run_error.h"
#include "report_test_support.h"

namespace kiravel {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;
using Primitive = RecordingCanvas::Primitive;

constexpr platform::Rgb kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0, kGrey = 0xC0C0C0;

std::vector<Primitive> Lines(const RecordingCanvas& c, platform::Rgb colour) {
  std::vector<Primitive> found;
  for (const Primitive& p : c.Of(Kind::Line)) {
    if (p.colour == colour) found.push_back(p);
  }
  return found;
}

// A curve of the points' Sigy magnitudes at Sigx = 0, 10, 20, ...
std::vector<CurvePoint> Points(std::initializer_list<float> sigy) {
  std::vector<CurvePoint> points;
  float x = 0;
  for (float y : sigy) points.push_back({x, y}), x += 10;
  return points;
}

// The primitives of the plot whose title is printed as title on c: from the
// title to the next change of scale.
std::vector<Primitive> PlotOf(const RecordingCanvas& c, const std::string& title) {
  auto from = std::find_if(c.log().begin(), c.log().end(),
                           [&](const Primitive& p) { return p.kind == Kind::Text && p.text == title; });
  auto to = std::find_if(from, c.log().end(), [](const Primitive& p) { return p.kind == Kind::Scale; });
  return {from, to};
}

// A curve without a capacity is told by a note on white. Where it stood
// across the frame right above the Sigx axis, its ground hid the other curve
// where that meets the axis, and its rows ran past the grid's right edge.
// Every row of a note (a coloured text on its white ground) lies inside the
// grid, the box of the grey grid lines, and no drawn curve segment passes
// under it. Returns the rows, top down.
std::vector<Primitive> ExpectNotesInsideTheGridOffTheCurves(const std::vector<Primitive>& plot) {
  struct Area {
    double left, top, right, bottom;
    bool Holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  };
  const auto lines = [&plot](platform::Rgb colour) {
    std::vector<Primitive> found;
    for (const Primitive& p : plot) {
      if (p.kind == Kind::Line && p.colour == colour) found.push_back(p);
    }
    return found;
  };
  Area grid{1e300, 1e300, -1e300, -1e300};
  for (const Primitive& line : lines(kGrey)) {
    grid = {std::min({grid.left, line.x1, line.x2}), std::min({grid.top, line.y1, line.y2}),
            std::max({grid.right, line.x1, line.x2}), std::max({grid.bottom, line.y1, line.y2})};
  }
  // The curves' segments; the legend swatches stand above the grid.
  std::vector<Primitive> segments;
  for (const platform::Rgb colour : {kRed, kBlue}) {
    for (const Primitive& line : lines(colour)) {
      if (line.y1 >= grid.top || line.y2 >= grid.top) segments.push_back(line);
    }
  }
  std::vector<Primitive> rows;
  for (const Primitive& ground : plot) {
    if (ground.kind != Kind::Box || !ground.filled || ground.fillColour != 0xFFFFFF) continue;
    const auto row = std::find_if(plot.begin(), plot.end(), [&](const Primitive& text) {
      return text.kind == Kind::Text && text.colour != kBlack && text.x1 == ground.x1 && text.y1 == ground.y1;
    });
    if (row == plot.end()) continue;
    rows.push_back(*row);
    SCOPED_TRACE(row->text);
    const Area box{std::min(ground.x1, ground.x2), std::min(ground.y1, ground.y2), std::max(ground.x1, ground.x2),
                   std::max(ground.y1, ground.y2)};
    EXPECT_TRUE(grid.Holds(box.left, box.top) && grid.Holds(box.right, box.bottom))
        << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ") outside the grid ("
        << grid.left << ", " << grid.top << ")-(" << grid.right << ", " << grid.bottom << ")";
    for (const Primitive& segment : segments) {
      bool under = false;
      for (int k = 0; k <= 1000 && !under; ++k) {
        under = box.Holds(segment.x1 + (segment.x2 - segment.x1) * k / 1000,
                          segment.y1 + (segment.y2 - segment.y1) * k / 1000);
      }
      EXPECT_FALSE(under) << "hides the curve segment (" << segment.x1 << ", " << segment.y1 << ")-("
                          << segment.x2 << ", " << segment.y2 << ")";
    }
  }
  return rows;
}

class CurvePlot : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDecimalSeparator('.');
    NewFileDefaults(s);
  }
  PanelState s;
  RecordingCanvas canvas;
};

TEST_F(CurvePlot, OneTickOfSigxGivesOneSegmentToTheAxis) {
  s.curves.stiffCurvePoints = Points({30, 0});
  s.curves.stiffCurveSigxLimit = -10;
  s.curves.stiffCurveSigyLimit = -30;
  DrawStiffenerCapacityCurve(canvas, s, 0, 0, 0);
  // Mode 0 scales and clears first.
  ASSERT_GE(canvas.log().size(), 2u);
  EXPECT_EQ(canvas.log()[0].kind, Kind::Scale);
  EXPECT_EQ(canvas.log()[1].kind, Kind::Clear);
  EXPECT_DOUBLE_EQ(canvas.scaleWidth(), 200);
  // n = 2: ticks at 95 and 170, one label "-20" at 165.
  std::vector<double> ticks;
  for (const Primitive& p : Lines(canvas, kBlack)) {
    if (p.y1 == 177 && p.y2 == 182) ticks.push_back(p.x1);
  }
  EXPECT_EQ(ticks, (std::vector<double>{95, 170}));
  const Primitive* label = canvas.FindText("-20");
  ASSERT_NE(label, nullptr);
  EXPECT_DOUBLE_EQ(label->x1, 165);
  EXPECT_DOUBLE_EQ(label->y1, 183);
  EXPECT_EQ(canvas.FindText("-10")->x1, 5);  // the Sigy label only
  const auto red = Lines(canvas, kRed);
  ASSERT_EQ(red.size(), 2u);  // the legend swatch and one segment
  EXPECT_DOUBLE_EQ(red[0].x1, 40);
  EXPECT_DOUBLE_EQ(red[0].y1, 15);
  EXPECT_DOUBLE_EQ(red[1].x2, 95);
  EXPECT_DOUBLE_EQ(red[1].y2, 180);
  EXPECT_NEAR(red[1].y1, 180 - 150.0 * 3 / 4, 1e-4);
  // The title is underlined two points larger; the target ends in size 8.
  const Primitive* title = canvas.FindText("Capacity Curve:");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->underline);
  EXPECT_DOUBLE_EQ(title->fontSize, 10);
  EXPECT_FALSE(canvas.underline());
  EXPECT_DOUBLE_EQ(canvas.fontSize(), 8);
  EXPECT_NE(canvas.FindText("Tau = 40.0"), nullptr);
  EXPECT_NE(canvas.FindText("  Stiffener: Buckling, ref DNV-RP "), nullptr);
}

TEST_F(CurvePlot, SigyLimitOfMinus35PutsThatPointAt63) {
  s.curves.plateCurvePoints = Points({35, 20, 0});
  s.curves.plateCurveSigxLimit = -20;
  s.curves.plateCurveSigyLimit = -35;
  DrawPlateCapacityCurve(canvas, s, 0, 0, 0);
  const auto blue = Lines(canvas, kBlue);
  ASSERT_EQ(blue.size(), 3u);  // swatch and two segments
  EXPECT_NEAR(blue[1].y1, 63.33, 0.005);
  // m = 4.5: grid lines for j = 1 to 4 only.
  int horizontalGrid = 0;
  for (const Primitive& p : Lines(canvas, kGrey)) horizontalGrid += p.y1 == p.y2;
  EXPECT_EQ(horizontalGrid, 4);
  EXPECT_NE(canvas.FindText("Capacity curve"), nullptr);
  EXPECT_NE(canvas.FindText("  Plate:  tmin, ref DNV-OS"), nullptr);
}

TEST_F(CurvePlot, PrinterModeKeepsScaleAndOffsetsTheFrame) {
  s.curves.stiffCurvePoints = Points({30, 0});
  s.curves.stiffCurveSigxLimit = -10;
  s.curves.stiffCurveSigyLimit = -30;
  canvas.SetScale(0, 0, 400, 700);
  canvas.ClearLog();
  DrawStiffenerCapacityCurve(canvas, s, 40, 300, 1);
  EXPECT_TRUE(canvas.Of(Kind::Clear).empty());
  EXPECT_TRUE(canvas.Of(Kind::Scale).empty());
  EXPECT_DOUBLE_EQ(canvas.FindText("Sigx (MPa)")->x1, 215);
  EXPECT_DOUBLE_EQ(canvas.FindText("Sigx (MPa)")->y1, 490);
}

// The combined plot used to write the widened limits back into the stiffener
// curve, and a plate curve left from an earlier case widened a psd = 0 plot.
TEST_F(CurvePlot, CombinedPlotWidensCopiesOnlyWhileThePlateCurveIsDrawn) {
  s.curves.stiffCurvePoints = Points({30, 0});
  s.curves.stiffCurveSigxLimit = -10;
  s.curves.stiffCurveSigyLimit = -30;
  s.curves.plateCurvePoints = Points({60, 50, 40, 0});
  s.curves.plateCurveSigxLimit = -30;
  s.curves.plateCurveSigyLimit = -60;
  s.panel.p1 = 0.03;
  DrawPlateStiffenerCapacityCurves(canvas, s, 0, 0, 0);
  EXPECT_EQ(s.curves.stiffCurveSigxLimit, -10);
  EXPECT_EQ(s.curves.stiffCurveSigyLimit, -30);
  // n = 4: the stiffener curve ends on the axis at the first tick, 57.5.
  const auto red = Lines(canvas, kRed);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_DOUBLE_EQ(red[1].x2, 20 + 150.0 / 4);
  EXPECT_NEAR(red[1].y1, 180 - (6.0 / 7) * 75, 1e-4);
  EXPECT_EQ(Lines(canvas, kBlue).size(), 4u);
  EXPECT_NE(canvas.FindText("  Plate:  tmin, ref DNV-OS"), nullptr);

  s.panel.p1 = 0;
  RecordingCanvas noPlate;
  DrawPlateStiffenerCapacityCurves(noPlate, s, 0, 0, 0);
  EXPECT_TRUE(Lines(noPlate, kBlue).empty());
  EXPECT_EQ(noPlate.FindText("  Plate:  tmin, ref DNV-OS"), nullptr);
  std::vector<double> ticks;
  for (const Primitive& p : Lines(noPlate, kBlack)) {
    if (p.y1 == 177 && p.y2 == 182) ticks.push_back(p.x1);
  }
  EXPECT_EQ(ticks, (std::vector<double>{95, 170}));
  EXPECT_NE(noPlate.FindText("  Stiffener: Buckling, ref DNV-RP "), nullptr);
  EXPECT_DOUBLE_EQ(noPlate.FindText("  Stiffener: Buckling, ref DNV-RP ")->y1, 21);
}

// A curve without a capacity was drawn as a bare red stretch of the Sigx
// axis from 0 to -10 MPa, with no word, that read like a small capacity. In
// its place stands why, in the curve's colour, broken at its words inside the
// grid; a curve that has a capacity is drawn beside it, not hidden.
TEST_F(CurvePlot, CurveWithoutCapacityIsANoteInsideTheGrid) {
  const std::string euler = "the axial force NSd = 92.7 kN reaches the Euler load Ne = 87.3 kN";
  const std::string yield = "the usage factor 1.25 reaches the allowable value 1.00 at Sigx = -0.5 MPa and Sigy = 0.0 MPa";
  struct Case {
    const char* name;
    decltype(&DrawStiffenerCapacityCurve) plot;
    std::string stiffener, plate;  // why each curve has no capacity
    std::vector<std::pair<std::string, platform::Rgb>> notes;  // top down
    size_t curveSegments;  // of the curves drawn, red and blue
  } cases[] = {
      {"stiffener", DrawStiffenerCapacityCurve, euler, "", {{"No stiffener capacity curve for this case: " + euler, kRed}},
       0},
      {"plate", DrawPlateCapacityCurve, "", yield, {{"No plate capacity curve for this case: " + yield, kBlue}}, 0},
      {"both, the plate's drawn", DrawPlateStiffenerCapacityCurves, euler, "",
       {{"No stiffener capacity curve for this case: " + euler, kRed}}, 3},
      {"both, neither", DrawPlateStiffenerCapacityCurves, euler, yield,
       {{"No stiffener capacity curve for this case: " + euler, kRed},
        {"No plate capacity curve for this case: " + yield, kBlue}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.panel.p1 = 0.03;
    CapacityCurves& cc = s.curves;
    cc.stiffCurvePoints = Points({0, 0});
    cc.stiffCurveSigxLimit = -10;
    cc.stiffCurveSigyLimit = -0.1f;
    cc.stiffCurveNoCapacity = c.stiffener;
    cc.plateCurvePoints = c.plate.empty() ? Points({60, 50, 40, 0}) : Points({0, 0});
    cc.plateCurveSigxLimit = c.plate.empty() ? -30 : -10;
    cc.plateCurveSigyLimit = c.plate.empty() ? -60 : -0.1f;
    cc.plateCurveNoCapacity = c.plate;
    RecordingCanvas plot;
    plot.charWidth = 3;  // 8-point text on a picture box of 200 units
    plot.lineHeight = 7;
    c.plot(plot, s, 0, 0, 0);

    // The curves: only the legend swatches at x 40 to 50 besides the drawn curve.
    size_t segments = 0;
    for (const platform::Rgb colour : {kRed, kBlue}) {
      for (const Primitive& line : Lines(plot, colour)) segments += line.x1 == 40 && line.x2 == 50 ? 0 : 1;
    }
    EXPECT_EQ(segments, c.curveSegments);
    // The notes: their rows in order, whole, inside the frame, over the Sigx axis.
    std::vector<Primitive> rows;
    for (const Primitive& text : plot.Of(Kind::Text)) {
      if (text.colour != kBlack) rows.push_back(text);
    }
    std::sort(rows.begin(), rows.end(), [](const Primitive& a, const Primitive& b) { return a.y1 < b.y1; });
    std::vector<std::pair<std::string, platform::Rgb>> notes;
    for (size_t k = 0; k < rows.size(); ++k) {
      if (!notes.empty() && notes.back().second == rows[k].colour) {
        notes.back().first += " " + rows[k].text;
      } else {
        notes.emplace_back(rows[k].text, rows[k].colour);
      }
      SCOPED_TRACE(rows[k].text);
      EXPECT_GE(rows[k].x1, 20);
      EXPECT_LE(rows[k].x1 + plot.TextWidth(rows[k].text), 200);
      EXPECT_LE(rows[k].y1 + plot.lineHeight, 177 + 1e-9) << "over the Sigx axis and its ticks";
      if (k > 0) {
        EXPECT_GE(rows[k].y1 - rows[k - 1].y1, plot.lineHeight - 1e-9) << "rows over each other";
      }
    }
    EXPECT_GT(rows.size(), notes.size()) << "a note too long for one row is wrapped";
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(plot.foreColor(), kBlack);
    EXPECT_EQ(ExpectNotesInsideTheGridOffTheCurves(plot.log()).size(), rows.size());
  }
}

// An Euler case with pressure: at the first point of the stiffener curve the
// axial force is past the Euler load already, so that curve has no capacity,
// while the plate curve runs from the Sigy axis down to the Sigx axis. Its
// note stands off the plate curve, on the window and on the printed page.
TEST(CurveNote, OfAnEulerCaseHidesNoCurveOnTheWindowAndThePage) {
  platform::SetDecimalSeparator('.');
  PanelState s;
  testing::MakeNewFileState(s);
  testing::MakeEulerFlatBarCase(s);
  s.panel.p1 = 0.05;
  RecalculatePanel(s);
  ComputeStiffenerCapacityCurve(s);
  ComputePlateCapacityCurve(s);
  RecalculatePanel(s);
  ASSERT_FALSE(s.curves.stiffCurveNoCapacity.empty());
  ASSERT_TRUE(s.curves.plateCurveNoCapacity.empty());

  RecordingCanvas window;
  window.charWidth = 3;  // 8-point text on the picture box's 200 units
  window.lineHeight = 7;
  DrawPlateStiffenerCapacityCurves(window, s, 0, 0, 0);
  testing::PageCanvas page(11186, 16118);  // A4's printable area, twips
  s.run.reportKind = PlateStiffenerCapacityCurves;
  PrintPanelReport(s, page, {11186, 16118, {"12.12.2026", 7, 9}});
  for (const auto& [where, plot] : {std::pair{"window", window.log()}, std::pair{"page", PlotOf(page, "Capacity Curve:")}}) {
    SCOPED_TRACE(where);
    size_t blue = 0;
    for (const Primitive& p : plot) blue += p.kind == Kind::Line && p.colour == kBlue ? 1 : 0;
    ASSERT_GT(blue, 3u) << "the plate curve is drawn";
    std::string note;
    for (const Primitive& row : ExpectNotesInsideTheGridOffTheCurves(plot)) note += row.text + " ";
    EXPECT_EQ(note, "No stiffener capacity curve for this case: " + s.curves.stiffCurveNoCapacity + " ");
  }
}

TEST_F(CurvePlot, UnfilledCurveFailsAfterTheFrame) {
  s.curves.stiffCurvePoints.clear();
  s.curves.stiffCurveSigyLimit = -0.1f;
  try {
    DrawStiffenerCapacityCurve(canvas, s, 0, 0, 0);
    FAIL() << "no error";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::IndexOutOfRange);
  }
  EXPECT_NE(canvas.FindText("Sigy (MPa)"), nullptr);
  EXPECT_EQ(Lines(canvas, kRed).size(), 1u);  // the swatch
}

TEST_F(CurvePlot, Headers) {
  s.panel.proj = "Deck";
  s.panel.ident = "Frame 12";
  s.panel.stiffenerType = section::Trapez;
  s.stiffener.H = 200, s.stiffener.B = 300, s.stiffener.tw = 8, s.stiffener.c = 0;
  s.panel.optimizeZstar = 1;
  s.run.checkMode = BucklingAndYield;
  const std::string header = StiffenerCurveHeader(s);
  EXPECT_EQ(header.find("Project: Deck\r\nIdentification: Frame 12\r\nz*-optimized\r\nSafety format: "), 0u)
      << header;
  EXPECT_NE(header.find("Trapez 200x300x8.0\r\npsd = 0.03"), std::string::npos) << header;
  EXPECT_NE(header.find("  UFa = "), std::string::npos);
  EXPECT_EQ(header.substr(header.size() - 2), "03");  // no line break after the last line

  s.run.checkMode = Yield;
  EXPECT_EQ(StiffenerCurveHeader(s).find("z*-optimized"), std::string::npos);
  const std::string plate = PlateCurveHeader(s);
  EXPECT_NE(plate.find("\r\nt = "), std::string::npos) << plate;
  EXPECT_NE(plate.find("\r\nfykp = "), std::string::npos) << plate;
  platform::SetDecimalSeparator(',');
  EXPECT_NE(PlateCurveHeader(s).find("psd = 0,03"), std::string::npos);
  platform::SetDecimalSeparator('.');
}

}  // namespace
}  // namespace kiravel
