// The girder sketch on a recording canvas: the plan view, the load diagrams
// by sign and size, the shifted section, and the state it leaves.

#include "solvane/report/girder_sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"

namespace solvane {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

bool Near(double a, double b) { return std::abs(a - b) < 1e-9; }

// Whether a line from (x1, y1) to (x2, y2) of this colour was drawn.
bool HasLine(const RecordingCanvas& c, double x1, double y1, double x2, double y2, platform::Rgb colour) {
  for (const auto& p : c.Of(Kind::Line)) {
    if (Near(p.x1, x1) && Near(p.y1, y1) && Near(p.x2, x2) && Near(p.y2, y2) && p.colour == colour) return true;
  }
  return false;
}

int CountColour(const RecordingCanvas& c, platform::Rgb colour) {
  int n = 0;
  for (const auto& p : c.Of(Kind::Line)) n += p.colour == colour ? 1 : 0;
  return n;
}

constexpr platform::Rgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0;

class GirderSketchTest : public ::testing::Test {
 protected:
  void Draw() {
    canvas.SetScale(0, 75, 100, 0);
    DrawGirderSketch(canvas, c, 0, 0);
  }
  GirderCase c;
  RecordingCanvas canvas;
};

TEST_F(GirderSketchTest, NoLoadsDrawThePlanDimensionsAndUnshiftedSectionOnly) {
  Draw();
  for (const char* absent : {"Sigx", "Sigy", "psd"}) EXPECT_EQ(canvas.FindText(absent), nullptr) << absent;
  for (const char* present : {"Lg", "s", "L1", "L2", "Lp", "1", "2", "3", "x", "y", "Lt"}) {
    EXPECT_NE(canvas.FindText(present), nullptr) << present;
  }
  EXPECT_EQ(CountColour(canvas, kRed) + CountColour(canvas, kGreen) + CountColour(canvas, kBlue), 0);
  // The shaded bays, the orange girder under check and the white section box.
  const auto boxes = canvas.Of(Kind::Box);
  ASSERT_EQ(boxes.size(), 7u);
  EXPECT_TRUE(boxes[0].filled);
  EXPECT_EQ(boxes[0].fillColour, kSketchBayShade);
  EXPECT_TRUE(Near(boxes[0].x1, 17) && Near(boxes[0].y1, 15) && Near(boxes[0].x2, 46) && Near(boxes[0].y2, 50));
  EXPECT_EQ(boxes[3].fillColour, 0xFF8000u);
  EXPECT_TRUE(Near(boxes[3].x1, 32) && Near(boxes[3].x2, 34));
  EXPECT_TRUE(Near(boxes[6].x1, 85) && Near(boxes[6].x2, 91) && boxes[6].fillColour == 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(canvas.FindText("Lt")->x1, 96);
  // Five dashed centre lines.
  int dashed = 0;
  for (const auto& p : canvas.Of(Kind::Line)) dashed += p.style == platform::DrawStyle::Dash ? 1 : 0;
  EXPECT_EQ(dashed, 5);
  EXPECT_EQ(canvas.Of(Kind::Circle).size(), 3u);
}

TEST_F(GirderSketchTest, SigxDiagramFollowsTheEndStresses) {
  const struct {
    double sigx1;
    float sigx3;
    double a1, a3;
    double head1, head3;  // x of the head lines' ends; 0: no head
  } cases[] = {
      {-100, -100, 2, 2, 4, 4},  // the New-file block, both heads pointing right
      {0, -50, 6, 2, 0, 4},      // a triangle, a head at the bottom end only
      {-50, 100, 4, 10, 4, 8},   // m = 100: the outline crosses the base line
      {80, -80, 10, 2, 8, 4},    // equal magnitudes, 4 units either side
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.sigx1) + " " + std::to_string(k.sigx3));
    canvas.ClearLog();
    c.sigx1 = k.sigx1;
    c.sigx3 = k.sigx3;
    Draw();
    EXPECT_TRUE(HasLine(canvas, 6, 50, 6, 14, kRed));
    EXPECT_TRUE(HasLine(canvas, k.a1, 50, k.a3, 14, kRed));
    EXPECT_TRUE(HasLine(canvas, k.a1, 50, 6, 50, kRed));                 // hatch i = 0
    EXPECT_TRUE(HasLine(canvas, k.a3, 50 - 3.6 * 10, 6, 50 - 36, kRed));  // hatch i = 10
    EXPECT_EQ(HasLine(canvas, 6, 50, k.head1, 52, kRed), k.head1 != 0);
    EXPECT_EQ(HasLine(canvas, 6, 50, k.head1, 48, kRed), k.head1 != 0);
    EXPECT_EQ(HasLine(canvas, 6, 14, k.head3, 16, kRed), k.head3 != 0);
    EXPECT_EQ(HasLine(canvas, 6, 14, k.head3, 12, kRed), k.head3 != 0);
    EXPECT_EQ(CountColour(canvas, kRed), 2 + 11 + (k.head1 != 0 ? 2 : 0) + (k.head3 != 0 ? 2 : 0));
    ASSERT_NE(canvas.FindText("Sigx"), nullptr);
    EXPECT_EQ(canvas.FindText("Sigx")->colour, kBlack);
  }
}

TEST_F(GirderSketchTest, SigyHeadsFollowOnlyTheSign) {
  for (double sigy : {-0.1, -300.0, 50.0}) {
    canvas.ClearLog();
    c.sigy1 = sigy;
    Draw();
    const double tip = sigy < 0 ? 58 : 64, end = sigy < 0 ? 60 : 62;
    EXPECT_TRUE(HasLine(canvas, 17, tip, 19, end, kGreen)) << sigy;
    EXPECT_TRUE(HasLine(canvas, 44, tip, 42, end, kGreen)) << sigy;
    EXPECT_EQ(CountColour(canvas, kGreen), 2 + 11 + 4) << sigy;
    EXPECT_NE(canvas.FindText("Sigy"), nullptr);
  }
}

TEST_F(GirderSketchTest, PressureSideMovesTheSection) {
  c.p1 = 0.05;
  Draw();
  EXPECT_TRUE(HasLine(canvas, 81, 50, 79, 52, kBlue));
  EXPECT_TRUE(HasLine(canvas, 77, 15, 81, 15, kBlue));
  EXPECT_DOUBLE_EQ(canvas.FindText("psd")->x1, 77);
  EXPECT_DOUBLE_EQ(canvas.FindText("Lt")->x1, 96);
  EXPECT_TRUE(HasLine(canvas, 85, 15, 85, 50, kBlack));

  canvas.ClearLog();
  c.p1 = -0.05;
  Draw();
  EXPECT_TRUE(HasLine(canvas, 77, 15, 77, 50, kBlack));  // the plate line, shifted
  EXPECT_DOUBLE_EQ(canvas.FindText("Lt")->x1, 88);
  EXPECT_DOUBLE_EQ(canvas.FindText("psd")->x1, 92);
  EXPECT_TRUE(HasLine(canvas, 92, 50, 94, 52, kBlue));
  EXPECT_TRUE(HasLine(canvas, 96, 50, 96, 15, kBlue));
  const auto boxes = canvas.Of(Kind::Box);
  EXPECT_TRUE(Near(boxes.back().x1, 77) && Near(boxes.back().x2, 83));
}

TEST_F(GirderSketchTest, L2StandsOnTheLineOfL1AndTheStateIsLeftAsDocumented) {
  c.sigx1 = -100;
  c.p1 = 0.1;
  canvas.SetForeColor(0x123456);
  canvas.SetDrawStyle(platform::DrawStyle::Dot);
  canvas.SetDrawWidth(3);
  Draw();
  EXPECT_DOUBLE_EQ(canvas.FindText("L1")->y1, 13.5);
  EXPECT_DOUBLE_EQ(canvas.FindText("L2")->y1, 13.5);
  EXPECT_DOUBLE_EQ(canvas.FindText("L2")->x1, 38);
  // The shaded box's outline keeps the entry colour and style.
  const auto boxes = canvas.Of(Kind::Box);
  EXPECT_EQ(boxes[0].colour, 0x123456u);
  EXPECT_EQ(boxes[0].style, platform::DrawStyle::Dot);
  EXPECT_EQ(canvas.foreColor(), kBlack);
  EXPECT_EQ(canvas.currentY(), 14 - canvas.lineHeight);  // "psd" ended its line (y grows upwards)
}

TEST(GirderSketchBox, TheMainWindowBoxIsClearedScaledAndShiftedUp) {
  GirderState s;
  RecordingCanvas canvas;
  DrawGirderSketchBox(canvas, s);
  ASSERT_GE(canvas.log().size(), 2u);
  EXPECT_EQ(canvas.log()[0].kind, Kind::Scale);
  EXPECT_EQ(canvas.log()[1].kind, Kind::Clear);
  EXPECT_DOUBLE_EQ(canvas.scaleTop(), 75);
  EXPECT_DOUBLE_EQ(canvas.scaleHeight(), -75);
  EXPECT_DOUBLE_EQ(canvas.FindText("L1")->y1, 18.5);
}

}  // namespace
}  // namespace solvane
