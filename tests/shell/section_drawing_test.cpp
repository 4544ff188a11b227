#include "shell/section_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/recording_canvas.h"

namespace shell {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

// A flat bar 200 x 10 on a plate 20 thick with se = 600 (rectangle figure).
section::ProfileOutline FlatBarOutline() {
  section::ProfileOutline o;
  o.figRectCount = 2;
  o.figPointCount = 0;
  o.figOutline[1] = {0, 0};
  o.figOutline[2] = {600, 20};
  o.figOutline[3] = {295, 20};
  o.figOutline[4] = {305, 220};
  o.figHeight = 220;
  o.figWidth = 600;
  o.figCx = 300;
  o.figCy = 80;
  return o;
}

bool HasLine(const RecordingCanvas& g, double x1, double y1, double x2, double y2) {
  for (const auto& p : g.Of(Kind::Line)) {
    if (std::abs(p.x1 - x1) < 1e-6 && std::abs(p.y1 - y1) < 1e-6 && std::abs(p.x2 - x2) < 1e-6 &&
        std::abs(p.y2 - y2) < 1e-6) {
      return true;
    }
  }
  return false;
}

TEST(SectionDrawing, FlatBarPlacesAxesAndDimensionsFromTheOutline) {
  RecordingCanvas g;
  g.SetScale(0, 0, 1080, 1080);
  const double ox = 240, oy = 452;
  DrawBoxSection(g, FlatBarOutline(), ox, oy, kPanelWidthLabel);

  const auto boxes = g.Of(Kind::Box);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_DOUBLE_EQ(boxes[0].x2, ox + 600);
  EXPECT_DOUBLE_EQ(boxes[1].x1, ox + 295);
  EXPECT_DOUBLE_EQ(boxes[1].y2, oy + 220);

  // d = 60 (W > Hf); the width dimension line at originY - 33 between extension
  // lines from originY - 22 to originY - 82.
  EXPECT_TRUE(HasLine(g, ox, oy - 33, ox + 600, oy - 33));
  EXPECT_TRUE(HasLine(g, ox, oy - 22, ox, oy - 82));
  EXPECT_TRUE(HasLine(g, ox + 600, oy - 22, ox + 600, oy - 82));
  // The Y axis ends 0.2 Hf left of the plate.
  EXPECT_TRUE(HasLine(g, ox + 300, oy + 80, ox - 44, oy + 80));
  // The height dimension at originX + 690, from the plate's upper face to the end.
  EXPECT_TRUE(HasLine(g, ox + 690, oy + 20, ox + 690, oy + 220));
  EXPECT_TRUE(HasLine(g, ox + 660, oy + 20, ox + 720, oy + 20));
  EXPECT_TRUE(HasLine(g, ox + 660, oy + 220, ox + 720, oy + 220));

  const auto* z = g.FindText("Z");
  ASSERT_NE(z, nullptr);
  EXPECT_DOUBLE_EQ(z->x1, ox + 315);
  EXPECT_DOUBLE_EQ(z->fontSize, 11);
  // Z stands one line above the tip, the tip 1.2 lines above the dimension line.
  EXPECT_DOUBLE_EQ(z->y1, oy - 33 - 1.2 * g.lineHeight - g.lineHeight);
  const auto* se = g.FindText("se");
  ASSERT_NE(se, nullptr);
  EXPECT_DOUBLE_EQ(se->x1, ox + 240 - g.charWidth / 2);
  const auto* h = g.FindText("H");
  ASSERT_NE(h, nullptr);
  EXPECT_DOUBLE_EQ(h->x1, ox + 690 + g.charWidth);
  EXPECT_DOUBLE_EQ(g.fontSize(), 11);
}

TEST(SectionDrawing, GirderLabelAndUpwardAxisKeepTextsOnTheirSide) {
  RecordingCanvas g;
  g.SetScale(0, 1080, 1080, 0);  // y grows upward
  DrawBoxSection(g, FlatBarOutline(), 0, 0, kGirderWidthLabel);
  EXPECT_EQ(g.FindText("se"), nullptr);
  const auto* le = g.FindText("Le");
  ASSERT_NE(le, nullptr);
  // h takes the sign of the axis: the label stands above its line on the page.
  EXPECT_DOUBLE_EQ(le->y1, -33 + g.lineHeight);
}

TEST(SectionDrawing, PolygonWithoutPointsStillDrawsPlateAxesAndDimensions) {
  section::ProfileOutline o = FlatBarOutline();
  o.figRectCount = 1;
  o.figPointCount = 1;
  o.figOutline[2] = {0, 0};
  o.figOutline[3] = {600, 20};
  RecordingCanvas g;
  g.SetScale(0, 0, 1000, 1000);
  DrawPolygonSection(g, o, 0, 0, kPanelWidthLabel);
  const auto boxes = g.Of(Kind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_DOUBLE_EQ(boxes[0].x2, 600);
  EXPECT_NE(g.FindText("H"), nullptr);
  // The height dimension starts at the plate's upper face, P(n + 2).
  EXPECT_TRUE(HasLine(g, 690, 20, 690, 220));
}

TEST(SectionDrawing, PolygonLinesJoinConsecutivePointsAndEqualSidesTakeTheHeightBranch) {
  section::ProfileOutline o;
  o.figPointCount = 3;
  o.figRectCount = 1;
  o.figOutline[1] = {10, 10};
  o.figOutline[2] = {10, 50};
  o.figOutline[3] = {30, 50};
  o.figOutline[4] = {0, 0};
  o.figOutline[5] = {100, 10};
  o.figWidth = 100;
  o.figHeight = 100;  // W == Hf: d = 0.1 Hf
  RecordingCanvas g;
  DrawPolygonSection(g, o, 0, 0, kPanelWidthLabel);
  EXPECT_TRUE(HasLine(g, 10, 10, 10, 50));
  EXPECT_TRUE(HasLine(g, 10, 50, 30, 50));
  EXPECT_TRUE(HasLine(g, 110, 10, 120, 10));  // extension line 1.1 W to 1.1 W + d
}

TEST(SectionDrawing, NoRectanglesStillDrawsTheAxes) {
  section::ProfileOutline o = FlatBarOutline();
  o.figRectCount = 0;
  RecordingCanvas g;
  DrawBoxSection(g, o, 0, 0, kPanelWidthLabel);
  EXPECT_TRUE(g.Of(Kind::Box).empty());
  EXPECT_NE(g.FindText("Z"), nullptr);
  EXPECT_NE(g.FindText("Y"), nullptr);
}

}  // namespace
}  // namespace shell
