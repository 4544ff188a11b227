// The girder figure of the girder dialogs: the stored picture, or the New-file
// girder drawn to scale with its plate width "Le".

#include "solvane/report/girder_figure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/number_format.h"
#include "platform/recording_canvas.h"
#include "shell/section_drawing.h"
#include "solvane/engine/girder_engine.h"

namespace solvane {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

// Records each box call as text in call order and keeps the last caption, so tests can compare
// calls while the canvas logs the drawing.
class FakeFigureBox : public section::ProfileFigureBox {
 public:
  void ClearFigure() override { calls.push_back("clear"); }
  void ShowStoredPicture(std::string_view name) override { calls.push_back("picture " + std::string(name)); }
  platform::Canvas& FigureCanvas() override { return canvas; }
  void SetFigureCaption(std::string_view c) override { caption = c; }

  std::vector<std::string> calls;
  std::string caption;
  RecordingCanvas canvas;
};

class GirderFigureTest : public ::testing::Test {
 protected:
  // The decimal point is fixed first so numbers format the same on every machine, and the tables
  // are read from the data directory set on the line before.
  void SetUp() override {
    platform::SetDecimalSeparator('.');
    NewGirderFileDefaults(s);
    s.run.appPath = SUITE_DATA_DIR;
    ReadGirderTables(s);
    RecalculateGirder(s);
  }
  GirderState s;
  FakeFigureBox box;
};

// Size is 1.8 times the larger side: 1500 wide gives 2700, and 1000 high gives 1800.
TEST(GirderFigureFrame, ScaleAndOriginFollowTheLargerSide) {
  const struct {
    double w, h, size, x0, y0;
  } cases[] = {{1500, 620, 2700, 600, 1102}, {400, 1000, 1800, 700, 500}, {620, 620, 1116, 248, 310}};
  for (const auto& c : cases) {
    const shell::FigureFrame f = shell::SectionFigureFrame(c.w, c.h);
    EXPECT_DOUBLE_EQ(f.size, c.size) << c.w;
    EXPECT_DOUBLE_EQ(f.originX, c.x0) << c.w;
    EXPECT_DOUBLE_EQ(f.originY, c.y0) << c.w;
  }
}

// Built-up T and table T share one picture, and stored-picture mode draws nothing on the canvas.
TEST_F(GirderFigureTest, StoredPictureIsTheTypesGirderPicture) {
  s.run.figureMode = StoredPicture;
  s.girder.girderType = section::TBuiltUp;
  ShowGirderProfileFigure(s, &box);
  EXPECT_EQ(box.calls, (std::vector<std::string>{"clear", "picture pic_gird_t"}));
  EXPECT_EQ(box.caption, "Figure not to Scale");
  EXPECT_TRUE(box.canvas.log().empty());
  box.calls.clear();
  s.girder.girderType = section::TTable;
  ShowGirderProfileFigure(s, &box);
  EXPECT_EQ(box.calls.back(), "picture pic_gird_t");
}

// The figure is 600 high plus the plate thickness t, and the scale is set once to a square of the
// frame size.
TEST_F(GirderFigureTest, NewFileGirderDrawnToScaleWithLe) {
  s.run.figureMode = ToScale;
  ShowGirderProfileFigure(s, &box);
  EXPECT_EQ(box.calls, (std::vector<std::string>{"clear"}));
  EXPECT_EQ(box.caption, "Figure to Scale");
  const GirderOutline& o = s.outline;
  EXPECT_DOUBLE_EQ(o.figHeight, 600 + s.girder.t);
  const shell::FigureFrame f = shell::SectionFigureFrame(o.figWidth, o.figHeight);
  const auto scales = box.canvas.Of(Kind::Scale);
  ASSERT_EQ(scales.size(), 1u);
  EXPECT_DOUBLE_EQ(scales[0].x2, f.size);
  EXPECT_DOUBLE_EQ(scales[0].y2, f.size);
  // The built-up T: plate, web and flange as boxes from the outline, placed at the origin.
  const auto boxes = box.canvas.Of(Kind::Box);
  ASSERT_GE(boxes.size(), 3u);
  ASSERT_EQ(o.figRectCount, 3);
  // Box i takes outline points 2i+1 and 2i+2 as opposite corners, shifted by the frame origin, so
  // point 0 is a corner of none of the three boxes.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(boxes[i].x1, f.originX + o.figOutline[2 * i + 1].x);
    EXPECT_DOUBLE_EQ(boxes[i].y1, f.originY + o.figOutline[2 * i + 1].y);
    EXPECT_DOUBLE_EQ(boxes[i].x2, f.originX + o.figOutline[2 * i + 2].x);
    EXPECT_DOUBLE_EQ(boxes[i].y2, f.originY + o.figOutline[2 * i + 2].y);
  }
  // The plate strip Le x t on top, the flange 200 x 20 at the free end.
  EXPECT_NEAR(boxes[0].x2 - boxes[0].x1, o.figWidth, 1e-9);
  EXPECT_NEAR(boxes[0].y2 - boxes[0].y1, s.girder.t, 1e-9);
  EXPECT_NEAR(boxes[2].x2 - boxes[2].x1, 200, 1e-9);
  // Measured from the plate's top edge, the flange's far edge lies exactly figHeight down.
  EXPECT_NEAR(boxes[2].y2 - boxes[0].y1, o.figHeight, 1e-9);
  EXPECT_NE(box.canvas.FindText("Le"), nullptr);
  // Only the plate width label is written, not "se".
  EXPECT_EQ(box.canvas.FindText("se"), nullptr);
}

TEST_F(GirderFigureTest, TrapezoidIsDrawnAsAPolygonAndTypesWithoutADialogDoNothing) {
  s.run.figureMode = ToScale;
  s.girder.girderType = section::Trapez;
  RecalculateGirder(s);
  ShowGirderProfileFigure(s, &box);
  // A closed trapezoid of figPointCount points needs at least figPointCount - 1 line segments.
  EXPECT_GE(box.canvas.Of(Kind::Line).size(), static_cast<size_t>(s.outline.figPointCount - 1));
  box.calls.clear();
  box.canvas.ClearLog();
  // Type 9 has no dialog figure, so the box is neither cleared nor drawn on.
  s.girder.girderType = 9;
  ShowGirderProfileFigure(s, &box);
  EXPECT_TRUE(box.calls.empty());
  EXPECT_TRUE(box.canvas.log().empty());
  // A null box must return without touching anything.
  ShowGirderProfileFigure(s, nullptr);  // no dialog loaded
}

}  // namespace
}  // namespace solvane
