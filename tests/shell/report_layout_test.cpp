#include "shell/report_layout.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"
#include "platform/run_error.h"

namespace shell {
namespace {

using platform::RecordingCanvas;

// Half an em per character, 1.15 em per line, in twips of the page, returned
// in the scale in force.
class PageCanvas : public RecordingCanvas {
 public:
  PageCanvas(double w, double h) : w_(w), h_(h) {}
  double TextWidth(std::string_view text) override {
    return static_cast<double>(text.size()) * widthPerPoint * fontSize() * scaleWidth() / w_;
  }
  double TextHeight(std::string_view) override { return 23 * fontSize() * scaleHeight() / h_; }
  double widthPerPoint = 10;

 private:
  double w_, h_;
};

TEST(ReportGrids, CalibratedPerFontSizeHalvesToEven) {
  // A4 and Letter printable areas (6.35 mm margins), twips.
  PageCanvas a4(11186, 16118);
  const ReportGrid g = CalibrateReportGrids(a4, 11186, 16118, "K I R A V E L ");
  EXPECT_EQ(g.C(11), 102);  // 101.69
  EXPECT_EQ(g.C(10), 112);  // 111.86
  EXPECT_EQ(g.C(9), 124);   // 124.29
  EXPECT_EQ(g.C(8), 140);   // 139.83
  EXPECT_EQ(g.L(10), 70);   // 70.08
  EXPECT_DOUBLE_EQ(a4.fontSize(), 8);
  PageCanvas letter(11520, 15120);
  const ReportGrid l = CalibrateReportGrids(letter, 11520, 15120, "K I R A V E L ");
  EXPECT_EQ(l.C(10), 115);  // 115.2
  EXPECT_EQ(l.L(10), 66);   // 65.74

  // Margins: C x 0.1 rounded half to even.
  ReportGrid grid;
  grid.charsPerLine[10] = 125, grid.linesPerPage[10] = 70;
  grid.charsPerLine[9] = 135, grid.linesPerPage[9] = 78;
  EXPECT_EQ(SelectReportGrid(a4, grid, 10), 12);
  EXPECT_EQ(SelectReportGrid(a4, grid, 9), 14);
  EXPECT_DOUBLE_EQ(a4.scaleWidth(), 135);
  EXPECT_DOUBLE_EQ(a4.scaleHeight(), 78);
}

TEST(ReportGrids, ATextWidthOfZeroIsAnError) {
  PageCanvas page(11186, 16118);
  page.widthPerPoint = 0;
  try {
    CalibrateReportGrids(page, 11186, 16118, "K I R A V E L ");
    FAIL() << "no error";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::DivisionByZero);
  }
}

TEST(ReportLines, EchoAndStressColumns) {
  RecordingCanvas g;  // one unit per character
  PrintEchoLine(g, 10, 9, "Yield stress", "fyp/fys", "355/355", "MPa");
  EXPECT_DOUBLE_EQ(g.FindText("Yield stress")->x1, 10);
  EXPECT_DOUBLE_EQ(g.FindText("fyp/fys")->x1, 31);
  EXPECT_DOUBLE_EQ(g.FindText("=")->x1, 38);
  EXPECT_DOUBLE_EQ(g.FindText("355/355")->x1, 48 - 7);
  EXPECT_DOUBLE_EQ(g.FindText(" MPa")->x1, 48);
  g.ClearLog();
  PrintEchoLine(g, 10, 10, "Design Condition:", {}, "LRFD");
  EXPECT_EQ(g.FindText("="), nullptr);
  EXPECT_DOUBLE_EQ(g.FindText("LRFD")->x1, 44);
  EXPECT_EQ(g.log().size(), 2u) << "no unit, no blank";
  g.ClearLog();
  PrintStressLine(g, 10, 24.5, "SigxA", "-100.0", "MPa");
  EXPECT_DOUBLE_EQ(g.FindText("=")->x1, 17);
  EXPECT_DOUBLE_EQ(g.FindText("-100.0")->x1, 27 - 6);
  g.ClearLog();
  PrintReportHeading(g, 10, 8, "General:");
  const auto* heading = g.FindText("General:");
  EXPECT_TRUE(heading->italic && heading->bold && heading->underline);
  EXPECT_FALSE(g.italic() || g.bold() || g.underline());
}

}  // namespace
}  // namespace shell
