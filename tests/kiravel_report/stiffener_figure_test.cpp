/*
 * Tests the stiffener profile figure: the square frame StiffenerFigureFrame computes from the
 * figure's width and height, how ShowStiffenerProfileFigure drives a ProfileFigureBox in
 * stored-picture and to-scale modes, and how PrintProportionChecks lays out the flange and web
 * verdicts. A fake box records the calls in order and gives its own RecordingCanvas to the
 * drawing, so a test can check both the call sequence and what was drawn. FlatBarState provides a
 * two-rectangle outline whose 600 by 220 size is also the WidePlate frame case.
 */
#include "kiravel/report/stiffener_figure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording_canvas.h"

namespace kiravel {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

struct FrameCase {
  const char* name;
  double W, Hf, size, originX, originY;
};

class FigureFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FigureFrameTest, ScaleAndOriginFollowTheLargerSide) {
  const FrameCase& c = GetParam();
  const FigureFrame f = StiffenerFigureFrame(c.W, c.Hf);
  EXPECT_NEAR(f.size, c.size, 1e-9);
  EXPECT_NEAR(f.originX, c.originX, 1e-9);
  EXPECT_NEAR(f.originY, c.originY, 1e-9);
}

// In every case the size is 1.8 times the larger side, and originX centres the width: (1080 - 600)
// / 2 = 240, (756 - 150) / 2 = 303, (540 - 300) / 2 = 120. Equal sides follow the height branch.
INSTANTIATE_TEST_SUITE_P(Cases, FigureFrameTest,
                         ::testing::Values(FrameCase{"WidePlate", 600, 220, 1080, 240, 452},
                                           FrameCase{"TallProfile", 150, 420, 756, 303, 210},
                                           FrameCase{"EqualSidesTakeHeightBranch", 300, 300, 540, 120, 150}),
                         [](const auto& p) { return std::string(p.param.name); });

// A figure box that records what the figure routine does with it.
class FakeFigureBox : public section::ProfileFigureBox {
 public:
  // Each override only records what it receives, so the tests can assert the exact order of calls.
  void ClearFigure() override { calls.push_back("clear"); }
  void ShowStoredPicture(std::string_view name) override { calls.push_back("picture " + std::string(name)); }
  platform::Canvas& FigureCanvas() override { return canvas; }
  void SetFigureCaption(std::string_view c) override { caption = c; }

  std::vector<std::string> calls;
  std::string caption;
  RecordingCanvas canvas;
};

PanelState FlatBarState() {
  PanelState s;
  s.panel.stiffenerType = section::FlatbarBuiltUp;
  StiffenerOutline& o = s.outline;
  // Two rectangles, each given by a pair of corner points, with indices starting at 1: a 600 by 20
  // plate and a web from 295 to 305 that reaches 220.
  o.figRectCount = 2;
  o.figOutline[1] = {0, 0};
  o.figOutline[2] = {600, 20};
  o.figOutline[3] = {295, 20};
  o.figOutline[4] = {305, 220};
  // These match the WidePlate frame case, so the to-scale test expects a scale of 1080 and an
  // origin of (240, 452).
  o.figWidth = 600;
  o.figHeight = 220;
  o.figCx = 300;
  o.figCy = 80;
  return s;
}

TEST(StiffenerFigure, StoredPictureOfTheTypeWithItsCaption) {
  PanelState s = FlatBarState();
  s.run.figureMode = StoredPicture;
  s.panel.stiffenerType = section::TBuiltUp;
  FakeFigureBox box;
  ShowStiffenerProfileFigure(s, &box);
  EXPECT_EQ(box.calls, (std::vector<std::string>{"clear", "picture pic_t"}));
  EXPECT_EQ(box.caption, "Figure not to Scale");
  // In stored-picture mode nothing is drawn on the figure canvas.
  EXPECT_TRUE(box.canvas.log().empty());
}

TEST(StiffenerFigure, DrawingToScaleSetsTheSquareScaleAndTheOrigin) {
  PanelState s = FlatBarState();
  s.run.figureMode = ToScale;
  FakeFigureBox box;
  ShowStiffenerProfileFigure(s, &box);
  // Drawing to scale clears the box but shows no stored picture.
  EXPECT_EQ(box.calls, (std::vector<std::string>{"clear"}));
  EXPECT_EQ(box.caption, "Figure to Scale");
  const auto scales = box.canvas.Of(Kind::Scale);
  ASSERT_EQ(scales.size(), 1u);
  EXPECT_DOUBLE_EQ(scales[0].x2, 1080);
  EXPECT_DOUBLE_EQ(scales[0].y2, 1080);
  const auto boxes = box.canvas.Of(Kind::Box);
  ASSERT_EQ(boxes.size(), 2u);  // DrawBoxSection at the origin (240, 452)
  EXPECT_DOUBLE_EQ(boxes[0].x1, 240);
  EXPECT_DOUBLE_EQ(boxes[0].y1, 452);
  ASSERT_NE(box.canvas.FindText("se"), nullptr);
}

TEST(StiffenerFigure, TypeOutsideTheRangeOrNoDialogDoesNothing) {
  PanelState s = FlatBarState();
  // A type outside the range returns before even clearing the box. Type 0 with a null box must
  // return without dereferencing it.
  s.panel.stiffenerType = 10;
  FakeFigureBox box;
  ShowStiffenerProfileFigure(s, &box);
  EXPECT_TRUE(box.calls.empty());
  s.panel.stiffenerType = 0;
  ShowStiffenerProfileFigure(s, nullptr);  // no crash
}

ProportionChecks Checks(const char* flange, double fValue, float fLimit, const char* web, double wValue,
                        double wLimit) {
  ProportionChecks c;
  c.flangeCheckText = flange;
  c.flangeCheckValue = fValue;
  c.flangeCheckLimit = fLimit;
  c.webCheckText = web;
  c.webCheckValue = wValue;
  c.webCheckLimit = wLimit;
  return c;
}

TEST(ProportionChecksPrint, DialogModeScalesClearsAndPrintsVerdictsInColour) {
  RecordingCanvas g;
  double row = 0;
  // With these mode arguments the routine first sets a 60 by 4 scale and clears the canvas. The
  // flange value 120 is above its limit of 118.3, which gives NOK.
  PrintProportionChecks(g, row, 1, 0, Checks("Flange: c = 120.0 <= 118.3", 120, 118.3f, "Web: hw", 188, 188));
  ASSERT_GE(g.log().size(), 2u);
  EXPECT_EQ(g.log()[0].kind, Kind::Scale);
  EXPECT_DOUBLE_EQ(g.log()[0].x2, 60);
  EXPECT_DOUBLE_EQ(g.log()[0].y2, 4);
  EXPECT_EQ(g.log()[1].kind, Kind::Clear);

  const auto* nok = g.FindText(" NOK");
  ASSERT_NE(nok, nullptr);
  EXPECT_DOUBLE_EQ(nok->x1, 26);
  EXPECT_DOUBLE_EQ(nok->y1, 0);
  EXPECT_EQ(nok->colour, platform::QbColor(4));
  EXPECT_TRUE(nok->bold);
  const auto* ref = g.FindText(" (Eq 9.1)");
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->colour, platform::QbColor(0));
  EXPECT_FALSE(ref->bold);
  // The reference follows the verdict, four character widths after it, which is the length of "
  // NOK".
  EXPECT_DOUBLE_EQ(ref->x1, 26 + 4 * g.charWidth);

  // The web line one and a half rows lower; a value equal to its limit is OK.
  const auto* web = g.FindText("Web: hw");
  ASSERT_NE(web, nullptr);
  EXPECT_DOUBLE_EQ(web->y1, 1.5);
  const auto* ok = g.FindText(" OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->colour, platform::QbColor(2));
  EXPECT_DOUBLE_EQ(ok->y1, 1.5);
  // Row ends on the web line, 1.5, and the colour and bold state are reset afterwards.
  EXPECT_DOUBLE_EQ(row, 1.5);
  EXPECT_EQ(g.foreColor(), platform::QbColor(0));
  EXPECT_FALSE(g.bold());
}

TEST(ProportionChecksPrint, BlankFlangePutsTheWebLineOnTheFirstRowAndPrinterModeUsesItsColumns) {
  RecordingCanvas g;
  double row = 7;
  // A blank flange text skips the flange line; in this mode no scale or clear is issued, and the
  // verdict column is 23.
  PrintProportionChecks(g, row, 3, 1, Checks(" ", 0, 0, "Web: hw", 10, 20));
  EXPECT_TRUE(g.Of(Kind::Scale).empty());
  EXPECT_TRUE(g.Of(Kind::Clear).empty());
  const auto* web = g.FindText("Web: hw");
  ASSERT_NE(web, nullptr);
  EXPECT_DOUBLE_EQ(web->y1, 7);
  EXPECT_DOUBLE_EQ(g.FindText(" OK")->x1, 23);
  // With only one line printed, row stays on 7.
  EXPECT_DOUBLE_EQ(row, 7);
}

TEST(ProportionChecksPrint, FlatBarPrintsNothingButLeavesTheBoxCleared) {
  RecordingCanvas g;
  double row = 0;
  // Both texts blank: nothing is printed, but the single clear still happens.
  PrintProportionChecks(g, row, 1, 0, Checks(" ", 0, 0, " ", 0, 0));
  EXPECT_TRUE(g.Of(Kind::Text).empty());
  EXPECT_EQ(g.Of(Kind::Clear).size(), 1u);
}

}  // namespace
}  // namespace kiravel
