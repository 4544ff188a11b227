// The result panel and the figure on a recording canvas.

#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "feskari/report/outstand_drawings.h"
#include "outstand_fixture.h"
#include "platform/recording_canvas.h"
#include "platform/run_error.h"

namespace feskari::testing {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

class PanelTest : public OutstandTest {
 protected:
  void SetUp() override {
    OutstandTest::SetUp();
    canvas.SetScale(0, 0, 110, 14);  // pic3: 0 to 110 across, 0 to 14 down
    canvas.charWidth = 0.5;
    CheckOutstandPlate(s);
  }
  RecordingCanvas canvas;
};

TEST_F(PanelTest, HeadingAndOneLine) {
  double lineY = 1;
  PrintOutstandResults(s, canvas, lineY, 1, false);
  EXPECT_DOUBLE_EQ(lineY, 4.3);
  EXPECT_EQ(s.run.bucklingCheck, 1);
  EXPECT_EQ(s.run.printFontSize, 10);
  const auto texts = canvas.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "Buckling Control:");
  EXPECT_TRUE(texts[0].bold);
  EXPECT_TRUE(texts[0].underline);
  EXPECT_DOUBLE_EQ(texts[0].y1, 1);
  EXPECT_EQ(texts[1].text, "UF = Sigx/SigxRd = 30.0/108.6 = ");
  EXPECT_DOUBLE_EQ(texts[1].x1, 1);
  EXPECT_DOUBLE_EQ(texts[1].y1, 2.3);
  EXPECT_FALSE(texts[1].underline);
  // The ratio one unit right of the text, in bold green; the rest black.
  EXPECT_EQ(texts[2].text, "0.28");
  EXPECT_DOUBLE_EQ(texts[2].x1, 1 + 16 + 1);
  EXPECT_TRUE(texts[2].bold);
  EXPECT_EQ(texts[2].colour, platform::QbColor(2));
  EXPECT_EQ(texts[3].text, " < 1.00  (Ch 6.7)");
  EXPECT_EQ(texts[3].colour, 0u);
  EXPECT_FALSE(texts[3].bold);
  for (const auto& t : texts) EXPECT_EQ(t.fontSize, 10);
}

TEST_F(PanelTest, ExceededOnlyTheRatioRed) {
  s.plate.uf = 0.2f;
  CheckOutstandPlate(s);
  double lineY = 1;
  PrintOutstandResults(s, canvas, lineY, 1, false);
  const auto texts = canvas.Of(Kind::Text);
  EXPECT_EQ(texts[2].colour, platform::QbColor(4));
  EXPECT_EQ(texts[1].colour, 0u);
  EXPECT_EQ(texts[3].colour, 0u);
  EXPECT_EQ(texts[3].text, " < 0.20  (Ch 6.7)");
}

// Wider than the wrap width: the numbers one unit lower, " = " in front at
// leftX + 3; the ratio at the indent of the formula text.
TEST_F(PanelTest, WrappedLine) {
  canvas.charWidth = 2;
  double lineY = 5;
  PrintOutstandResults(s, canvas, lineY, 2, true);  // wrap width 90 on the printer
  EXPECT_DOUBLE_EQ(lineY, 5 + 1.3 + 1 + 2);
  const auto texts = canvas.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[1].text, "UF = Sigx/SigxRd = ");
  EXPECT_DOUBLE_EQ(texts[1].y1, 6.3);
  EXPECT_EQ(texts[2].text, " = 30.0/108.6 = ");
  EXPECT_DOUBLE_EQ(texts[2].x1, 5);
  EXPECT_DOUBLE_EQ(texts[2].y1, 7.3);
  EXPECT_DOUBLE_EQ(texts[3].x1, 2 + 38 + 1);
  EXPECT_DOUBLE_EQ(texts[3].y1, 7.3);
}

// A check that could not be made: its text and cause in red, " - " in place
// of a usage factor, the clause in black; parted on the printer, the cause
// goes on alone, its " - " after it.
TEST_F(PanelTest, CheckNotMadeInRed) {
  s.plate.t = 1E-45f;
  CheckOutstandPlate(s);
  const platform::Rgb red = platform::QbColor(4);
  double lineY = 1;
  PrintOutstandResults(s, canvas, lineY, 1, false);
  auto texts = canvas.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[1].text, "UF = Sigx/SigxRd = SigxRd = 0.0 MPa is zero or negative: no usage factor");
  EXPECT_EQ(texts[1].colour, red);
  EXPECT_EQ(texts[2].text, " - ");
  EXPECT_EQ(texts[2].colour, red);
  EXPECT_GE(texts[2].x1, texts[1].x1 + canvas.TextWidth(texts[1].text));  // after the cause
  EXPECT_EQ(texts[3].text, "  (Ch 6.7)");
  EXPECT_EQ(texts[3].colour, 0u);

  RecordingCanvas printer;
  printer.SetScale(0, 0, 100, 60);  // about a column a character
  printer.charWidth = 1.2;
  lineY = 5;
  PrintOutstandResults(s, printer, lineY, 2, true);
  texts = printer.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[1].text, "UF = Sigx/SigxRd = ");
  EXPECT_EQ(texts[1].colour, red);
  EXPECT_EQ(texts[2].text, "SigxRd = 0.0 MPa is zero or negative: no usage factor");
  EXPECT_EQ(texts[2].colour, red);
  EXPECT_DOUBLE_EQ(texts[2].y1, 7.3);
  EXPECT_EQ(texts[3].text, " - ");
  EXPECT_GT(texts[3].x1, texts[2].x1);
}

TEST_F(PanelTest, NoBucklingAloneAndHeadingBeforeAnyCheck) {
  s.plate.sigx1 = s.plate.sigx2 = 10;
  CheckOutstandPlate(s);
  double lineY = 1;
  PrintOutstandResults(s, canvas, lineY, 1, false);
  auto texts = canvas.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[1].text, "No Buckling ");
  EXPECT_EQ(texts[2].text, "");
  EXPECT_EQ(texts[3].text, "");

  OutstandState fresh;
  RecordingCanvas empty;
  lineY = 1;
  PrintOutstandResults(fresh, empty, lineY, 1, false);
  texts = empty.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_DOUBLE_EQ(lineY, 4.3);
}

class FigureTest : public OutstandTest {
 protected:
  void SetUp() override {
    OutstandTest::SetUp();
    canvas.SetScale(0, 60, 100, 0);  // pic2: y grows upwards, square units
  }
  void Draw() {
    CheckOutstandPlate(s);
    canvas.ClearLog();
    DrawOutstandFigure(s, canvas, 2, 0);
  }
  // The vertical lines at x, as (upper, lower) pairs.
  std::vector<std::pair<double, double>> VerticalsAt(double x) const {
    std::vector<std::pair<double, double>> found;
    for (const auto& p : canvas.Of(Kind::Line)) {
      if (p.x1 == x && p.x2 == x && p.y1 != p.y2) found.emplace_back(p.y1, p.y2);
    }
    return found;
  }
  RecordingCanvas canvas;
};

TEST_F(FigureTest, NewFileCase) {
  s.plate.a = 123;
  Draw();
  EXPECT_EQ(s.plate.a, 800);
  EXPECT_EQ(s.run.printFontSize, 9);
  const auto boxes = canvas.Of(Kind::Box);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].x1, 32);
  EXPECT_EQ(boxes[0].y1, 27);
  EXPECT_EQ(boxes[0].x2, 72);
  EXPECT_EQ(boxes[0].y2, 47);
  EXPECT_TRUE(boxes[0].filled);
  EXPECT_EQ(VerticalsAt(15).size(), 1u);  // the zero line
  // Both diagram ends at x = 9: the sloped line is vertical.
  bool diagram = false;
  for (const auto& p : canvas.Of(Kind::Line)) diagram |= p.x1 == 9 && p.y1 == 47 && p.x2 == 9 && p.y2 == 27;
  EXPECT_TRUE(diagram);
  const auto dims = VerticalsAt(25);
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_EQ(dims[0].first, 47);
  EXPECT_NEAR(dims[0].second, 39.96, 0.005);
  // The label centred on its segment: its top half a line above the middle.
  const auto* label = canvas.FindText("140.7*)");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x1, 22);
  EXPECT_NEAR(label->y1, (47 + 39.965) / 2 + canvas.lineHeight / 2, 0.001);
  const auto* note = canvas.FindText("*) Effective width");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->x1, 8);
  EXPECT_EQ(note->y1, 20);
  EXPECT_NE(canvas.FindText("-30.0"), nullptr);
  EXPECT_EQ(s.results.stressCase, 1);
  // The circles at A and B, filled black.
  const auto circles = canvas.Of(Kind::Circle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0].x1, 32);
  EXPECT_EQ(circles[0].y1, 47);
  EXPECT_EQ(circles[1].y1, 27);
}

TEST_F(FigureTest, CommaLocaleLabels) {
  platform::SetDecimalSeparator(',');
  Draw();
  EXPECT_NE(canvas.FindText("140,7*)"), nullptr);
}

TEST_F(FigureTest, CaseTwo) {
  s.plate.sigx1 = 50;
  s.plate.sigx2 = -100;
  Draw();
  const auto dims = VerticalsAt(23);
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_EQ(dims[0].first, 47);
  EXPECT_NEAR(dims[0].second, 34.50, 0.005);
  EXPECT_NE(canvas.FindText("116.6*)"), nullptr);
  EXPECT_NE(canvas.FindText("133.3*)"), nullptr);
  bool tensionLine = false;
  for (const auto& p : canvas.Of(Kind::Line)) {
    tensionLine |= p.x1 == 21 && p.x2 == 28 && std::abs(p.y1 - 40.33) < 0.005;
  }
  EXPECT_TRUE(tensionLine);
  bool diagram = false;
  for (const auto& p : canvas.Of(Kind::Line)) diagram |= p.x1 == 18 && p.y1 == 47 && p.x2 == 9 && p.y2 == 27;
  EXPECT_TRUE(diagram);
}

TEST_F(FigureTest, CaseFourWidePlate) {
  s.plate.sigx1 = -100;
  s.plate.sigx2 = 50;
  s.plate.b = 1000;
  Draw();
  const auto dims = VerticalsAt(23);
  ASSERT_EQ(dims.size(), 2u);
  EXPECT_EQ(dims[0].first, 47);
  EXPECT_NEAR(dims[0].second, 39.17, 0.005);
  EXPECT_NEAR(dims[1].first, 33.67, 0.005);
  EXPECT_EQ(dims[1].second, 27);
  EXPECT_NE(canvas.FindText("391.7*)"), nullptr);
  EXPECT_NE(canvas.FindText("333.3*)"), nullptr);
  EXPECT_EQ(s.plate.a, 2000);
}

// No two texts of the figure print over each other, whatever the stresses
// and the plate: each text's box (its width in characters, a line high,
// running down from where it is printed) is apart from every other. Where the
// tension zone at A is a sliver, its label would sit on the effective width's
// and is left out.
TEST_F(FigureTest, NoTwoTextsPrintOverEachOther) {
  struct Scale {
    const char* name;
    double charWidth, lineHeight;  // of the 9-point text in the figure's units
  } scales[] = {{"paper", 1.8, 3.7}, {"screen", 1.4, 2.5}};
  const struct {
    const char* name;
    float b, sigxA, sigxB;
  } cases[] = {
      {"New file", 400, -100, -100},
      {"tension zone and effective width apart", 400, 50, -100},
      {"tension zone a sliver", 1000, 5, -200},
      {"tension almost nil", 2000, 1, -100},
      {"compression at A, tension at B", 1000, -100, 10},
      {"wide stresses", 3000, -999.9f, 99.9f},
      {"wide stresses, tension at A", 3000, 99.9f, -999.9f},
      {"both compressed, wide", 3000, -999.9f, -500},
      // Values of 39 digits ran out of the frame: in exponent form they stay in.
      {"stresses no float holds twice", 3000, -3e38f, 3e38f},
      {"compressed beyond any float twice", 400, -3e38f, -3e38f},
  };
  for (const Scale& scale : scales) {
    canvas.charWidth = scale.charWidth;
    canvas.lineHeight = scale.lineHeight;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(scale.name) + ", " + c.name);
      s.plate.b = c.b;
      s.plate.sigx1 = c.sigxA;
      s.plate.sigx2 = c.sigxB;
      Draw();
      for (const auto& [first, second] : canvas.OverlappingTexts()) {
        ADD_FAILURE() << "\"" << first.text << "\" and \"" << second.text << "\" print over each other";
      }
      // The frame around the figure drawn at x = 2 runs from 1 to 101.
      for (const auto& p : canvas.Of(Kind::Text)) {
        EXPECT_GE(p.x1, 1) << p.text;
        EXPECT_LE(p.x1 + canvas.TextWidth(p.text), 101) << p.text;
      }
    }
  }
}

TEST_F(FigureTest, StockyPlateHasNoWidths) {
  s.plate.b = 100;
  Draw();
  EXPECT_EQ(s.results.rho, 1);
  EXPECT_EQ(s.results.stressCase, 5);
  EXPECT_EQ(canvas.FindText("*) Effective width"), nullptr);
  EXPECT_TRUE(VerticalsAt(25).empty());
  EXPECT_TRUE(VerticalsAt(23).empty());
}

// Arrowheads: compression points into the plate; no head for a zero stress.
TEST_F(FigureTest, ArrowheadsFollowTheSigns) {
  const auto headsAt = [&](double y) {
    int strokes = 0;
    double direction = 0;
    for (const auto& p : canvas.Of(Kind::Line)) {
      if (p.x1 == p.x2 && p.x1 != 15 && std::abs(p.x1 - 15) < 1.4 && std::abs((p.y1 + p.y2) / 2 - y) < 1e-9) {
        ++strokes;
        direction = 15 - p.x1;  // > 0: the head points in +x
      }
    }
    return std::pair{strokes, direction};
  };
  s.plate.sigx1 = -100;
  s.plate.sigx2 = 0;
  Draw();
  EXPECT_EQ(headsAt(47).first, 25);
  EXPECT_GT(headsAt(47).second, 0);
  EXPECT_EQ(headsAt(27).first, 0);
  EXPECT_NE(canvas.FindText("0.0"), nullptr);
  s.plate.sigx1 = 50;
  s.plate.sigx2 = -100;
  Draw();
  EXPECT_LT(headsAt(47).second, 0);
  EXPECT_GT(headsAt(27).second, 0);
}

// A plate of no resistance (the smallest float thickness): the plate and its
// stresses, but no effective widths, which a check not made has not got.
TEST_F(FigureTest, CheckNotMadeHasNoWidths) {
  s.plate.t = 1E-45f;
  Draw();
  ASSERT_TRUE(s.results.ufLine.failed);
  EXPECT_EQ(canvas.FindText("*) Effective width"), nullptr);
  for (const auto& text : canvas.Of(Kind::Text)) EXPECT_EQ(text.text.find("*)"), std::string::npos) << text.text;
  EXPECT_TRUE(VerticalsAt(25).empty());
  EXPECT_EQ(VerticalsAt(15).size(), 1u);  // the stress diagram stands
  EXPECT_NE(canvas.FindText("-30.0"), nullptr);
}

TEST_F(FigureTest, ZeroWidthFails) {
  CheckOutstandPlate(s);
  s.plate.b = 0;  // after the check, which refuses it
  canvas.ClearLog();
  EXPECT_THROW(DrawOutstandFigure(s, canvas, 2, 0), platform::RunError);
  EXPECT_TRUE(canvas.log().empty());
}

}  // namespace
}  // namespace feskari::testing
