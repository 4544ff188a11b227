#include "shell/report_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/number_format.h"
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

// On a printer the grid counts the characters and lines of the paper and is
// spread over the printable area: a printer with margins has more, narrower
// columns than characters fit across its printable area.
TEST(ReportGrids, CountedOnThePaperOfAPrinter) {
  struct Case {
    double paperWidth, paperHeight;
    float c10, l10;
  };
  for (const Case& c : {Case{0, 0, 112, 70},             // no paper: the printable area is the paper
                        Case{11906, 16838, 119, 73},     // A4 with 6.35 mm margins: 119.06, 73.21
                        Case{12240, 15840, 122, 69}}) {  // Letter about the same area: 122.4, 68.87
    SCOPED_TRACE(c.paperWidth);
    PageCanvas page(11186, 16118);
    page.SetPaperSize(c.paperWidth, c.paperHeight);
    const ReportGrid g = CalibrateReportGrids(page, 11186, 16118, "K I R A V E L ");
    EXPECT_EQ(g.C(10), c.c10);
    EXPECT_EQ(g.L(10), c.l10);
    EXPECT_DOUBLE_EQ(page.scaleWidth(), 11186);  // the twips scale of the printable area
  }
}

// A text that would run past a rule's end is printed smaller, by half points,
// as far as three quarters of its size; the font size is as before after it.
TEST(ReportLines, PrintWithinShrinksTheTextToEndByTheRule) {
  struct Case {
    double rightEdge;
    double printedSize;
  };
  // 10 characters of 1 column each at 8 points from column 0.
  for (const Case& c : {Case{12, 8}, Case{10, 8}, Case{9.5, 7.5}, Case{7.5, 6}, Case{5, 6}}) {
    SCOPED_TRACE(c.rightEdge);
    PageCanvas page(100, 100);
    page.widthPerPoint = 1.0 / 8;
    page.SetScale(0, 0, 100, 100);
    page.SetFontSize(8);
    PrintWithin(page, 0, 3, "a12345678b", c.rightEdge);
    const auto* text = page.FindText("a12345678b");
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->fontSize, c.printedSize);
    EXPECT_DOUBLE_EQ(page.fontSize(), 8);
  }
}

// Stresses of 3E38 printed as numbers of 39 digits that ran past the page's
// edge: a text of the calculation that does not end by the rule even at its
// smallest has its numbers of more than 9 digits in exponent form, the
// longest first and only as many as it takes, at its own size where that is
// enough; a user's own text (a project name) and a text that fits stay whole.
TEST(ReportLines, LongNumbersOfATextTooWideForItsPlaceAreInExponentForm) {
  const std::string sigma = "-300000000000000000000000000000000000000.0";
  const std::string tau = "12345678901.5";
  const std::string line = "Sig = " + sigma + "/308.7, Tau = " + tau + " C201 1.383E+7";
  struct Case {
    const char* name;
    std::string text;
    double rightEdge;
    PageText kind;
    std::string printed;
    double size;
  } cases[] = {
      {"fits", line, 100, PageText::Calculation, line, 8},
      {"fits smaller", line, 70, PageText::Calculation, line, 6},
      {"the longest number", line, 50, PageText::Calculation,
       "Sig = -3.00E+38/308.7, Tau = " + tau + " C201 1.383E+7", 7},
      {"both numbers", line, 40, PageText::Calculation, "Sig = -3.00E+38/308.7, Tau = 1.23E+10 C201 1.383E+7", 6},
      {"as typed", "Project " + sigma, 20, PageText::AsTyped, "Project " + sigma, 6},
  };
  // A grid of one column a character at 8 points.
  const auto grid = [] {
    PageCanvas page(100, 100);
    page.widthPerPoint = 1.0 / 8;
    page.SetScale(0, 0, 100, 100);
    page.SetFontSize(8);
    return page;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageCanvas page = grid();
    PrintWithin(page, 0, 3, c.text, c.rightEdge, 0.75, c.kind);
    const auto* text = page.FindText(c.printed);
    ASSERT_NE(text, nullptr) << page.Of(platform::RecordingCanvas::Kind::Text).at(0).text;
    EXPECT_DOUBLE_EQ(text->fontSize, c.size);
  }
  platform::SetDecimalSeparator(',');
  PageCanvas page = grid();
  EXPECT_EQ(FitNumbers(page, "p0 = 540042822679788000000000000,000 MPa", 20), "p0 = 5,40E+26 MPa");
  platform::SetDecimalSeparator('.');
}

// A check line on a grid of one column a character at 8 points: the usage
// factor stays at its column where it and the reference end by the rule, and
// moves left, however wide it is, where they would not; the text before it
// is then printed smaller to end where the usage factor starts. The girder's
// "59023.62" with "< 1.00 (Eq 7.61)" ran past the right frame.
TEST(ReportLines, CheckLineEndsByTheRuleWhateverTheUsageFactor) {
  struct Case {
    const char* ratio;
    double ratioX;      // where the usage factor starts
    double textSize;    // the size the text before it is printed in
    const char* shown = nullptr;  // as printed, where not as given
  } cases[] = {
      {"0.87", 79, 8},          // 4 + 17 columns end at the rule
      {"59023.62", 75, 8},      // 8 + 17 from column 79 would end at 104
      {"9999999.99", 73, 7.5},  // the text of 75 columns would run into it
      // More digits than a usage factor's place holds: in exponent form.
      {"123456789012.45", 75, 8, "1.23E+11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    PageCanvas page(100, 100);
    page.widthPerPoint = 1.0 / 8;
    page.SetScale(0, 0, 100, 100);
    page.SetFontSize(8);
    const std::string text(75, 't');
    PrintCheckLine(page, 0, 3, text, 79, 100, c.ratio, 0x800000, " < 1.00 (Eq 7.61)");
    const auto* ratio = page.FindText(c.shown != nullptr ? c.shown : c.ratio);
    ASSERT_NE(ratio, nullptr);
    EXPECT_DOUBLE_EQ(ratio->x1, c.ratioX);
    EXPECT_TRUE(ratio->bold);
    EXPECT_EQ(ratio->colour, 0x800000u);
    const auto* reference = page.FindText(" < 1.00 (Eq 7.61)");
    ASSERT_NE(reference, nullptr);
    EXPECT_DOUBLE_EQ(reference->x1 + 17, 100) << "the reference ends at the rule";
    EXPECT_EQ(reference->colour, 0u);
    EXPECT_FALSE(reference->bold);
    EXPECT_DOUBLE_EQ(page.FindText(text)->fontSize, c.textSize);
  }
}

// A check that could not be made prints its formula, then why in red beside
// it, broken at its words onto rows 20 columns in, every row ending by the
// text's end; the row is left on the cause's last row. The girder's page
// printed a long formula alone with its whole cause on the next row, where a
// shorter formula kept its cause beside it.
TEST(ReportLines, FailedCheckKeepsItsCauseBesideTheFormulaAndWrapsAtWords) {
  struct Case {
    const char* name;
    std::string formula;
    std::string cause;
    std::vector<std::string> rows;  // the cause's rows; "" for a row it leaves empty
  } cases[] = {
      {"fits beside the formula", "UF2p = ", "aaaa bbbb", {"aaaa bbbb"}},
      {"short formula", "UF2p = ", "aaaa bbbb cccc dddd eeee ffff gggg",
       {"aaaa bbbb cccc dddd", "eeee ffff", "gggg"}},
      {"long formula", std::string(18, 'F') + " = ", "aaaa bbbb cccc dddd eeee ffff gggg",
       {"aaaa bbbb", "cccc dddd", "eeee ffff", "gggg"}},
      {"formula leaves no room for a word", std::string(25, 'F') + " = ", "aaaa bbbb cccc",
       {"", "aaaa bbbb", "cccc"}},
      {"blanks kept inside a row", "UF2p = ", "aaaa  bbbb", {"aaaa  bbbb"}},
  };
  constexpr double kTextEnd = 30, kRow = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageCanvas page(100, 100);
    page.widthPerPoint = 1.0 / 8;  // one column a character
    page.SetScale(0, 0, 100, 100);
    page.SetFontSize(8);
    ResultLine line;
    line.text = c.formula;
    line.valueText = c.cause;
    line.colour = Red;
    line.failed = true;
    double row = kRow;
    PrintFailedCheckText(page, line, 0, row, kTextEnd);

    const auto texts = page.Of(RecordingCanvas::Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, c.formula);
    EXPECT_EQ(texts[0].colour, 0u);
    size_t printed = 1;
    for (size_t k = 0; k < c.rows.size(); ++k) {
      if (c.rows[k].empty()) continue;
      SCOPED_TRACE(c.rows[k]);
      ASSERT_LT(printed, texts.size());
      const auto& text = texts[printed++];
      EXPECT_EQ(text.text, c.rows[k]);
      EXPECT_DOUBLE_EQ(text.x1, k == 0 ? static_cast<double>(c.formula.size()) : 20);
      EXPECT_DOUBLE_EQ(text.y1, kRow + static_cast<double>(k));
      EXPECT_EQ(text.colour, ResultColourRgb(Red));
      EXPECT_DOUBLE_EQ(text.fontSize, 8);
      EXPECT_LE(text.x1 + static_cast<double>(text.text.size()), kTextEnd);
    }
    EXPECT_EQ(printed, texts.size());
    EXPECT_DOUBLE_EQ(row, kRow + static_cast<double>(c.rows.size() - 1));
    EXPECT_EQ(page.foreColor(), 0u);
  }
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

// The bottom of a block measured on a grid, in the target's metrics and the
// block's own font, without drawing on the target or changing its font.
TEST(ReportGrids, TextBottomMeasuredWithoutDrawing) {
  PageCanvas page(11186, 16118);
  const ReportGrid g = CalibrateReportGrids(page, 11186, 16118, "K I R A V E L ");  // L(9) 78, L(8) 88
  page.ClearLog();
  page.SetFontSize(12);
  page.SetBold(true);
  const auto block = [](platform::Canvas& c) {
    c.SetFontSize(7);
    c.SetBold(false);
    c.SetCurrentPosition(10, 70);
    c.Print("a line");
    c.SetCurrentPosition(10 + c.TextWidth("a line"), 71.5);  // right after its end
    c.Print("b");
  };
  // The target in twips: 161 twips of 7-point text, 0.779 rows of the 9-point grid, 0.879 of the 8-point grid.
  EXPECT_NEAR(ReportTextBottom(page, g, 9, block), 71.5 + 161 * 78 / 16118.0, 1e-9);
  EXPECT_NEAR(ReportTextBottom(page, g, 8, block), 71.5 + 161 * 88 / 16118.0, 1e-9);
  EXPECT_TRUE(page.log().empty()) << "nothing drawn on the target";
  EXPECT_DOUBLE_EQ(page.fontSize(), 12);
  EXPECT_TRUE(page.bold());
  EXPECT_DOUBLE_EQ(page.scaleWidth(), 11186) << "the target keeps its twips scale";
}

}  // namespace
}  // namespace shell
