/*
 * Exercises PrintPanelReport end to end on a PageCanvas sized to the A4 printable area, whose text
 * metrics follow the page scale as a printer's do. Each test starts from a recalculated new-file
 * PanelState with a fixed file name, picks a report kind through Print and checks the positions
 * and styles of the recorded primitives: header frame, split project lines, input echo rows,
 * stiffener property blocks and designations, the automatic switch from the 9-point to the 8-point
 * grid, curve reports, the stored picture and the figure drawn to scale. The free property-block
 * and designation functions are also tested directly on plain RecordingCanvas instances. Several
 * tests change the global decimal separator, so each sets it explicitly before printing.
 */
#include "kiravel/report/panel_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/report/check_sections.h"
#include "kiravel_engine/panel_fixture.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "report_test_support.h"

namespace kiravel {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;
using Primitive = RecordingCanvas::Primitive;
using testing::PageCanvas;

// A4 printable area with 6.35 mm margins, in twips.
constexpr double kA4Width = 11186, kA4Height = 16118;

class PanelReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDecimalSeparator('.');
    testing::MakeNewFileState(s);
    // The report prints values from the calculated state, so the panel is calculated once before
    // any test prints.
    RecalculatePanel(s);
    s.run.currentFile = "C:/Cases/DECK.PNL";
  }
  // Writes the report kind into the state, so the last call decides the kind. The canvas log keeps
  // accumulating across calls unless it is cleared.
  PageCanvas& Print(int16_t kind) {
    s.run.reportKind = kind;
    PrintPanelReport(s, canvas, page);
    return canvas;
  }
  const Primitive& TextOf(const std::string& text) {
    const Primitive* p = canvas.FindText(text);
    if (p == nullptr) throw std::runtime_error("no text " + text);
    return *p;
  }
  bool Printed(const std::string& text) const { return canvas.FindText(text) != nullptr; }

  PanelState s;
  PageCanvas canvas{kA4Width, kA4Height};
  // Page width and height, the date text, and two numbers that appear in the header as "Time:
  // 7:9", with no zero padding.
  PanelReportPage page{kA4Width, kA4Height, "12.12.2026", 7, 9};
};

TEST_F(PanelReportTest, HeaderFrameAndTexts) {
  Print(BucklingReport);
  // C(11) = 11186 / (20 * 110) * 20 = 101.7 -> 102; m = 10.2 -> 10.
  const auto boxes = canvas.Of(Kind::Box);
  ASSERT_FALSE(boxes.empty());
  EXPECT_DOUBLE_EQ(boxes[0].x1, 10);
  EXPECT_DOUBLE_EQ(boxes[0].y1, 2);
  // The frame spans 85 % of the 102 columns from the margin: 10 + 86.7 = 96.7.
  EXPECT_DOUBLE_EQ(boxes[0].x2, 10 + 0.85 * 102);
  EXPECT_DOUBLE_EQ(boxes[0].y2, 6.8);
  const Primitive& title = TextOf("K I R A V E L ");
  EXPECT_TRUE(title.bold);
  EXPECT_DOUBLE_EQ(title.fontSize, 15);
  EXPECT_DOUBLE_EQ(TextOf("Plate/Stiff check based on DNV-RP-C201").fontSize, 8);
  EXPECT_TRUE(Printed("Version 2.2"));
  EXPECT_DOUBLE_EQ(TextOf("Project: ").y1, 2.1);
  EXPECT_DOUBLE_EQ(TextOf("1/1").fontSize, 9);
  EXPECT_TRUE(Printed("Time: 7:9"));
  EXPECT_TRUE(Printed("Date: 12.12.2026"));
  EXPECT_TRUE(Printed("File: C:/Cases/DECK.PNL"));
}

TEST_F(PanelReportTest, LongProjectAndIdentificationSplit) {
  // 108 characters in total: the project prints as a 45-character line and a 60-character line,
  // and the last three characters are dropped.
  s.panel.proj = std::string(45, 'a') + std::string(60, 'b') + "cut";
  // 41 characters: the identification splits after 39, leaving "yy" on a second line.
  s.panel.ident = std::string(39, 'x') + "yy";
  Print(BucklingReport);
  EXPECT_TRUE(Printed(std::string(45, 'a')));
  EXPECT_TRUE(Printed(std::string(60, 'b')));
  EXPECT_TRUE(Printed(std::string(39, 'x')));
  EXPECT_TRUE(Printed("yy"));
  for (const Primitive& p : canvas.Of(Kind::Text)) EXPECT_EQ(p.text.find("cut"), std::string::npos);
}

struct EchoCase {
  const char* name;
  int16_t safetyFormat;
  int16_t kind;
  double shift;  // rows the lower echo moves up
};

class EchoRows : public PanelReportTest, public ::testing::WithParamInterface<EchoCase> {};

TEST_P(EchoRows, LinesStandOneRowApart) {
  const EchoCase& e = GetParam();
  s.panel.safetyFormat = e.safetyFormat;
  Print(e.kind);
  // The first two echo lines are on rows 8 and 9 in every case; only the block from "Youngs
  // modulus" down moves up by shift.
  EXPECT_DOUBLE_EQ(TextOf("Safety Format/Material:").y1, 8);
  EXPECT_DOUBLE_EQ(TextOf("Design Condition:").y1, 9);
  EXPECT_DOUBLE_EQ(TextOf("Youngs modulus").y1, 14 - e.shift);
  EXPECT_DOUBLE_EQ(TextOf("Geometry:").y1, 16 - e.shift);
  EXPECT_DOUBLE_EQ(TextOf("Figure:").y1, 16 - e.shift);
  EXPECT_DOUBLE_EQ(TextOf("Stresses:").y1, 23.5 - e.shift);
  EXPECT_DOUBLE_EQ(TextOf("Stiffener:").y1, 32.5 - e.shift);
  // Separators at 15.5 and 32.0 across the 10-point grid.
  std::vector<double> rules;
  for (const Primitive& p : canvas.Of(Kind::Line)) {
    // Keeps only horizontal lines on the two separator rows, after the same shift; exactly two
    // must be present.
    if (p.y1 == p.y2 && (p.y1 == 15.5 - e.shift || p.y1 == 32.0 - e.shift)) rules.push_back(p.y1);
  }
  EXPECT_EQ(rules.size(), 2u);
  EXPECT_TRUE(TextOf("Geometry:").italic && TextOf("Geometry:").bold && TextOf("Geometry:").underline);
}

INSTANTIATE_TEST_SUITE_P(Cases, EchoRows,
                         ::testing::Values(EchoCase{"Lrfd", Lrfd, BucklingReport, 0},
                                           EchoCase{"WsdOneRowHigher", Wsd, BucklingReport, 1},
                                           EchoCase{"YieldKeepsTheRowsOfLt", Lrfd, YieldReport, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PanelReportTest, EchoValuesAlignRight) {
  Print(BucklingAndYieldReport);
  // Value edge at leftCol + 38 in the 10-point grid (C(10) = 112, leftCol 11).
  const Primitive& e = TextOf("2.10E+5");
  // PageCanvas width of the seven characters in "2.10E+5": 7 * 10 * font 8 * scale width 112 /
  // 11186 twips. Adding it to x1 gives the right edge.
  const double width = 7 * 10 * 8 * 112 / kA4Width;
  EXPECT_NEAR(e.x1 + width, 11 + 38, 1e-9);
  EXPECT_TRUE(Printed("LRFD"));
  EXPECT_TRUE(Printed("Allowable Usage Factor:  "));
  EXPECT_TRUE(Printed("1.15"));
  EXPECT_TRUE(Printed(" MPa (On plate side)"));
  // The fixation line prints one of the two values, depending on the default case.
  EXPECT_TRUE(Printed("kpp = 1.00  (1.0/0.5 - clamped/simply supported)") ||
              Printed("kpp = 0.50  (1.0/0.5 - clamped/simply supported)"));
  EXPECT_TRUE(Printed(" - Support"));
  EXPECT_TRUE(Printed("Continuous stiffener"));
}

TEST_F(PanelReportTest, YieldReportLeavesOutTheBucklingLengths) {
  Print(YieldReport);
  for (const char* text : {"Buckling length", "Length of girder", "Lat tors buckl length", "Incl. eff. plate: "}) {
    EXPECT_FALSE(Printed(text)) << text;
  }
  EXPECT_TRUE(Printed("Plate fixation parameter"));
  EXPECT_TRUE(Printed("Plate/Stiff check based on DNV-OS-C101"));
}

// Changing format, support and pressure requires a fresh RecalculatePanel before printing, or the
// report would still show the earlier results.
TEST_F(PanelReportTest, SnipedWsdEcho) {
  s.panel.safetyFormat = Wsd;
  s.panel.supportCondition = Sniped;
  s.panel.p1 = -0.03;
  RecalculatePanel(s);
  Print(BucklingReport);
  EXPECT_TRUE(Printed("Basic Usage Factor:"));
  EXPECT_TRUE(Printed("n0"));
  EXPECT_FALSE(Printed("Material Factor:"));
  EXPECT_FALSE(Printed(" - Support"));
  EXPECT_TRUE(Printed("Sniped stiffener"));
  EXPECT_TRUE(Printed(" MPa (On psd)"));
  // The negative pressure echoes with three decimals.
  EXPECT_TRUE(Printed("-0.030"));
  // The sniped WSD case omits the plate fixation line, which the yield report does print for the
  // default case.
  EXPECT_FALSE(Printed("Plate fixation parameter"));
  EXPECT_TRUE(Printed(" (2 = field; s = stiffener, p = plate)"));
}

TEST_F(PanelReportTest, StiffenerColumns) {
  Print(BucklingReport);
  // Every stiffener column is measured against the row of the "Stiffener:" heading.
  const double row = TextOf("Stiffener:").y1;
  EXPECT_DOUBLE_EQ(TextOf("  L 200x90x9.0x12.0").y1, row);
  EXPECT_DOUBLE_EQ(TextOf("Stiffener property:").y1, row);
  EXPECT_DOUBLE_EQ(TextOf("Incl. eff. plate: ").y1, row);
  // Wes and Iz sit six and nine rows below the heading in the property column.
  EXPECT_DOUBLE_EQ(TextOf("Wes").y1, row + 6);
  EXPECT_DOUBLE_EQ(TextOf("Iz").y1, row + 9);
  EXPECT_TRUE(TextOf("Stiffener:").underline);
  EXPECT_FALSE(TextOf("  L 200x90x9.0x12.0").bold);
}

struct BlockCase {
  const char* name;
  // The signature shared by the seven property printers: canvas, profile, row by reference, and
  // three x positions. The test puts symbols at the first position and right-aligns values to the
  // third.
  void (*block)(platform::Canvas&, const StiffenerProfile&, double&, double, double, double);
  std::vector<std::string> symbols;
};

class PropertyBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(PropertyBlocks, LinesAndValueEdge) {
  const BlockCase& b = GetParam();
  platform::SetDecimalSeparator('.');
  RecordingCanvas g;
  StiffenerProfile p;
  // H = 8 checks that a height keeps two digits and prints as "08".
  p.H = 8, p.B = 90, p.tw = 9, p.tf = 12, p.c = 50, p.r = 3, p.As = 2700, p.weight = 21.2, p.centroid = 70;
  p.Iy = 12e6, p.Iz = 1.5e6;
  double row = 40;
  b.block(g, p, row, 50, 58, 70);
  // Each symbol line advances the row by one, including the IBeam's flange note, which is also
  // printed at the symbol column.
  EXPECT_DOUBLE_EQ(row, 40 + static_cast<double>(b.symbols.size()));
  std::vector<std::string> symbols;
  for (const Primitive& t : g.Of(Kind::Text)) {
    if (t.x1 == 50) symbols.push_back(t.text);
  }
  EXPECT_EQ(symbols, b.symbols);
  const Primitive* h = g.FindText("08");
  ASSERT_NE(h, nullptr) << "heights keep two digits";
  // With the recording canvas's default metrics, the two-character "08" ends exactly at the value
  // edge of 70.
  EXPECT_DOUBLE_EQ(h->x1 + 2, 70);
  // The first line, H, is on row 41, one row below the starting row of 40.
  EXPECT_DOUBLE_EQ(h->y1, 41);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PropertyBlocks,
    ::testing::Values(
        BlockCase{"Angle", PrintAngleProperties, {"H", "B", "tw", "tf", "A", "g", "ez", "Iy", "Iz"}},
        BlockCase{"Tee", PrintTeeProperties, {"H", "B", "tw", "tf", "A", "g", "ez", "Iy", "Iz"}},
        BlockCase{"FlatBar", PrintFlatBarProperties, {"H", "tw", "A", "g", "ez", "Iy"}},
        BlockCase{"BulbFlat", PrintBulbFlatProperties, {"H", "tw", "c", "r", "B", "tf", "A", "g", "ez", "Iy", "Iz"}},
        BlockCase{"Rhs", PrintRhsProperties, {"H", "B", "tw", "A", "g", "ez", "Iy"}},
        BlockCase{"Trapezoid", PrintTrapezoidProperties, {"H", "B", "a", "tw", "A", "g", "ez", "Iy"}},
        BlockCase{"IBeam",
                  PrintIBeamProperties,
                  {"H", "B", "tw", "tf", "A", "g", "ez", "Iy", "Iz", "(Iz is for only one flange)"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PropertyBlockFormats, ValuesAndSeparator) {
  // The separator is global formatting state: the values below must use a comma, and the last line
  // restores the dot for other tests.
  platform::SetDecimalSeparator(',');
  RecordingCanvas g;
  StiffenerProfile p;
  p.H = 200, p.B = 90, p.tw = 9, p.tf = 12, p.Iy = 12e6;
  double row = 0;
  PrintAngleProperties(g, p, row, 0, 8, 20);
  EXPECT_NE(g.FindText("9,0"), nullptr);
  EXPECT_NE(g.FindText("90,0"), nullptr) << "the angle's B has a decimal";
  EXPECT_NE(g.FindText("1,200E+7"), nullptr);
  RecordingCanvas tee;
  row = 0;
  PrintTeeProperties(tee, p, row, 0, 8, 20);
  EXPECT_NE(tee.FindText("90"), nullptr) << "the tee's B is whole";
  // A typed dimension prints the digits the case holds: a tee's B of 90.4
  // printed 90 while the check took 90.4. The bulb flat's equivalent flange
  // is no dimension typed: it keeps its pattern.
  p.H = 200.6f, p.B = 90.4f, p.tw = 10.25f;
  for (const auto block : {PrintAngleProperties, PrintTeeProperties, PrintRhsProperties, PrintIBeamProperties}) {
    RecordingCanvas held;
    row = 0;
    block(held, p, row, 0, 8, 20);
    for (const char* text : {"200,6", "90,4", "10,25"}) EXPECT_NE(held.FindText(text), nullptr) << text;
  }
  RecordingCanvas bulb;
  row = 0;
  // Non-typed bulb flat flange values round to one decimal (27.2857 becomes 27,3), unlike the
  // typed dimensions checked above.
  p.B = 27.2857, p.tf = 17.6429;
  PrintBulbFlatProperties(bulb, p, row, 0, 8, 20);
  EXPECT_NE(bulb.FindText("27,3"), nullptr);
  EXPECT_NE(bulb.FindText("17,6"), nullptr);
  // Restores the dot so later tests in the same process format as they expect.
  platform::SetDecimalSeparator('.');
}

TEST(ReportDesignations, ByType) {
  platform::SetDecimalSeparator('.');
  StiffenerProfile p;
  p.H = 200, p.B = 90, p.tw = 9, p.tf = 12, p.c = 50;
  EXPECT_EQ(ReportDesignation(p, section::LTable), "  L 200x90x9.0x12.0");
  EXPECT_EQ(ReportDesignation(p, section::LBuiltUp), "  L 200x90x9.0x12.0");
  EXPECT_EQ(ReportDesignation(p, section::TBuiltUp), "  T 200x90x9.0x12.0");
  EXPECT_EQ(ReportDesignation(p, section::FlatbarBuiltUp), "  Fb 200x9.0");
  // With c set, a trapezoid shows its second width after a slash; with c = 0 that part is left
  // out.
  EXPECT_EQ(ReportDesignation(p, section::Trapez), "  Trapez 200x90/50x9.0");
  p.c = 0;
  EXPECT_EQ(ReportDesignation(p, section::Trapez), "  Trapez 200x90x9.0");
  // A type with no designation gives an empty string rather than failing.
  EXPECT_EQ(ReportDesignation(p, 12), "");
  // What the case holds, as its property lines print it.
  p.H = 200.6f, p.B = 90.4f;
  EXPECT_EQ(ReportDesignation(p, section::TBuiltUp), "  T 200.6x90.4x9.0x12.0");
}

TEST_F(PanelReportTest, CombinedKindPrintsOnTheNinePointGrid) {
  // Without pressure: with it, this page's wide test font wraps all four
  // interaction lines and the sections would pass the grid's last row (the
  // next test).
  s.panel.p1 = 0;
  RecalculatePanel(s);
  Print(BucklingAndYieldReport);
  const Primitive& buckling = TextOf("STIFFENER BUCKLING CHECK (DNV-RP-C201):");
  EXPECT_DOUBLE_EQ(buckling.fontSize, 7);
  EXPECT_TRUE(Printed("STIFFENER YIELD CHECK:"));
  EXPECT_TRUE(Printed("PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 200):"));
  // The sections start at the same height as in the buckling report.
  const double ninePointRow = TextOf("PLATE BUCKLING CHECK (DNV-RP-C201):").y1;
  PageCanvas single(kA4Width, kA4Height);
  s.run.reportKind = BucklingReport;
  PrintPanelReport(s, single, page);
  const double tenPointRow = single.FindText("PLATE BUCKLING CHECK (DNV-RP-C201):")->y1;
  // C(9) = 11186 / 1800 * 20 -> 124 columns, L(9) = 16118 / 207 -> 78 rows; L(10) = 16118 / 230 -> 70.
  EXPECT_NEAR((ninePointRow - 0.2) / 78, (tenPointRow - 0.2) / 70, 1e-9);
}

// Sections that would reach below the last row of their grid take the next
// smaller one, starting at the same height on the page; nothing passes the
// page's foot. The figure keeps the margin of the 9-point grid.
TEST_F(PanelReportTest, CombinedKindTakesTheEightPointGridWhereTheNinePointGridEnds) {
  Print(BucklingAndYieldReport);
  // On the 9-point grid (78 rows) the last line would end on row 78.19. The
  // 8-point grid: C(8) 140 (margin 14), L(8) 88; the sections start at the
  // height of row 46.5 of the 10-point grid (70 rows).
  const Primitive& plate = TextOf("PLATE BUCKLING CHECK (DNV-RP-C201):");
  // The 10-point starting row 46.5 mapped onto 88 rows, plus the 0.2 offset: 58.457 + 0.2 =
  // 58.657.
  EXPECT_DOUBLE_EQ(plate.y1, 46.5 * 88 / 70 + 0.2);
  EXPECT_DOUBLE_EQ(plate.x1, 14);
  // The PageCanvas height of a 7-point line in the 88-row scale: 23 * 7 * 88 / 16118, about 0.88.
  const double lineHeight = 23 * 7 * 88 / kA4Height;
  double bottom = 0;
  for (const Primitive& p : canvas.Of(Kind::Text)) {
    // The lowest 7-point text below the plate heading sets the bottom, which must fall between
    // rows 84 and 88.
    if (p.y1 >= plate.y1 && p.fontSize == 7) bottom = std::max(bottom, p.y1 + lineHeight);
  }
  EXPECT_GT(bottom, 84) << "the section modulus lines are printed";
  EXPECT_LE(bottom, 88);
  const auto pictures = canvas.Of(Kind::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  // The picture's left edge in millimetres: the page width of 197.3 mm times 12/112, about 21.14.
  EXPECT_NEAR(pictures[0].x1, kA4Width / 1440 * 25.4 * 12 / 112, 1e-4);
}

TEST_F(PanelReportTest, CurveKindsPlotBelowTheSeparator) {
  // The curve has to be computed before recalculation and printing for the curve report to have
  // data.
  ComputeStiffenerCapacityCurve(s);
  RecalculatePanel(s);
  Print(StiffenerCapacityCurve);
  const Primitive& title = TextOf("Capacity Curve:");
  // Row after the separator 46.5 (32.5 + 13 + 1), less 2, at 700 / L(11).
  EXPECT_NEAR(title.y1, 700 * 44.5 / 64, 1e-9);
  // The title is placed at x 42, and the check sections and the effective plate column are left
  // out of this kind.
  EXPECT_DOUBLE_EQ(title.x1, 42);
  EXPECT_FALSE(Printed("STIFFENER BUCKLING CHECK (DNV-RP-C201):"));
  EXPECT_FALSE(Printed("Incl. eff. plate: "));
}

TEST_F(PanelReportTest, SketchAndStoredPictureForEveryKind) {
  for (int16_t kind : std::initializer_list<int16_t>{BucklingReport, YieldReport, 7}) {
    // The fixture canvas is shared by every iteration, so the log is cleared; otherwise the
    // picture count would add up over the kinds.
    canvas.ClearLog();
    Print(kind);
    EXPECT_TRUE(Printed("Sigx")) << kind;
    const auto pictures = canvas.Of(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u) << kind;
    // The default stiffener is an angle, and every kind shows the same stored picture, "pic_l".
    EXPECT_EQ(pictures[0].text, "pic_l");
    EXPECT_NEAR(pictures[0].x2, 1.1 * pictures[0].y2, 1e-4) << "width 1.1 times the height";
  }
}

// The figure to scale took the page as 209 mm wide: on Letter paper (and on
// any printable width but 209 mm) the section left the middle of its box and
// was scaled unequally. It now takes the printable area of the page in use.
TEST_F(PanelReportTest, FigureToScaleCentredAndEquallyScaledOnA4AndLetter) {
  s.run.figureMode = ToScale;
  // A4 and Letter (11520 by 15120 twips) printable areas; each one gets its own canvas and page.
  for (const auto& [width, height] : {std::pair{kA4Width, kA4Height}, std::pair{11520.0, 15120.0}}) {
    PageCanvas paper(width, height);
    PanelReportPage letterOrA4{width, height, "1.1.2027", 7, 9};
    s.run.reportKind = BucklingReport;
    PrintPanelReport(s, paper, letterOrA4);
    const double widthMm = width / 1440 * 25.4, heightMm = height / 1440 * 25.4;
    const auto& log = paper.log();
    std::vector<size_t> scaleAt;
    for (size_t i = 0; i < log.size(); ++i) {
      if (log[i].kind == Kind::Scale) scaleAt.push_back(i);
    }
    ASSERT_GE(scaleAt.size(), 2u);
    // The second-to-last Scale call sets the page in millimetres, and the last one sets the
    // section's own units.
    const size_t mmAt = scaleAt[scaleAt.size() - 2], sectionAt = scaleAt.back();
    const Primitive& mm = log[mmAt];
    EXPECT_NEAR(mm.x2, widthMm, 1e-9);
    const Primitive& section = log[sectionAt];
    // One section millimetre as long across as down the page.
    EXPECT_NEAR(section.x2 / widthMm, section.y2 / heightMm, 1e-9);
    EXPECT_NEAR(section.x2, 7 * s.outline.figWidth, 1e-3) << "the plate is wider than the section is high";
    // The outline box (first box in millimetres), 11 rows high, 1.1 times as wide.
    const Primitive* box = nullptr;
    const Primitive* plate = nullptr;
    for (size_t i = mmAt; i < log.size(); ++i) {
      if (log[i].kind != Kind::Box) continue;
      // Boxes after the millimetre scale and before the section scale belong to the outline; boxes
      // after the section scale belong to the drawn section, and the last of them is taken as the
      // plate.
      if (i < sectionAt && box == nullptr) box = &log[i];
      if (i > sectionAt) plate = &log[i];
    }
    ASSERT_NE(box, nullptr);
    ASSERT_NE(plate, nullptr) << "the section is drawn";
    // Eleven rows of the 10-point grid: nearbyint(16118 / 230) is 70 rows on A4, and
    // nearbyint(15120 / 230) is 66 rows on Letter.
    EXPECT_NEAR(box->y2 - box->y1, heightMm * 11 / std::nearbyint(height / 230), 0.05);
    EXPECT_NEAR(box->x2 - box->x1, 1.1 * (box->y2 - box->y1), 1e-4);
    // The effective plate's middle lies inside the box, near its middle.
    const double toMm = widthMm / section.x2;
    const double plateX = (plate->x1 + plate->x2) / 2 * toMm, plateY = (plate->y1 + plate->y2) / 2 * toMm;
    EXPECT_NEAR(plateX, (box->x1 + box->x2) / 2, 0.25 * (box->x2 - box->x1));
    EXPECT_GT(plateY, box->y1);
    EXPECT_LT(plateY, box->y2);
  }
}

}  // namespace
}  // namespace kiravel
