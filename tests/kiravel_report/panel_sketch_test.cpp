/*
 * Checks DrawPanelSketch, which draws the panel with its loads: red lines for the longitudinal
 * stress, green for the transverse stress, black for the shear arrows and blue for the lateral
 * pressure. Each test builds a PanelCase, draws it on a fresh RecordingCanvas and compares line
 * segments by colour. The origin is subtracted first so that coordinates are relative to the
 * sketch. Exact endpoint matches and segment counts pin down arrow heads, line ends and rounding.
 */
#include "kiravel/report/panel_sketch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "platform/recording_canvas.h"

namespace kiravel {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;
using Primitive = RecordingCanvas::Primitive;

// Colours in 0xRRGGBB form, compared exactly with each line's recorded colour.
constexpr platform::Rgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0;

bool IsLine(const Primitive& p, double x1, double y1, double x2, double y2) {
  // Endpoints are compared with a tolerance so that computed coordinates can match the literal
  // values in the tests.
  constexpr double e = 1e-9;
  return p.kind == Kind::Line && std::abs(p.x1 - x1) < e && std::abs(p.y1 - y1) < e && std::abs(p.x2 - x2) < e &&
         std::abs(p.y2 - y2) < e;
}

// Lines of that colour, in the sketch's own coordinates (origin subtracted).
std::vector<Primitive> LinesIn(const RecordingCanvas& canvas, platform::Rgb colour, double x0 = 0, double y0 = 0) {
  // Takes a copy of each primitive, so the origin shift leaves the canvas log unchanged.
  std::vector<Primitive> lines;
  for (Primitive p : canvas.Of(Kind::Line)) {
    if (p.colour != colour) continue;
    p.x1 -= x0, p.x2 -= x0, p.y1 -= y0, p.y2 -= y0;
    lines.push_back(p);
  }
  return lines;
}

bool HasLine(const std::vector<Primitive>& lines, double x1, double y1, double x2, double y2) {
  for (const Primitive& p : lines) {
    if (IsLine(p, x1, y1, x2, y2)) return true;
  }
  return false;
}

// Leaves every other PanelCase field at its default, so only the given loads affect the drawing.
PanelCase Loads(double sigx1, float sigx2, double sigy1, float sigy3, float tau1, double p1) {
  PanelCase c;
  c.sigx1 = sigx1, c.sigx2 = sigx2, c.sigy1 = sigy1, c.sigy3 = sigy3, c.tau1 = tau1, c.p1 = p1;
  return c;
}

RecordingCanvas Drawn(const PanelCase& c, double x0 = 0, double y0 = 0) {
  RecordingCanvas canvas;
  DrawPanelSketch(canvas, c, x0, y0);
  return canvas;
}

TEST(PanelSketch, NewFileLoadsAtTheScreenOrigin) {
  PanelState s;
  NewFileDefaults(s);
  // Drawn with origin (0, 2); the same offset is subtracted below, so the coordinates are relative
  // to the sketch.
  const RecordingCanvas canvas = Drawn(s.panel, 0, 2);
  // Sigx -100 at both edges: load line 8 units left of the base, heads right.
  const auto red = LinesIn(canvas, kRed, 0, 2);
  EXPECT_TRUE(HasLine(red, 3, 50, 3, 14));
  EXPECT_TRUE(HasLine(red, 11, 50, 9, 52));
  EXPECT_TRUE(HasLine(red, 11, 50, 9, 48));
  EXPECT_TRUE(HasLine(red, 11, 14, 9, 16));
  // Sigy -30 at both ends: load line at 70, heads pointing down.
  const auto green = LinesIn(canvas, kGreen, 0, 2);
  EXPECT_TRUE(HasLine(green, 32, 70, 72, 70));
  EXPECT_TRUE(HasLine(green, 32, 62, 34, 64));
  EXPECT_TRUE(HasLine(green, 72, 62, 70, 64));
  // An exact count, so an extra or missing green segment fails even when the named lines are
  // present.
  EXPECT_EQ(green.size(), 2u + 21u + 4u);
  // Shear arrows and the pressure on the plate side, heads right.
  const auto black = LinesIn(canvas, kBlack, 0, 2);
  EXPECT_TRUE(HasLine(black, 62, 52, 60, 54));
  EXPECT_TRUE(HasLine(black, 74, 38, 76, 36));
  const auto blue = LinesIn(canvas, kBlue, 0, 2);
  EXPECT_TRUE(HasLine(blue, 83, 50, 83, 14));
  EXPECT_TRUE(HasLine(blue, 79, 50, 79, 14));
  EXPECT_TRUE(HasLine(blue, 83, 50, 81, 52));
  const Primitive* psd = canvas.FindText("psd");
  ASSERT_NE(psd, nullptr);
  EXPECT_DOUBLE_EQ(psd->x1, 79);
  // A positive pressure labels "psd" at (79, 13), left of the end view; compare (90, 11) for the
  // negative pressure below.
  EXPECT_DOUBLE_EQ(psd->y1, 13);
  // On screen the highest anchor ("y") is at 72, inside the box's 75.
  EXPECT_DOUBLE_EQ(canvas.FindText("y")->y1, 72);
}

TEST(PanelSketch, AllLoadsZeroDrawNoLoadSymbol) {
  const RecordingCanvas canvas = Drawn(Loads(0, 0, 0, 0, 0, 0));
  for (const char* text : {"psd", "Sigx", "Sigy"}) EXPECT_EQ(canvas.FindText(text), nullptr) << text;
  EXPECT_TRUE(LinesIn(canvas, kRed).empty());
  EXPECT_TRUE(LinesIn(canvas, kGreen).empty());
  EXPECT_TRUE(LinesIn(canvas, kBlue).empty());
  // With no shear, the horizontal shear arrow line from 47 to 62 on row 52 is not drawn.
  EXPECT_FALSE(HasLine(LinesIn(canvas, kBlack), 47, 52, 62, 52));
  for (const Primitive& p : canvas.Of(Kind::Text)) EXPECT_EQ(p.colour, kBlack) << p.text;
  for (const Primitive& p : canvas.Of(Kind::Circle)) {
    EXPECT_TRUE(p.filled);
    EXPECT_EQ(p.fillColour, kBlack);
  }
  // Whatever is drawn with all loads at zero is black: texts and seven filled circles.
  EXPECT_EQ(canvas.Of(Kind::Circle).size(), 7u);
  // The panel is grey, the checked stiffener light blue.
  const auto boxes = canvas.Of(Kind::Box);
  // Only the panel and the checked stiffener are boxes; their fill colours are checked in that
  // order.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].fillColour, 0xC0C0C0u);
  EXPECT_EQ(boxes[1].fillColour, 0x8080FFu);
  // The drawing leaves the fore colour black.
  EXPECT_EQ(canvas.foreColor(), kBlack);
}

TEST(PanelSketch, NegativePressureLiesRightOfTheEndView) {
  const RecordingCanvas canvas = Drawn(Loads(0, 0, 0, 0, 0, -0.03));
  const auto blue = LinesIn(canvas, kBlue);
  EXPECT_TRUE(HasLine(blue, 90, 50, 90, 14));
  EXPECT_TRUE(HasLine(blue, 94, 50, 94, 14));
  // The arrow heads sit at the top end, row 14, when the pressure is negative.
  EXPECT_TRUE(HasLine(blue, 90, 14, 92, 16));
  EXPECT_TRUE(HasLine(blue, 90, 14, 92, 12));
  EXPECT_DOUBLE_EQ(canvas.FindText("psd")->x1, 90);
  EXPECT_DOUBLE_EQ(canvas.FindText("psd")->y1, 11);
}

TEST(PanelSketch, LongitudinalDiagramFollowsTheSignAtEachEdge) {
  // SigxA 0, SigxB -100: a triangle, one head at the bottom pointing right.
  auto red = LinesIn(Drawn(Loads(0, -100, 0, 0, 0, 0)), kRed);
  EXPECT_TRUE(HasLine(red, 11, 50, 3, 14));
  EXPECT_TRUE(HasLine(red, 11, 14, 9, 16));
  EXPECT_FALSE(HasLine(red, 11, 50, 9, 52));
  // The triangle needs fewer segments than the full diagram: 2 + 11 + 2.
  EXPECT_EQ(red.size(), 2u + 11u + 2u);
  // SigxA -100, SigxB 50: xA 3, xB 15; heads right at the top, left at the bottom.
  red = LinesIn(Drawn(Loads(-100, 50, 0, 0, 0, 0)), kRed);
  EXPECT_TRUE(HasLine(red, 3, 50, 15, 14));
  EXPECT_TRUE(HasLine(red, 11, 50, 9, 52));
  EXPECT_TRUE(HasLine(red, 11, 14, 13, 16));
}

struct TransverseCase {
  const char* name;
  double sigyA;
  float sigyC;
  double yA, yC;
};

class TransverseDiagram : public ::testing::TestWithParam<TransverseCase> {};

// The right end rounds halves to the even unit; the left end is not rounded.
TEST_P(TransverseDiagram, LoadLineEnds) {
  const TransverseCase& t = GetParam();
  const auto green = LinesIn(Drawn(Loads(0, 0, t.sigyA, t.sigyC, 0, 0)), kGreen);
  // A stress of -16 ends on 70 and +20 on 54; -9 ends on 66.5 at the left end and on 66 at the
  // right end.
  EXPECT_TRUE(HasLine(green, 32, t.yA, 72, t.yC));
}

INSTANTIATE_TEST_SUITE_P(Cases, TransverseDiagram,
                         ::testing::Values(TransverseCase{"HalfRoundsDownToEven", -16, -9, 70, 66},
                                           TransverseCase{"HalfRoundsUpToEven", -16, -11, 70, 68},
                                           TransverseCase{"LeftEndUnrounded", -9, -16, 66.5, 70},
                                           TransverseCase{"TensionBelowTheBase", 20, 20, 54, 54}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PanelSketch, ShearArrowsIgnoreTheSign) {
  const auto plus = LinesIn(Drawn(Loads(0, 0, 0, 0, 40, 0)), kBlack);
  const auto minus = LinesIn(Drawn(Loads(0, 0, 0, 0, -40, 0)), kBlack);
  ASSERT_EQ(plus.size(), minus.size());
  for (size_t i = 0; i < plus.size(); ++i) {
    // Compares the segments in recording order, so the two sign cases must draw the same lines in
    // the same sequence.
    EXPECT_TRUE(IsLine(minus[i], plus[i].x1, plus[i].y1, plus[i].x2, plus[i].y2));
  }
  EXPECT_TRUE(HasLine(plus, 47, 12, 49, 10));
  EXPECT_TRUE(HasLine(plus, 30, 25, 28, 27));
}

}  // namespace
}  // namespace kiravel
