/*
 * Checks that PrintBucklingChecks, PrintScantlingChecks and PrintStiffnessCheck draw their
 * headings, result lines, ratios and reference texts on a RecordingCanvas at the expected rows,
 * columns, fonts and colours. The fixture sets up a 10-point grid and fills a PanelState with
 * ResultLine values, and each test then calls one print routine with the fixture's row and x. Row
 * is passed by reference: the routine moves it down past what it printed, and some tests assert
 * its final value. Every printed string is found again through FindText, so each test string must
 * be unique wherever its position is asserted.
 */
#include "kiravel/report/check_sections.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/number_format.h"
#include "platform/recording_canvas.h"

namespace kiravel {
namespace {

using platform::RecordingCanvas;
using Kind = RecordingCanvas::Kind;
using Primitive = RecordingCanvas::Primitive;

// Builds a ResultLine whose reference text is always the same, so a test can find any reference
// print by that text; colour is a QbColor index (2 is compared against QbColor(2)).
ResultLine Line(const std::string& text, const std::string& value, const std::string& ratio, int16_t colour) {
  ResultLine line;
  line.text = text, line.valueText = value, line.ratioText = ratio, line.colour = colour;
  line.reference = " < 1.00  (Ch 7.4)";
  return line;
}

class CheckSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDecimalSeparator('.');
    g.SetScale(0, 0, 112, 70);  // the 10-point grid: ratio column 106 - 15 = 91
    g.charWidth = 0.7;          // 7-point text on the 10-point grid
    s.panel.p1 = 0.03;
    // The two plate lines have different value texts, so each one can be found on its own by its
    // full text plus value.
    s.lines.pl1BucklingLine = Line("PL1: Buckling - UF = Sigy/(ksp*SigyRd) = ", "-30.0/(0.98*172.2) = ", "0.18", 2);
    s.lines.pl2BucklingLine = Line("PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ", "-30.0/(0.98*146.2) = ", "0.21", 2);
    s.lines.uf1sLine = Line("UF1s = ", "short = ", "0.87", 2);
    // A 120-character text plus value is too long for one row, which makes this the line that
    // wraps in the first test.
    s.lines.uf1pLine = Line(std::string(60, 'u'), std::string(60, 'v'), "1.17", 4);
    // These values come back in the info line: Sigxsd -100 prints as -100.0, and zstar 0.0125
    // prints as "z* = 12.5 mm".
    s.buckling.Sigxsd = -100, s.buckling.Sigysd1 = -30, s.buckling.Sigysd2 = -30, s.buckling.zstar = 0.0125f;
    s.width.se = 631.1f;
  }
  // Throws rather than returning null, so a missing text fails the test with its name instead of
  // dereferencing null.
  const Primitive& TextOf(const std::string& text) {
    const Primitive* p = g.FindText(text);
    if (p == nullptr) throw std::runtime_error("no text " + text);
    return *p;
  }
  PanelState s;
  RecordingCanvas g;
  // Starting position passed to every print routine: the first heading lands at row + 0.2 = 47.2.
  double row = 47;
  double x = 11;
};

TEST_F(CheckSectionsTest, BucklingSectionRowsColumnsAndColours) {
  PrintBucklingChecks(g, s, row, x, 1);
  EXPECT_DOUBLE_EQ(TextOf("PLATE BUCKLING CHECK (DNV-RP-C201):").y1, 47.2);
  EXPECT_TRUE(TextOf("PLATE BUCKLING CHECK (DNV-RP-C201):").underline);
  const Primitive& pl1 = TextOf("PL1: Buckling - UF = Sigy/(ksp*SigyRd) = -30.0/(0.98*172.2) = ");
  EXPECT_DOUBLE_EQ(pl1.y1, 48.2);
  EXPECT_DOUBLE_EQ(pl1.fontSize, 7);
  const Primitive& ratio = TextOf("0.18");
  // The ratio column from the grid comment (106 - 15 = 91), independent of the text length before
  // it.
  EXPECT_DOUBLE_EQ(ratio.x1, 91);
  EXPECT_TRUE(ratio.bold);
  EXPECT_EQ(ratio.colour, platform::QbColor(2));
  // The reference text prints in black (0) even though its ratio prints in colour.
  EXPECT_EQ(TextOf(" < 1.00  (Ch 7.4)").colour, 0u);
  // The stiffener section opens at 50.5: the second plate line is on 49.2, so the section starts a
  // little more than one row lower.
  EXPECT_DOUBLE_EQ(TextOf("STIFFENER BUCKLING CHECK (DNV-RP-C201):").y1, 50.5);
  EXPECT_NE(g.FindText(" (1 = Support, 2 = field; s = stiffener, p = plate)"), nullptr);
  const Primitive& info =
      TextOf("se = 631.1 mm    Sigxsd = -100.0 MPa    Sigysd = -30.0 MPa    p0 = 0.000 MPa    z* = 12.5 mm");
  EXPECT_DOUBLE_EQ(info.y1, 51.6);
  EXPECT_DOUBLE_EQ(TextOf("UF1s = short = ").y1, 52.7);
  // The long line wraps: its value text 20 columns in, one row lower.
  EXPECT_DOUBLE_EQ(TextOf(std::string(60, 'u')).y1, 53.7);
  // Continuation of the value text: x + 20 = 11 + 20 = 31.
  EXPECT_DOUBLE_EQ(TextOf(std::string(60, 'v')).x1, 31);
  EXPECT_DOUBLE_EQ(TextOf(std::string(60, 'v')).y1, 54.7);
  EXPECT_EQ(TextOf("1.17").colour, platform::QbColor(4));
  EXPECT_DOUBLE_EQ(TextOf("1.17").y1, 54.7);
  // The final row is one row below the last printed line (54.7 + 1).
  EXPECT_DOUBLE_EQ(row, 55.7);
  // The routine resets the fore colour to black after printing coloured ratios.
  EXPECT_EQ(g.foreColor(), 0u);
}

TEST_F(CheckSectionsTest, NoPlateLineNoHeadingAndTheWarningInRed) {
  // Without the PL1 line the plate heading is left out, and PL2 moves up into the heading's place
  // at 47.2.
  s.lines.pl1BucklingLine.Clear();
  s.panel.supportCondition = Sniped;
  s.buckling.Sigysd2 = -20;
  s.run.calcError = "Calculation stopped";
  PrintBucklingChecks(g, s, row, x, 1);
  EXPECT_EQ(g.FindText("PLATE BUCKLING CHECK (DNV-RP-C201):"), nullptr);
  EXPECT_DOUBLE_EQ(g.FindText(s.lines.pl2BucklingLine.text + s.lines.pl2BucklingLine.valueText)->y1, 47.2);
  EXPECT_NE(g.FindText(" (2 = field; s = stiffener, p = plate)"), nullptr);
  bool both = false;
  // The stresses are part of a longer info line, so every text primitive is searched for the
  // substring instead of using an exact match.
  for (const Primitive& p : g.Of(Kind::Text)) both |= p.text.find("Sigysd(PL1) = -30.0 MPa    Sigysd(PL2) = -20.0 MPa") != std::string::npos;
  EXPECT_TRUE(both);
  const Primitive& warning = TextOf("Calculation stopped");
  EXPECT_EQ(warning.colour, 0xFF0000u);
  EXPECT_TRUE(warning.bold);
}

// One row per combination of safety format and pressure, naming the plate-thickness heading
// expected for it.
struct ThicknessCase {
  const char* name;
  int16_t safetyFormat;
  double p1;
  const char* heading;
};

class ThicknessHeading : public CheckSectionsTest, public ::testing::WithParamInterface<ThicknessCase> {};

TEST_P(ThicknessHeading, FollowsFormatAndPressure) {
  const ThicknessCase& t = GetParam();
  s.panel.safetyFormat = t.safetyFormat;
  s.panel.p1 = t.p1;
  s.lines.plateThicknessLine = Line("t = ", "12 = ", "0.50", 2);
  PrintScantlingChecks(g, s, row, x, 1);
  EXPECT_NE(g.FindText(t.heading), nullptr);
  // The section modulus heading appears only under LRFD with nonzero pressure; the other three
  // cases must not print it.
  EXPECT_EQ(g.FindText("STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):") != nullptr,
            t.p1 != 0 && t.safetyFormat == Lrfd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThicknessHeading,
    ::testing::Values(ThicknessCase{"LrfdPressure", Lrfd, 0.03, "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):"},
                      ThicknessCase{"LrfdNoPressure", Lrfd, 0, "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 200):"},
                      ThicknessCase{"WsdPressure", Wsd, 0.03, "PLATE THICKNESS CHECK (DNV-OS-C201, sec 6, B 300):"},
                      ThicknessCase{"WsdNoPressureKeepsItsCitation", Wsd, 0,
                                    "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, B 200):"}),
    [](const auto& p) { return std::string(p.param.name); });

// With stiffnessControl set but a continuous support, nothing is drawn and the row does not move;
// after switching to sniped support the heading, subtitle and ratio appear.
TEST_F(CheckSectionsTest, StiffnessLineOnlyForASnipedStiffenerUnderControl) {
  s.panel.stiffnessControl = 1;
  s.lines.stiffnessLine = Line("Is = ", "1 = ", "0.40", 2);
  PrintStiffnessCheck(g, s, row, x);
  EXPECT_TRUE(g.Of(Kind::Text).empty()) << "continuous";
  EXPECT_DOUBLE_EQ(row, 47);
  s.panel.supportCondition = Sniped;
  PrintStiffnessCheck(g, s, row, x);
  EXPECT_DOUBLE_EQ(TextOf("STIFFENER STIFFNESS:").y1, 48.3);
  EXPECT_NE(g.FindText(" (Transverse web stiffener) "), nullptr);
  // The ratio sits 15 units left of 95 % of the 112-unit width, which is 91.4.
  EXPECT_DOUBLE_EQ(TextOf("0.40").x1, 112 * 0.95 - 15);
  // Row advances by 2.4 in total: heading at 48.3, then one further row for the stiffness line.
  EXPECT_DOUBLE_EQ(row, 49.4);
}

}  // namespace
}  // namespace kiravel
