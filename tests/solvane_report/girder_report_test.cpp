// The girder report laid out on a recording canvas with Arial-like metrics:
// grid positions, the section block's layouts, the property tables, the
// figure in both modes, the check sections and the measures of zero.

#include "solvane/report/girder_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/number_format.h"
#include "platform/recording_canvas.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_view.h"
#include "section/profile_figure.h"
#include "solvane/report/girder_property_tables.h"

namespace solvane {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

constexpr double kA4Width = 11906, kA4Height = 16838;  // twips

// Text metrics of an average Arial character (half the size wide, 1.15 the
// size high), in user units of the scale in force over a page of twips.
class PageCanvas : public RecordingCanvas {
 public:
  PageCanvas(double w, double h) : w_(w), h_(h) {}
  double TextWidth(std::string_view text) override {
    if (zeroMetrics) return 0;
    return static_cast<double>(text.size()) * fontSize() * 10 * std::abs(scaleWidth()) / w_;
  }
  double TextHeight(std::string_view) override {
    if (zeroMetrics) return 0;
    return fontSize() * 23 * std::abs(scaleHeight()) / h_;
  }
  bool zeroMetrics = false;

 private:
  double w_, h_;
};

// Records whether anything reached the window.
class TouchedView : public GirderView {
 public:
  void SetEnabled(std::string_view, bool) override { touched = true; }
  void SetVisible(std::string_view, bool) override { touched = true; }
  void ShowText(std::string_view, const std::string&) override { touched = true; }
  void ShowMessage(const std::string&, MessageIcon) override { touched = true; }
  bool touched = false;
};

bool Near(double a, double b) { return std::abs(a - b) < 1e-4; }

class GirderReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDecimalSeparator('.');
    NewGirderFileDefaults(s);
    s.run.appPath = SUITE_DATA_DIR;
    ReadGirderTables(s);
    RecalculateGirder(s);
    s.run.currentFile = "New File";
  }
  void TearDown() override { platform::SetDecimalSeparator('.'); }
  void Print() {
    canvas.ClearLog();
    PrintGirderReport(s, canvas, kA4Width, kA4Height, {"12.12.2026", 9, 5});
  }
  const RecordingCanvas::Primitive& Text(std::string_view text) {
    const auto* p = canvas.FindText(text);
    if (p == nullptr) throw std::runtime_error("no text " + std::string(text));
    return *p;
  }
  // Texts in printing order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& p : canvas.Of(Kind::Text)) out.push_back(p.text);
    return out;
  }
  int Count(std::string_view text) const {
    int n = 0;
    for (const auto& p : canvas.Of(Kind::Text)) n += p.text == text ? 1 : 0;
    return n;
  }
  GirderState s;
  PageCanvas canvas{kA4Width, kA4Height};
  // The grid of A4 with these metrics: 119 columns and 73 rows at 10 points.
  const double leftCol = 12;
  const double columns10 = 119;
};

TEST_F(GirderReportTest, HeaderEchoAndGirderLineStandOnTheirGridRows) {
  s.girder.gm = 0.9F;
  s.girder.proj = std::string(45, 'p') + "qqqqq";
  s.girder.ident = std::string(38, 'i') + std::string(70, 'j');
  Print();
  EXPECT_DOUBLE_EQ(Text(std::string(45, 'p')).y1, 2.1);
  EXPECT_DOUBLE_EQ(Text("qqqqq").y1, 3);
  EXPECT_DOUBLE_EQ(Text(std::string(38, 'i')).y1, 4.1);
  EXPECT_NE(canvas.FindText(std::string(60, 'j')), nullptr) << "cut after the 98th character";
  EXPECT_TRUE(Text("S O L V A N E ").bold);
  EXPECT_DOUBLE_EQ(Text("S O L V A N E ").x1, 11 + 0.5);  // leftCol of the 11-point grid (108 columns)
  EXPECT_DOUBLE_EQ(Text("Girder check based on DNV-RP-C201").y1, 3.5);
  EXPECT_NE(canvas.FindText("Version 2.2.1"), nullptr);
  EXPECT_NE(canvas.FindText("Time: 9:5"), nullptr);
  EXPECT_NE(canvas.FindText("File: New File"), nullptr);
  const auto& girder = Text("Girder:");
  EXPECT_DOUBLE_EQ(girder.y1, 33.5);
  EXPECT_DOUBLE_EQ(girder.x1, leftCol);
  EXPECT_TRUE(girder.bold && girder.italic && girder.underline);
  EXPECT_DOUBLE_EQ(Text("  Built-up: T 600x200x12.0x20.0").y1, 33.5);
  // The section figure's box starts half a row below girderHeadingRow 34.
  EXPECT_DOUBLE_EQ(Text("Stiffened plate:").y1, 15);
  EXPECT_DOUBLE_EQ(Text("Stiffened plate effective against Sigy-stress (Method 1 ch 8.4.2)").y1, 31.5);
  EXPECT_DOUBLE_EQ(Text("Continuous girder").y1, 12);
  EXPECT_NE(canvas.FindText(" - Support"), nullptr);
  EXPECT_NE(canvas.FindText(".90"), nullptr) << "gm 0.9 prints as .90";
}

TEST_F(GirderReportTest, SnipedGirderAndPressureSideChangeTheEcho) {
  s.girder.supportCondition = Sniped;
  s.girder.p1 = -0.05;
  RecalculateGirder(s);
  Print();
  EXPECT_DOUBLE_EQ(Text("Sniped girder").y1, 11);
  EXPECT_EQ(canvas.FindText(" - Support"), nullptr);
  EXPECT_NE(canvas.FindText(" MPa (On girder side)"), nullptr);
  EXPECT_DOUBLE_EQ(Text("Girder:").y1, 33.5);
  EXPECT_NE(canvas.FindText(" (2 = field  g = girder, p = plate)"), nullptr);
}

TEST_F(GirderReportTest, SectionBlockLayoutsAndTheClosingRule) {
  const double C = leftCol + 67, r = 33.5;
  const auto ruleAt = [&](double row) {
    for (const auto& p : canvas.Of(Kind::Line)) {
      if (Near(p.y1, row) && Near(p.y2, row) && Near(p.x1, leftCol) && Near(p.x2, columns10 - leftCol / 2)) return true;
    }
    return false;
  };
  // Layout A: class-4 web with the plate in tension, local buckling considered.
  s.classes.webClass1 = 4;
  s.girder.ignoreWebClass4 = 0;
  Print();
  EXPECT_DOUBLE_EQ(Text("Plate in compression: ").y1, r + 5);
  EXPECT_FALSE(Text("Plate in compression: ").underline);
  EXPECT_DOUBLE_EQ(Text("Plate in tension: ").y1, r + 8);
  EXPECT_NEAR(Text("Flangeclass: ").y1, r + 14.3, 1e-5);
  EXPECT_DOUBLE_EQ(Text("Local buckling of web taken into account").y1, 34 + 12);
  EXPECT_DOUBLE_EQ(Text("according to Eurocode 3/NS3472").y1, 34 + 13);
  EXPECT_TRUE(ruleAt(r + 15.8));
  EXPECT_DOUBLE_EQ(Text("Girder incl. eff. plate:").x1, C);
  EXPECT_NE(canvas.FindText(" mm (plastic)"), nullptr);

  // Layout B: the same girder with local buckling not considered.
  s.girder.ignoreWebClass4 = 1;
  Print();
  EXPECT_EQ(canvas.FindText("Plate in compression: "), nullptr);
  EXPECT_EQ(Count("Webclass: "), 3);
  EXPECT_NEAR(Text("Flangeclass: ").y1, r + 10.3, 1e-5);
  EXPECT_NE(canvas.FindText("Local buckling of web not taken into account"), nullptr);
  EXPECT_TRUE(ruleAt(34 + 12.5 + 0.5)) << "the left column reaches further down than the block";

  // Layout C: a flat bar has no flange-class line; its class-4 axial web still gets the note.
  s.girder.girderType = section::FlatbarBuiltUp;
  RecalculateGirder(s);
  s.classes.webClass1 = 1;
  s.classes.webClassN = 4;
  s.girder.ignoreWebClass4 = 0;
  Print();
  EXPECT_EQ(Count("Webclass: "), 3);
  EXPECT_EQ(canvas.FindText("Flangeclass: "), nullptr);
  EXPECT_NE(canvas.FindText("Local buckling of web taken into account"), nullptr);
}

// After a failed first effective-width method (Le left at 0) the page
// printed zp 409.5 mm, Ae, Ie, Wep, Weg and the bending web classes of the
// girder with a plate of width 0 as the section with its effective plate.
// None is printed; the web class under axial force and the flange class,
// the girder's own, are.
TEST_F(GirderReportTest, WithoutAnEffectiveWidthTheSectionBlockPrintsNoValueOfThePlate) {
  s.girder.ignoreWebClass4 = 0;
  s.girder.e = 999.9f;  // too small a modulus for the first effective-width method
  RecalculateGirder(s);
  ASSERT_FALSE(s.run.EffectiveWidthCalculated());
  ASSERT_EQ(s.width.Le, 0);
  ASSERT_EQ(s.classes.webClassN, 4);
  s.classes.webClass1 = 4;  // a bending class of a plate of width 0 that would ask for two layouts
  Print();
  const double C = leftCol + 67, r = 33.5;
  // The texts of the block's value lines, column C on.
  const auto values = [&] {
    std::vector<std::string> texts;
    for (const auto& p : canvas.Of(Kind::Text)) {
      if (p.x1 > C && p.y1 > r && p.y1 < r + 7) texts.push_back(p.text);
    }
    return texts;
  };
  EXPECT_DOUBLE_EQ(Text("Girder incl. eff. plate:").y1, r);
  const std::vector<std::string> none(6, " - ");  // zp twice, Ae, Ie, Wep, Weg
  std::vector<std::string> shown;
  for (const std::string& text : values()) {
    if (text != "=") shown.push_back(text);
  }
  EXPECT_EQ(shown, none);
  EXPECT_EQ(canvas.FindText("Plate in compression: "), nullptr);
  EXPECT_NE(canvas.FindText(" -  M - Pl in compr."), nullptr);
  EXPECT_NE(canvas.FindText(" -  M - Pl in tens."), nullptr);
  EXPECT_NE(canvas.FindText(" 4  N - Axial force"), nullptr);
  EXPECT_NE(canvas.FindText(" 1 "), nullptr) << "the flange class";
  EXPECT_NEAR(Text("Flangeclass: ").y1, r + 10.3, 1e-5);
  EXPECT_NE(canvas.FindText("Local buckling of web taken into account"), nullptr) << "for the axial force";

  // The same girder calculated prints its values again.
  s.girder.e = 210000;
  RecalculateGirder(s);
  Print();
  const std::vector<std::string> calculated = values();
  EXPECT_EQ(std::count(calculated.begin(), calculated.end(), " - "), 0);
  EXPECT_NE(std::find(calculated.begin(), calculated.end(), " mm (elastic)"), calculated.end());
}

TEST_F(GirderReportTest, PlasticNeutralAxisIsMeasuredFromThePlatesMidPlane) {
  s.girder.t = 20;
  s.section.zpl = 15.3;
  Print();
  const auto texts = Texts();
  const auto plastic = std::find(texts.begin(), texts.end(), " mm (plastic)");
  ASSERT_NE(plastic, texts.end());
  EXPECT_EQ(*(plastic - 1), "5.3");
}

TEST_F(GirderReportTest, PropertyTablesRowsAlignmentAndPatterns) {
  GirderProfile g;
  g.H = 5;
  g.B = 200;
  g.tw = 12;
  g.Iy = 2.5e6;
  g.Iz = 2.5e6F;
  const struct {
    int16_t type;
    std::vector<std::string> labels;
    const char* b;  // B's text, or nullptr
  } cases[] = {
      {section::TBuiltUp, {"H", "B", "tw", "tf", "A", "g", "Iy", "Iz"}, "200"},
      {section::LTable, {"H", "B", "tw", "tf", "A", "g", "Iy", "Iz"}, "200"},
      {section::FlatbarTable, {"H", "tw", "A", "g", "Iy"}, nullptr},
      {section::BulbFlat, {"H", "tw", "c", "r", "B", "tf", "A", "g", "Iy", "Iz"}, "200.0"},
      {section::Trapez, {"H", "B", "tw", "A", "g", "Iy"}, "200"},
      {9, {}, nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.type);
    canvas.ClearLog();
    canvas.SetScale(0, 0, 119, 73);
    canvas.SetFontSize(8);
    PrintGirderProperties(canvas, k.type, g, 40, 54, 59, 71);
    const auto texts = canvas.Of(Kind::Text);
    ASSERT_EQ(texts.size(), k.labels.size() * 4);
    for (size_t i = 0; i < k.labels.size(); ++i) {
      EXPECT_EQ(texts[4 * i].text, k.labels[i]);
      EXPECT_DOUBLE_EQ(texts[4 * i].y1, 41 + static_cast<double>(i));
      EXPECT_DOUBLE_EQ(texts[4 * i + 1].x1, 59);
      EXPECT_TRUE(Near(texts[4 * i + 2].x1 + canvas.TextWidth(texts[4 * i + 2].text), 71));
    }
    if (k.labels.empty()) continue;
    EXPECT_EQ(texts[2].text, "05");
    if (k.b != nullptr) {
      EXPECT_NE(canvas.FindText(k.b), nullptr);
    }
    EXPECT_NE(canvas.FindText("2.500E+6"), nullptr);
  }
  platform::SetDecimalSeparator(',');
  canvas.ClearLog();
  PrintGirderTeeProperties(canvas, g, 0, 1, 2, 30);
  EXPECT_NE(canvas.FindText("12,0"), nullptr);
  EXPECT_NE(canvas.FindText("2,500E+6"), nullptr);
  // A typed dimension prints the digits the case holds (a B of 90.4 printed
  // 90 while the check took 90.4).
  g.H = 600.5f, g.B = 90.4f, g.tw = 10.25f;
  for (const int16_t type : {section::TBuiltUp, section::LBuiltUp, section::Rhs, section::Trapez}) {
    canvas.ClearLog();
    PrintGirderProperties(canvas, type, g, 0, 1, 2, 30);
    for (const char* text : {"600,5", "90,4", "10,25"}) EXPECT_NE(canvas.FindText(text), nullptr) << type << text;
  }
  platform::SetDecimalSeparator('.');
}

TEST_F(GirderReportTest, FigureInBothModesAndBothScaleBranches) {
  const auto lastScale = [&] { return canvas.Of(Kind::Scale).back(); };
  // Stored picture: painted into the box of eleven rows below the "Girder:" row.
  s.run.figureMode = StoredPicture;
  Print();
  const auto pictures = canvas.Of(Kind::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].text, section::GirderFigureName(section::TBuiltUp));
  const double pageHmm = kA4Height / 1440 * 25.4;
  EXPECT_TRUE(Near(pictures[0].y1, pageHmm * 34.5 / 73));
  EXPECT_TRUE(Near(pictures[0].y2, pageHmm * 11 / 73));

  s.run.figureMode = ToScale;
  const struct {
    float w;
    double h;
    double across;
  } cases[] = {{1500, 620, 7 * 1500.0}, {400, 1000, 8 * 1000.0}};
  for (const auto& k : cases) {
    s.outline.figWidth = k.w;
    s.outline.figHeight = k.h;
    Print();
    EXPECT_TRUE(Near(lastScale().x2, k.across)) << k.w;
    EXPECT_TRUE(canvas.FindText("Le") != nullptr);
    EXPECT_TRUE(canvas.Of(Kind::Picture).empty());
  }
  // A measure of zero: the frame is drawn, the section is not.
  s.outline.figWidth = 0;
  Print();
  EXPECT_TRUE(Near(lastScale().x2, kA4Width / 1440 * 25.4));
  EXPECT_EQ(canvas.FindText("Le"), nullptr);
  EXPECT_EQ(canvas.Of(Kind::Box).back().kind, Kind::Box);
}

TEST_F(GirderReportTest, TextMeasuredAsZeroStillGivesAPage) {
  canvas.zeroMetrics = true;
  EXPECT_NO_THROW(Print());
  EXPECT_DOUBLE_EQ(Text("Girder:").y1, 33.5);
}

TEST_F(GirderReportTest, ReportKindsPrintTheirSections) {
  const struct {
    int16_t kind;
    bool buckling, yield;
    const char* subtitle;
  } cases[] = {{BucklingReport, true, false, "Girder check based on DNV-RP-C201"},
               {YieldReport, false, true, "Girder check based on DNV-OS-C101"},
               {BucklingAndYieldReport, true, true, "Girder check based on DNV-RP-C201/OS-C101"}};
  for (const auto& k : cases) {
    s.run.reportKind = k.kind;
    Print();
    EXPECT_EQ(canvas.FindText("GIRDER BUCKLING CONTROL:") != nullptr, k.buckling) << k.kind;
    EXPECT_EQ(canvas.FindText("GIRDER YIELD CHECK:") != nullptr, k.yield) << k.kind;
    EXPECT_NE(canvas.FindText(k.subtitle), nullptr) << k.kind;
    EXPECT_EQ(s.run.reportFontSize, 10);
  }
  // Kind 2 continues on the 9-point grid (131 columns, 81 rows) with its margin.
  EXPECT_DOUBLE_EQ(Text("GIRDER BUCKLING CONTROL:").x1, 13);
  s.girder.safetyFormat = Wsd;
  Print();
  EXPECT_NE(canvas.FindText("Girder Check based on DNV-RP-C201/OS-C201"), nullptr);
}

// The shear line's usage factor used to follow a long text past the right
// rule: it stays by the rule now, the text before it in smaller type.
TEST_F(GirderReportTest, BucklingSectionWrapsKeepsTheShearRatioInsideTheRulesAndMarksErrors) {
  s.run.reportKind = BucklingReport;
  ResultLines& l = s.lines;
  l.uf1gLine.text = std::string(60, 'F') + " = ";
  l.uf1gLine.valueText = std::string(60, 'v') + " = ";
  l.shearLine.text = "Shear control  Vsd/Vrd = ";
  l.shearLine.valueText = std::string(100, '1') + " = ";
  l.shearLine.ratioText = "0.70";
  s.run.calcError = "Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress ";
  s.run.lastCalculation.AddCondition(s.run.calcError);
  TouchedView view;
  s.view = &view;
  Print();
  const auto& label = Text(l.uf1gLine.text);
  const auto& numbers = Text(l.uf1gLine.valueText);
  EXPECT_DOUBLE_EQ(numbers.x1, label.x1 + 20);
  EXPECT_DOUBLE_EQ(numbers.y1, label.y1 + 1);
  EXPECT_DOUBLE_EQ(Text(l.uf1gLine.ratioText).y1, numbers.y1);
  const auto& shear = Text(l.shearLine.text + l.shearLine.valueText);
  const auto& ratio = Text("0.70");
  const auto& reference = Text(l.shearLine.reference);
  EXPECT_EQ(ratio.y1, shear.y1);
  canvas.SetScale(0, 0, columns10, 73);  // the 10-point grid the section printed on
  const auto widthOf = [this](const RecordingCanvas::Primitive& p) {
    canvas.SetFontSize(p.fontSize);
    return canvas.TextWidth(p.text);
  };
  EXPECT_LT(shear.fontSize, 7) << "the text runs past the ratio column in its own size";
  EXPECT_LE(shear.x1 + widthOf(shear), ratio.x1);
  EXPECT_DOUBLE_EQ(reference.x1, ratio.x1 + widthOf(ratio));
  EXPECT_LE(reference.x1 + widthOf(reference), columns10 - 0.5 * leftCol) << "past the right rule";
  // The condition stands in red at the head of the results, not at their foot.
  const auto& error = Text(s.run.calcError);
  EXPECT_EQ(error.colour, platform::QbColor(4));
  EXPECT_LT(error.y1, Text("GIRDER BUCKLING CONTROL:").y1);
  EXPECT_FALSE(view.touched) << "printing leaves the main window alone";

  // A failed Method 1 (the calculation's condition "Error in calculation")
  // is marked as well.
  s.run.calcError = "Error in calculation";
  s.run.calcFailure = "Error in calculation";
  s.run.lastCalculation.SetSucceeded();
  s.run.lastCalculation.AddCondition(s.run.calcError);
  Print();
  EXPECT_EQ(Text("Error in calculation").colour, platform::QbColor(4));
}

// A stress above its design strength printed "UF = Zs/Wp = 0.000E+0/1.383E+7 =
// 99.99" in red, a quotient that is none: the page prints the cause (no
// section meets the rule) in its place, in red, and no usage factor.
TEST_F(GirderReportTest, AModulusRuleThatNoSectionMeetsPrintsItsCauseNotAQuotient) {
  s.girder.sigy1 = -330;
  RecalculateGirder(s);
  ASSERT_TRUE(s.lines.modulusGLine.failed);
  s.run.reportKind = YieldReport;
  Print();
  std::string page;
  for (const std::string& text : Texts()) page += text + "|";
  EXPECT_EQ(page.find("0.000E+0/"), std::string::npos) << page;
  EXPECT_EQ(page.find("99.99"), std::string::npos) << page;
  bool causePrinted = false;
  for (const auto& p : canvas.Of(Kind::Text)) {
    if (p.text.find("no section meets the rule") != std::string::npos) {
      causePrinted = true;
      EXPECT_EQ(p.colour, platform::QbColor(4)) << p.text;
    }
  }
  EXPECT_TRUE(causePrinted) << page;
}

TEST_F(GirderReportTest, AMissingShearLineLeavesOneEmptyRow) {
  s.run.reportKind = BucklingReport;
  s.lines.shearLine.Clear();
  Print();
  const auto& last = Text(s.lines.uf2pLine.text + s.lines.uf2pLine.valueText);
  const auto tripping = s.lines.trippingLine.text + " =  " + s.lines.trippingLine.valueText + "  " +
                        s.lines.trippingLine.reference;
  EXPECT_DOUBLE_EQ(Text(tripping).y1, last.y1 + 2);
}

TEST_F(GirderReportTest, EveryTextOfTheFullestPageStaysOnThePage) {
  s.run.reportKind = BucklingAndYieldReport;
  s.girder.p1 = 0.2;
  s.girder.considerShear = 1;
  s.classes.webClass1 = 4;
  s.run.calcError = "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ";
  s.lines.uf1gLine.valueText += std::string(80, '9');
  const struct {
    double w, h;
  } papers[] = {{kA4Width, kA4Height}, {12240, 15840}};  // A4, Letter
  for (const auto& paper : papers) {
    PageCanvas page(paper.w, paper.h);
    PrintGirderReport(s, page, paper.w, paper.h, {"", 0, 0});
    // Texts on a grid scale (top 0) must start above its last row.
    double bottom = 0;
    int onGrid = 0;
    for (const auto& p : page.log()) {
      if (p.kind == Kind::Scale) bottom = p.y2;
      if (p.kind == Kind::Text && bottom > 0 && bottom < 100) {
        ++onGrid;
        EXPECT_LT(p.y1 + 1, bottom) << p.text;
      }
    }
    EXPECT_GT(onGrid, 100);
  }
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// The New-file girder drawn to scale lies inside its figure frame, on A4 and
// on Letter, for the buckling and the combined report.
TEST(GirderReportFigure, TheSectionDrawnToScaleStaysInsideItsFrame) {
  platform::SetDecimalSeparator('.');
  GirderState s;
  NewGirderFileDefaults(s);
  s.run.appPath = SUITE_DATA_DIR;
  ReadGirderTables(s);
  RecalculateGirder(s);
  s.run.figureMode = ToScale;
  const struct {
    double w, h;
  } papers[] = {{11906, 16838}, {12240, 15840}};
  for (const auto& paper : papers) {
    for (int16_t kind : {BucklingReport, BucklingAndYieldReport}) {
      SCOPED_TRACE(std::to_string(paper.w) + " " + std::to_string(kind));
      s.run.reportKind = kind;
      PageCanvas canvas(paper.w, paper.h);
      PrintGirderReport(s, canvas, paper.w, paper.h, {"", 0, 0});
      const auto& log = canvas.log();
      // The frame is the last box before the figure's own scale.
      size_t figureScale = log.size();
      while (figureScale > 0 && log[figureScale - 1].kind != Kind::Scale) --figureScale;
      ASSERT_GT(figureScale, 1u);
      const auto& scale = log[figureScale - 1];
      const auto& frame = log[figureScale - 2];
      ASSERT_EQ(frame.kind, Kind::Box);
      const double mmWidth = paper.w / 1440 * 25.4, mmHeight = paper.h / 1440 * 25.4;
      const double fx = mmWidth / (scale.x2 - scale.x1), fy = mmHeight / (scale.y2 - scale.y1);
      int drawn = 0;
      for (size_t i = figureScale; i < log.size(); ++i) {
        const auto& p = log[i];
        if (p.kind != Kind::Line && p.kind != Kind::Box) continue;
        ++drawn;
        for (double x : {p.x1, p.x2}) {
          EXPECT_GT(x * fx, frame.x1);
          EXPECT_LT(x * fx, frame.x2);
        }
        for (double y : {p.y1, p.y2}) {
          EXPECT_GT(y * fy, frame.y1);
          EXPECT_LT(y * fy, frame.y2);
        }
      }
      EXPECT_GT(drawn, 3);
    }
  }
}

}  // namespace
}  // namespace solvane
