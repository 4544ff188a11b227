// The one-page report on a recording canvas: the rows of the lists, the
// header's file and time, the figure's frame.

#include <gtest/gtest.h>

#include "feskari/engine/outstand_engine.h"
#include "feskari/report/outstand_report.h"
#include "outstand_fixture.h"
#include "platform/recording_canvas.h"

namespace feskari::testing {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

class ReportTest : public OutstandTest {
 protected:
  void SetUp() override {
    OutstandTest::SetUp();
    // An A4 page of 11906 x 16838 twips: about 100 columns, 60 rows.
    printer.charWidth = 119;
    printer.lineHeight = 280;
    CheckOutstandPlate(s);
  }
  void Print() {
    printer.ClearLog();
    PrintOutstandReport(s, printer, 11906, 16838, {"12.12.2026", 14, 5});
  }
  // The row of the first text printed with this text.
  double RowOf(const char* text) const {
    const auto* p = printer.FindText(text);
    EXPECT_NE(p, nullptr) << text;
    return p == nullptr ? -1 : p->y1;
  }
  bool HasRule(double row) const {
    for (const auto& p : printer.Of(Kind::Line)) {
      if (p.y1 == row && p.y2 == row) return true;
    }
    return false;
  }
  RecordingCanvas printer;
};

TEST_F(ReportTest, NewFileRows) {
  s.plate.a = 800;  // as the figure leaves it
  Print();
  EXPECT_EQ(RowOf("s"), 31);
  EXPECT_EQ(RowOf("t"), 32);
  EXPECT_EQ(RowOf("SigxA"), 31);
  EXPECT_EQ(RowOf("SigxB"), 32);
  EXPECT_TRUE(HasRule(33.5));
  EXPECT_EQ(RowOf("Buckling Control:"), 34.5);
  EXPECT_EQ(RowOf("Material/Safety Format: "), 8);
  EXPECT_EQ(RowOf("Geometry/Loading:"), 13);
  EXPECT_NE(printer.FindText("F E S K A R I "), nullptr);
  EXPECT_NE(printer.FindText("File: New File"), nullptr);
  EXPECT_NE(printer.FindText("Time: 14:5"), nullptr);
  EXPECT_NE(printer.FindText("Date: 12.12.2026"), nullptr);
  EXPECT_EQ(s.run.reportFigureLeft, 20);
  EXPECT_EQ(s.run.reportLineWidth, 4);
  EXPECT_EQ(s.plate.a, 800);  // drawn again: 2 s
}

// A plate length the figure has not replaced yet: 0.65 a < s leaves 20 rows.
TEST_F(ReportTest, ShortPlateLengthTakesMoreRoom) {
  s.plate.a = 1000;
  s.plate.b = 700;
  CheckOutstandPlate(s);
  Print();
  EXPECT_EQ(RowOf("s"), 33);
  EXPECT_EQ(RowOf("t"), 34);
  EXPECT_TRUE(HasRule(35.5));
  EXPECT_EQ(s.plate.a, 1400);
}

// Where the results stood: an impossible input's failure line in red, with
// no result and no figure in its frame; a check not made with its cause in
// red and " - " in place of a usage factor, the figure without widths.
TEST_F(ReportTest, ImpossibleInputsInRedInPlaceOfResults) {
  const platform::Rgb red = platform::QbColor(4);
  const auto redTexts = [&] {
    std::string found;
    for (const auto& p : printer.Of(Kind::Text)) {
      if (p.colour == red) found += p.text;
    }
    return found;
  };
  s.plate.gm = -1;
  RecalculateOutstand(s);
  Print();
  EXPECT_EQ(redTexts(), "Calculation failed, no results - the material factor gm = -1.00 is zero or negative");
  EXPECT_EQ(printer.FindText("Buckling Control:"), nullptr);
  EXPECT_TRUE(printer.Of(Kind::Circle).empty());  // no figure

  // The check itself (the window's field refuses a thickness this thin).
  s.plate.gm = 1.15f;
  s.plate.t = 1E-45f;
  shell::RunCalculation(s.run.lastCalculation, [this] { CheckOutstandPlate(s); });
  Print();
  EXPECT_EQ(redTexts(), "UF = Sigx/SigxRd = SigxRd = 0.0 MPa is zero or negative: no usage factor - ");
  EXPECT_NE(printer.FindText("Buckling Control:"), nullptr);
  EXPECT_EQ(printer.FindText("*) Effective width"), nullptr);
  EXPECT_FALSE(printer.Of(Kind::Circle).empty());
}

// The page named the file in lower case: on this file system, another file.
TEST_F(ReportTest, FileNameAsTheFileSystemHasIt) {
  s.run.currentFile = "/Cases/Deck A.FESK";
  Print();
  EXPECT_NE(printer.FindText("File: /Cases/Deck A.FESK"), nullptr);
}

}  // namespace
}  // namespace feskari::testing
