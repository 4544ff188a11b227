// The result panel, the figure and the report on a recording canvas: rows,
// texts, colours and the places of the figure's parts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "platform/run_error.h"
#include "ulmeno/engine/plate_engine.h"
#include "ulmeno/report/plate_drawings.h"
#include "ulmeno/report/plate_report.h"
#include "ulmeno_engine/plate_fixture.h"

namespace ulmeno {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;
using Primitive = RecordingCanvas::Primitive;

// Checks the state and draws the panel as the screen does: pic3's scale, the
// check box recorded.
class PanelTest : public testing::PlateTest {
 protected:
  void SetUp() override {
    testing::PlateTest::SetUp();
    canvas.SetScale(0, 0, 110, 14);
    canvas.charWidth = 0.5;
    canvas.lineHeight = 1;
    box.show = [this](double x, double y, bool ticked) {
      shown = true;
      boxX = x;
      boxY = y;
      boxTicked = ticked;
    };
    box.hide = [this] { shown = false; };
  }
  void Panel() {
    CheckPlate(s);
    canvas.ClearLog();
    double lineY = 1;
    PrintPlateResults(s, canvas, lineY, 1, &box);
    endY = lineY;
  }
  std::vector<double> Rows() const {
    std::vector<double> rows;
    for (const Primitive& p : canvas.Of(Kind::Text)) {
      if (rows.empty() || std::abs(rows.back() - p.y1) > 1e-9) rows.push_back(p.y1);
    }
    return rows;
  }
  // The user-defined material with fy 355, so that epsilon holds for any t.
  void TypedFy355() {
    s.plate.fykMatIndex = s.materials.matLast;
    s.plate.fyk = 355;
  }

  RecordingCanvas canvas;
  BucklingBoxPlace box;
  bool shown = false, boxTicked = false;
  double boxX = 0, boxY = 0, endY = 0;
};

TEST_F(PanelTest, NewFileCaseHasNoExemptionLineAndForcesTheBucklingLine) {
  Panel();
  const std::vector<double> rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_NEAR(rows[0], 0.5, 1e-9);
  EXPECT_NEAR(rows[1], 1.8, 1e-9);
  EXPECT_NEAR(rows[2], 3.8, 1e-9);
  EXPECT_NEAR(rows[3], 5.1, 1e-9);
  EXPECT_EQ(s.run.bucklingCheck, 1.0f);
  EXPECT_FALSE(shown);
  EXPECT_NEAR(endY, 7.1, 1e-9);
  const Primitive* heading = canvas.FindText("STRESS CONTROLL:");
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(heading->bold);
  EXPECT_TRUE(heading->underline);
  EXPECT_EQ(s.run.printFontSize, 10);
  // The usage factors bold in their line's colour: within UF, dark green.
  const Primitive* ratio = canvas.FindText(s.results.bucklingLine.ratioText);
  ASSERT_NE(ratio, nullptr);
  EXPECT_TRUE(ratio->bold);
  EXPECT_EQ(ratio->colour, platform::QbColor(2));
}

TEST_F(PanelTest, ExemptPlateShowsItsLineAndTheBox) {
  TypedFy355();
  s.plate.t = 30;
  s.run.bucklingCheck = 0;
  Panel();
  const Primitive* line =
      canvas.FindText("Buckling check is not necessary if: s/t <= 42.0  epsilon ==> 33.33 <= 34.17 ");
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->y1, 5.1, 1e-9);
  const Primitive* ok = canvas.FindText(" OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->bold);
  EXPECT_EQ(ok->colour, platform::QbColor(2));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(boxTicked);
  EXPECT_NEAR(boxY, 3.8, 1e-9);
  // Just after the heading: x0 + its width + 1.
  EXPECT_NEAR(boxX, 1 + 0.5 * 17 + 1, 1e-9);  // "BUCKLING CONTROL:"
  EXPECT_EQ(canvas.FindText(s.results.bucklingLine.text + s.results.bucklingLine.valueText), nullptr);

  // A ticked box lists the buckling line below the exemption line.
  s.run.bucklingCheck = 1;
  Panel();
  EXPECT_TRUE(boxTicked);
  EXPECT_NEAR(Rows().back(), 6.4, 1e-9);
}

TEST_F(PanelTest, ExemptionHoldsOnItsLimit) {
  TypedFy355();
  s.run.bucklingCheck = 0;
  // s/t exactly 42 epsilon with epsilon 1 (fy 235).
  s.plate.fyk = 235;
  s.plate.t = 10;
  s.plate.b = 420;
  Panel();
  EXPECT_TRUE(shown);
  EXPECT_EQ(s.run.bucklingCheck, 0.0f);
}

// A plate of t 1E-45 is calculated with its buckling check failed by name;
// the panel's own s/t overflowed and put "Overflow" in place of that cause.
TEST_F(PanelTest, PlateTooThinForItsSlendernessShowsTheCheckThatFailed) {
  TypedFy355();
  s.run.bucklingCheck = 0;
  s.plate.t = 1E-45f;
  ASSERT_NO_THROW(Panel());
  EXPECT_FALSE(shown);
  EXPECT_EQ(s.run.bucklingCheck, 1.0f);
  const ResultLine& b = s.results.bucklingLine;
  ASSERT_TRUE(b.failed);
  const Primitive* line = canvas.FindText(b.text + b.valueText);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->colour, platform::QbColor(4));
}

TEST_F(PanelTest, LongInteractionLineWraps) {
  s.plate.sigy1 = -20;
  s.plate.sigy3 = -20;
  s.plate.tau = 40;
  canvas.charWidth = 1;  // the whole interaction line is wider than 104
  Panel();
  const ResultLine& b = s.results.bucklingLine;
  const Primitive* label = canvas.FindText(b.text);
  const Primitive* numbers = canvas.FindText(" = " + b.valueText);
  ASSERT_NE(label, nullptr);
  ASSERT_NE(numbers, nullptr);
  EXPECT_NEAR(label->y1, 5.1, 1e-9);
  EXPECT_NEAR(numbers->y1, 6.1, 1e-9);
  EXPECT_NEAR(numbers->x1, 1 + 3, 1e-9);
  const double ratioColumn = std::nearbyint(1 + static_cast<double>(b.text.size()));
  const Primitive* ratio = canvas.FindText(b.ratioText);
  ASSERT_NE(ratio, nullptr);
  EXPECT_NEAR(ratio->x1, 1 + ratioColumn, 1e-9);
  EXPECT_NEAR(ratio->y1, 6.1, 1e-9);
}

TEST_F(PanelTest, LateralBlockFollowsTheBucklingBlock) {
  s.plate.p = 0.05f;
  Panel();
  const Primitive* heading = canvas.FindText("LATERAL CONTROL:");
  ASSERT_NE(heading, nullptr);
  EXPECT_NEAR(heading->y1, 7.1, 1e-9);
  const Primitive* note = canvas.FindText(s.results.lateralNote);
  ASSERT_NE(note, nullptr);
  EXPECT_NEAR(note->y1, 8.4, 1e-9);
}

// ------------------------------------------------------------------ figure

class FigureTest : public testing::PlateTest {
 protected:
  void SetUp() override {
    testing::PlateTest::SetUp();
    canvas.SetScale(0, 70, 100, 0);
    canvas.lineHeight = 2;
  }
  void Figure() {
    CheckPlate(s);
    canvas.ClearLog();
    DrawPlateFigure(s, canvas, 1, 0);
  }
  // Lines of a given length along y = at (horizontal) .
  int Shafts(double y, double length) const {
    int n = 0;
    for (const Primitive& p : canvas.Of(Kind::Line)) {
      if (std::abs(p.y1 - y) < 1e-9 && std::abs(p.y2 - y) < 1e-9 && std::abs(std::abs(p.x2 - p.x1) - length) < 1e-9) ++n;
    }
    return n;
  }
  std::vector<Primitive> TextsLike(const std::string& suffix) const {
    std::vector<Primitive> found;
    for (const Primitive& p : canvas.Of(Kind::Text)) {
      if (p.text.size() >= suffix.size() && p.text.compare(p.text.size() - suffix.size(), suffix.size(), suffix) == 0) {
        found.push_back(p);
      }
    }
    return found;
  }
  RecordingCanvas canvas;
};

TEST_F(FigureTest, ShearArrowsOnlyWithShearWhateverItsSign) {
  Figure();
  // L = 2 s: q = 0.5, yB = 27; no shaft along the bottom edge.
  EXPECT_EQ(Shafts(26, 4), 0);
  s.plate.tau = 40;
  Figure();
  const std::vector<Primitive> positive = canvas.log();
  EXPECT_EQ(Shafts(26, 4), 6);  // n = 6: six arrows along the long edge
  s.plate.tau = -40;
  Figure();
  ASSERT_EQ(canvas.log().size(), positive.size());
}

TEST_F(FigureTest, ShearPitchFollowsTheProportion) {
  s.plate.tau = 40;
  s.plate.b = 2000;  // s = L: q = 1, pitch 16, three arrows
  Figure();
  EXPECT_EQ(Shafts(37 - 20 - 1, 8), 3);
  std::vector<double> starts;
  for (const Primitive& p : canvas.Of(Kind::Line)) {
    if (std::abs(p.y1 - 16) < 1e-9 && std::abs(p.y2 - 16) < 1e-9 && std::abs(p.x2 - p.x1 - 8) < 1e-9) starts.push_back(p.x1);
  }
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[1] - starts[0], 16, 1e-9);
  s.plate.a = 1500;  // L = 1.5 s: n = 4.5, four arrows on each long edge
  s.plate.b = 1000;
  Figure();
  const double q = 1 / 1.5;
  EXPECT_EQ(Shafts(37 + 20 * q + 1, 8 * q), 4);
}

// A strip 2400 long and 0.001 wide under shear drew 7.2 million arrows (a
// minute and more for s = 0.01): what is drawn stops growing with L/s where
// the arrows lie closer than the figure can show them, also where L/s lies
// beyond any integer.
TEST_F(FigureTest, NarrowStripDrawsNoMoreShearArrowsThanTheFigureShows) {
  s.plate.tau = 15;
  s.plate.a = 2400;
  struct Case {
    float s;
    int arrows;  // along the bottom edge
  };
  size_t most = 0;
  for (const Case& c : {Case{800, 9}, Case{24, 100}, Case{20, 120}, Case{0.1f, 120}, Case{0.001f, 120}}) {
    SCOPED_TRACE(c.s);
    s.plate.b = c.s;
    Figure();
    const double q = static_cast<double>(s.plate.b) / s.plate.a;
    ASSERT_EQ(Shafts(37 - 20 * q - 1, 8 * q), c.arrows);  // the narrower cases only once the wider hold
    most = std::max(most, canvas.log().size());
  }
  // A sliver too narrow for its arrows to be told from its edges.
  s.plate.b = 1e-20f;
  Figure();
  most = std::max(most, canvas.log().size());
  EXPECT_LT(most, 20000u);
}

TEST_F(FigureTest, VaryingLongitudinalStressesWithEffectiveWidths) {
  s.plate.sigx1 = 50;
  s.plate.sigx2 = -100;
  Figure();
  ASSERT_LT(s.results.Cx, 1);
  ASSERT_LE(s.results.psi, 0);
  const double q = 0.5, H = 40 * q, yT = 37 + 20 * q, yB = 37 - 20 * q;
  const double y0 = yB + 2 * H / 3;
  // The zero-stress extension line, from xE + 6 to xL - 4.
  bool zeroLine = false;
  for (const Primitive& p : canvas.Of(Kind::Line)) {
    if (std::abs(p.y1 - y0) < 1e-6 && std::abs(p.y2 - y0) < 1e-6 && p.x1 == 22 && p.x2 == 27) zeroLine = true;
  }
  EXPECT_TRUE(zeroLine);
  // Labels bt, be2, be1 from the top, each line centred on its band.
  const std::vector<Primitive> labels = TextsLike("*)");
  ASSERT_EQ(labels.size(), 3u);
  const PlateResults& r = s.results;
  const double y1 = yT - H * r.ineffFrom / s.plate.b, y2 = yT - H * r.ineffTo / s.plate.b;
  const auto centre = [](const Primitive& p) { return p.y1 - 1; };  // the text runs down 2 units
  EXPECT_EQ(labels[0].text, platform::FormatNumber(r.bt, "##0.0") + "*)");
  EXPECT_NEAR(centre(labels[0]), (y0 + yT) / 2, 1e-4);
  EXPECT_EQ(labels[1].text, platform::FormatNumber(r.be2, "##0.0") + "*)");
  EXPECT_NEAR(centre(labels[1]), (y0 + y1) / 2, 1e-4);
  EXPECT_EQ(labels[2].text, platform::FormatNumber(r.be1, "##0.0") + "*)");
  EXPECT_NEAR(centre(labels[2]), (yB + y2) / 2, 1e-4);
  EXPECT_NE(canvas.FindText("-100.0"), nullptr);
  EXPECT_NE(canvas.FindText("*) Effective width"), nullptr);
  // The stress line: xA = x0 + 3 at A, xB = x0 - 6 at B, in red.
  bool stressLine = false;
  for (const Primitive& p : canvas.Of(Kind::Line)) {
    if (p.x1 == 14 + 3 && p.y1 == yT && p.x2 == 14 - 6 && p.y2 == yB && p.colour == 0xFF0000) stressLine = true;
  }
  EXPECT_TRUE(stressLine);
}

// No two texts of the figure print over each other, whatever the stresses and
// proportions: each text's box (its width in characters, a line high, running
// down from where it is printed) is apart from every other. On paper the
// value at the C end of the transverse diagram ran into "Sigy", and an
// effective width next to a narrow band ran into the corner letter "A".
TEST_F(FigureTest, NoTwoTextsPrintOverEachOther) {
  struct Scale {
    const char* name;
    double charWidth, lineHeight;  // of the 9-point text in the figure's units
  } scales[] = {{"paper", 1.8, 3.7}, {"screen", 1.4, 2.5}};
  const struct {
    const char* name;
    float a, b, sigx1, sigx2, sigy1, sigy3, tau;
  } cases[] = {
      {"New file", 2000, 1000, -100, -100, -30, -30, 40},
      {"tension at A", 2000, 1000, 50, -100, -20, -60, 40},
      {"small stress at C", 2000, 1000, 50, -100, -100, -20, 40},
      {"wide stresses", 2000, 1000, 99.9f, -999.9f, -999.9f, -20, -99.9f},
      {"tension at B", 2000, 1000, -100, 50, -20, 0, 0},
      {"both edges compressed, square", 1000, 1000, -100, -50, 0, -60, 40},
      {"long narrow plate", 10000, 1000, 50, -100, -999.9f, -20, 40},
      {"long narrow plate, both edges compressed", 40000, 1000, -100, -50, -30, -30, 40},
      {"long narrow plate, tension at B", 40000, 1000, -100, 50, 0, 0, 0},
      // Values of 39 digits ran out of the frame: in exponent form they stay in.
      {"stresses no float holds twice", 2000, 1000, -3e38f, -3e38f, -3e38f, 3e38f, 3e38f},
  };
  for (const Scale& scale : scales) {
    canvas.charWidth = scale.charWidth;
    canvas.lineHeight = scale.lineHeight;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(scale.name) + ", " + c.name);
      s.plate.a = c.a;
      s.plate.b = c.b;
      s.plate.sigx1 = c.sigx1;
      s.plate.sigx2 = c.sigx2;
      s.plate.sigy1 = c.sigy1;
      s.plate.sigy3 = c.sigy3;
      s.plate.tau = c.tau;
      Figure();
      for (const auto& [first, second] : canvas.OverlappingTexts()) {
        ADD_FAILURE() << "\"" << first.text << "\" and \"" << second.text << "\" print over each other";
      }
      // The frame around the figure drawn at x = 1 runs from 0 to 100.
      for (const Primitive& p : canvas.Of(Kind::Text)) {
        EXPECT_GE(p.x1, 0) << p.text;
        EXPECT_LE(p.x1 + canvas.TextWidth(p.text), 100) << p.text;
      }
    }
  }
}

TEST_F(FigureTest, CompressionArrowsPointTowardsThePlate) {
  s.plate.sigx1 = -100;
  s.plate.sigx2 = -50;
  Figure();
  const double yT = 47, yB = 27, x0 = 14;
  bool stressLine = false;
  for (const Primitive& p : canvas.Of(Kind::Line)) {
    if (p.x1 == x0 - 6 && p.y1 == yT && p.x2 == x0 - 3 && p.y2 == yB) stressLine = true;
  }
  EXPECT_TRUE(stressLine);
  // The last stroke of each head (the widest, at its base) stands left of the
  // tip on the base line: both heads point right.
  const auto headBase = [&](double tipY) {
    double x = 1e9;
    for (const Primitive& p : canvas.Of(Kind::Line)) {
      if (p.colour == 0xFF0000 && p.x1 == p.x2 && p.x1 < x0 && std::abs((p.y1 + p.y2) / 2 - tipY) < 1e-9 &&
          std::abs(p.y2 - p.y1) > 0) {
        x = std::min(x, p.x1);
      }
    }
    return x;
  };
  const double v = 8 * 0.5 / 3;
  EXPECT_NEAR(headBase(yT), x0 - v, 1e-9);
  EXPECT_NEAR(headBase(yB), x0 - v, 1e-9);
}

TEST_F(FigureTest, NoMarkerForEqualTransverseStresses) {
  s.plate.sigy1 = -20;
  s.plate.sigy3 = -20;
  Figure();
  for (const Primitive& p : canvas.Of(Kind::Line)) EXPECT_NE(p.style, platform::DrawStyle::DashDot);
  s.plate.sigy3 = 12.34f;
  Figure();
  EXPECT_NE(canvas.FindText("12.3"), nullptr);
  int marker = 0;
  for (const Primitive& p : canvas.Of(Kind::Line)) marker += p.style == platform::DrawStyle::DashDot;
  EXPECT_EQ(marker, 1);
  // Green diagram.
  int green = 0;
  for (const Primitive& p : canvas.Of(Kind::Line)) green += p.colour == 0x00FF00;
  EXPECT_GE(green, 42);
}

TEST_F(FigureTest, NoDiagramsWithoutStresses) {
  s.plate.sigx1 = 0;
  s.plate.sigx2 = 0;
  Figure();
  EXPECT_EQ(canvas.FindText("Sigx"), nullptr);
  EXPECT_EQ(canvas.FindText("Sigy"), nullptr);
  EXPECT_EQ(canvas.FindText("*) Effective width"), nullptr);
  EXPECT_NE(canvas.FindText("A"), nullptr);
  EXPECT_EQ(canvas.foreColor(), 0u);
  EXPECT_EQ(s.run.printFontSize, 10);
}

// ------------------------------------------------------------------ report

// A printer whose text metrics follow the scale: 100 average characters
// across the paper and 70 lines down it whatever the scale.
class PrinterCanvas : public RecordingCanvas {
 public:
  double TextWidth(std::string_view text) override {
    return std::abs(scaleWidth()) / 100 * static_cast<double>(text.size());
  }
  double TextHeight(std::string_view) override { return std::abs(scaleHeight()) / 70; }
};

class ReportTest : public testing::PlateTest {
 protected:
  void Report() {
    CheckPlate(s);
    PrintPlateReport(s, printer, 11000, 16000, {"12.12.2026", 14, 5});
  }
  // The row of the first text with this text.
  double Row(const std::string& text) {
    const Primitive* p = printer.FindText(text);
    EXPECT_NE(p, nullptr) << text;
    return p != nullptr ? p->y1 : -1;
  }
  double FrameHeight() const {
    // The last box before the figure's plate: the figure frame.
    const std::vector<Primitive> boxes = printer.Of(Kind::Box);
    return std::abs(boxes[1].y2 - boxes[1].y1);
  }
  PrinterCanvas printer;
};

TEST_F(ReportTest, HeaderAndBlocks) {
  s.run.currentFile = "/Work/Deck/P-7.ULMO";
  s.plate.proj = std::string(45, 'a') + "bbbbb";
  s.plate.ident = std::string(38, 'c') + "dd";
  s.plate.uf = 0.8f;
  Report();
  EXPECT_NE(printer.FindText("Time: 14:5"), nullptr);
  EXPECT_NE(printer.FindText("Date: 12.12.2026"), nullptr);
  EXPECT_NE(printer.FindText("File: /Work/Deck/P-7.ULMO"), nullptr);
  EXPECT_EQ(Row(std::string(45, 'a')), 2.1);
  EXPECT_EQ(Row("bbbbb"), 3);
  EXPECT_EQ(Row(std::string(38, 'c')), 4.1);
  EXPECT_EQ(Row("dd"), 5);
  EXPECT_NE(printer.FindText(".80"), nullptr);
  EXPECT_NE(printer.FindText("1.15"), nullptr);
  EXPECT_NE(printer.FindText("2.100E+5"), nullptr);
  const Primitive* title = printer.FindText("Material/Safety Format: ");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->bold && title->italic && title->underline);
  // Grid 10 of 100 columns: m = 10; the material's name ends at m + 24.
  const Primitive* name = printer.FindText("S355J2G3");
  ASSERT_NE(name, nullptr);
  EXPECT_NEAR(name->x1 + 8, 34, 1e-9);
  EXPECT_EQ(s.run.printFontSize, 10);
  EXPECT_EQ(s.run.reportLineWidth, 4);
}

TEST_F(ReportTest, RowsAndFrameFollowTheTransverseStresses) {
  s.plate.a = 1000;
  s.plate.b = 700;
  s.plate.sigy1 = 20;
  Report();
  EXPECT_EQ(Row("L"), 36);
  EXPECT_NEAR(FrameHeight(), 77, 1e-9);
  printer.ClearLog();
  s.plate.b = 600;
  Report();
  EXPECT_EQ(Row("L"), 33);
  EXPECT_NEAR(FrameHeight(), 69, 1e-9);
}

TEST_F(ReportTest, LateralLoadAddsItsRow) {
  Report();
  EXPECT_EQ(Row("Tau"), 37);
  EXPECT_EQ(printer.FindText("p"), nullptr);
  printer.ClearLog();
  s.plate.p = 0.05f;
  Report();
  EXPECT_EQ(Row("p"), 38);
  EXPECT_NE(printer.FindText("0.050"), nullptr);
  EXPECT_NE(printer.FindText("  MPa (lateral load)"), nullptr);
  // Results start two rows below the separator at the last row + 1.5.
  EXPECT_NEAR(Row("STRESS CONTROLL:"), 38 + 1.5 + 2 - 0.5, 1e-9);
}

TEST_F(ReportTest, ABadMaterialRowEndsTheReport) {
  s.plate.fykMatIndex = 21;
  CheckPlate(s);
  EXPECT_THROW(PrintPlateReport(s, printer, 11000, 16000, {"d", 1, 2}), platform::RunError);
}

}  // namespace
}  // namespace ulmeno
