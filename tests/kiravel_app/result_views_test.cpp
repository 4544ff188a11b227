// The result list's three views: the rows each view builds from hand-set
// result lines and intermediate values (headings verbatim, conditions, the
// combined view's choice of the governing lines), where the z* sync, the
// warning box and the diagram redraw happen, and how a QTreeWidget shows the
// rows (columns, bold, colours).

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeWidget>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kiravel/app/result_views.h"
#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "qt_test_support.h"

namespace kiravel {
namespace {

// ------------------------------------------------------------------ helpers

std::string H(const std::string& text) { return "H " + text; }
// Each helper writes a row the way Trace does: the "H " or "N " prefix that Trace puts before a
// heading or a note, followed by the row's text. Expected lists built from these helpers can then
// be compared with a trace entry by entry.
std::string N(const std::string& text) { return "N " + text; }
// A check row's text is the line's text followed by its value text. The fixture's Line gives every
// line the value text "=v", so C("PL1") is "C PL1=v", and "PL1=v" is what CheckRows reports.
std::string C(const std::string& name) { return "C " + name + "=v"; }
// The action markers start with "@", so they can never be mistaken for a row entry, which always
// starts with "H ", "N " or "C ".
const std::string kSyncZstar = "@z*";
const std::string kWarning = "@warning";
const std::string kChart = "@chart";

// The fill as one line per row ("H " heading, "N " note, "C " check row) with
// the actions ("@...") at the places where they run.
std::vector<std::string> Trace(const ResultListFill& fill) {
  // Each action comes out just before the row whose index equals its rowsBefore. An action whose
  // rowsBefore equals the row count comes out after the last row.
  std::vector<std::string> out;
  // A single iterator walks the actions alongside the rows. This only works when the actions are
  // sorted by rowsBefore. An action out of order stalls the iterator, and the check at the end
  // reports it.
  auto action = fill.actions.begin();
  // The loop bound is inclusive. The extra pass at i == rows.size() emits trailing actions.
  // Example: the fixture's buckling view has 12 rows, and its diagram redraw has rowsBefore 12, so
  // it follows "C Deformation".
  for (std::size_t i = 0; i <= fill.rows.size(); ++i) {
    for (; action != fill.actions.end() && action->rowsBefore == i; ++action) {
      switch (action->action) {
        case ResultListAction::SyncZstarControls: out.push_back(kSyncZstar); break;
        case ResultListAction::ShowCalcWarning: out.push_back(kWarning); break;
        case ResultListAction::RedrawUsageFactorChart: out.push_back(kChart); break;
      }
    }
    // The extra pass has no row to emit, so it stops here, after its actions.
    if (i == fill.rows.size()) break;
    const ResultRow& row = fill.rows[i];
    // Any kind other than Heading or Note is written as a check row.
    const char* kind = row.kind == ResultRowKind::Heading ? "H " : row.kind == ResultRowKind::Note ? "N " : "C ";
    out.push_back(kind + row.control);
  }
  // Any action left over had a rowsBefore larger than the row count, or was out of order. The
  // trace is still returned, so the test's own comparison also runs.
  EXPECT_EQ(action, fill.actions.end()) << "an action after the last row position";
  return out;
}

// Only the check rows, without headings, notes or actions. This lets the combined-view tests
// compare just the lines that each pair chose.
std::vector<std::string> CheckRows(const ResultListFill& fill) {
  // Blank check rows stay in the list as "", so a chosen but empty line is still visible as a
  // blank.
  std::vector<std::string> out;
  for (const ResultRow& row : fill.rows) {
    if (row.kind == ResultRowKind::Check) out.push_back(row.control);
  }
  return out;
}

// The point texts appended to the stiffener buckling heading. The continuous form names points 1
// and 2; the sniped form names point 2 only.
const std::string kContinuousPoints = " (1 = Support, 2 = field; s = stiffener, p = plate)";
const std::string kSnipedPoints = " (2 = field; s = stiffener, p = plate)";
// The fixture's note row. se 612.34f gives "612.3". The two equal Sigysd values of -40 give a
// single "Sigysd" entry. p0 0.0123456 is shown with three decimals, "0.012". z* 0.0123f is shown
// in millimetres, "12.3".
const std::string kBucklingNote =
    "se = 612.3 mm    Sigxsd = -123.4 MPa    Sigysd = -40.0 MPa    p0 = 0.012 MPa    z* = 12.3 mm";
// The trailing space is part of the heading text and is compared verbatim.
const std::string kDeformationHeading =
    "STIFFENER DEFORMATION CHECK: (Based on same effective width for plate as for Stiffener buckling check) ";

// A continuous LRFD case with lateral pressure, every result line present
// (text "<name>", value text "=v") and the deformation check asked for.
class ResultViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The note and heading texts below expect "." as the separator.
    platform::SetDecimalSeparator('.');
    // s1 and s2 differ so that the combined view has to compare the two plate factors. With equal
    // spacings it takes PL1 without comparing them.
    PanelCase& c = s.panel;
    c.safetyFormat = Lrfd;
    c.supportCondition = Continuous;
    c.p1 = 0.2;
    c.s1 = 600;
    c.s2 = 700;
    // With considerShear at 0, the shear row carries neither the web-area note nor its padding.
    c.considerShear = 0;
    c.stiffnessControl = 0;
    c.webStiffenerDirection = Transverse;
    c.optimizeZstar = 0;
    // The deformation block appears only with this flag set and p1 nonzero. The case with p1 = 0
    // loses it.
    s.run.inclDeformation = 1;
    // An empty calcError gives no warning action in any view.
    s.run.calcError.clear();

    // Every result line is present, so the tests show absence by clearing lines.
    ResultLines& l = s.lines;
    Line(l.pl1BucklingLine, "PL1");
    Line(l.pl2BucklingLine, "PL2");
    Line(l.uf1sLine, "UF1s");
    Line(l.uf1pLine, "UF1p");
    Line(l.uf2sLine, "UF2s");
    Line(l.uf2pLine, "UF2p");
    Line(l.shearLine, "Shear");
    // The lines are green except Deformation (black) and YieldS (red). The widget test reads these
    // colours back.
    Line(l.deformationLine, "Deformation", Black);
    Line(l.stiffnessLine, "Stiffness");
    Line(l.plateYieldLine, "PlateYield");
    Line(l.plateLateralLine, "PlateLateral");
    Line(l.plateThicknessLine, "Thickness");
    Line(l.yieldPLine, "YieldP");
    Line(l.yieldSLine, "YieldS", Red);
    Line(l.modulusPLine, "ModulusP");
    Line(l.modulusSLine, "ModulusS");
    // Set here, but it only reaches the shear row when considerShear is 1.
    l.shearNote = " (Webarea reduced by 12.5 %)";

    // leYield 600.04 is what the scantling headings and notes show as "se = 600.0".
    s.width.se = 612.34f;
    s.yield.leYield = 600.04;
    // These factors decide the combined view. UFp1 0.5 is above UFp2 0.4, so PL1 is taken. UF1p
    // 0.9 is the largest of the four interaction factors, so the UF1p line is taken.
    BucklingResults& b = s.buckling;
    b.Sigxsd = -123.44;
    b.Sigysd1 = -40;
    b.Sigysd2 = -40;
    b.p0 = 0.0123456;
    b.zstar = 0.0123f;
    b.UFp1 = 0.5;
    b.UFp2 = 0.4;
    b.UF1s = 0.3;
    b.UF1p = 0.9;
    b.UF2s = 0.2;
    b.UF2p = 0.1;
    // In each pair the larger factor is chosen: PlateYield (0.7 over 0.6), YieldS (0.3 over 0.2)
    // and ModulusP (0.5 over 0.4). These are the "fixture" expectations of the governing-line
    // test.
    ScantlingResults& r = s.scantling;
    r.UFpyield = 0.7;
    r.UFplat = 0.6;
    r.UFyp = 0.2;
    r.UFys = 0.3;
    r.UFzp = 0.5;
    r.UFzs = 0.4;
  }
  // The note test switches to ',' and the setter is global, so the separator is reset for the
  // tests that run after this one.
  void TearDown() override { platform::SetDecimalSeparator('.'); }

  // Gives every line the same ratio and reference, so the tests tell lines apart by their text
  // alone. The colour defaults to green.
  static void Line(ResultLine& line, const std::string& name, int16_t colour = Green) {
    line.text = name;
    line.valueText = "=v";
    line.ratioText = "0.50";
    line.reference = " < 1.00";
    line.colour = colour;
  }

  // The table tests copy this state for each case, so no case's change carries into the next.
  PanelState s;
};

// A named variation of the fixture state and the full trace it must produce. The name goes to
// SCOPED_TRACE so that a failure shows which case it was.
struct TraceCase {
  const char* name;
  std::function<void(PanelState&)> change;
  std::vector<std::string> expected;
};

// ------------------------------------------------------------ buckling view

TEST_F(ResultViewsTest, BucklingViewListsTheChecksInOrderWithTheirHeadings) {
  // The z* sync comes after the plate block and before the stiffener heading. The diagram redraw
  // comes last, after the deformation row.
  const std::vector<std::string> expected = {
      H("PLATE BUCKLING CHECK (DNV-RP-C201):"),
      C("PL1"),
      C("PL2"),
      kSyncZstar,
      H("STIFFENER BUCKLING CHECK (DNV-RP-C201):" + kContinuousPoints),
      N(kBucklingNote),
      C("UF1s"),
      C("UF1p"),
      C("UF2s"),
      C("UF2p"),
      C("Shear"),
      H(kDeformationHeading),
      C("Deformation"),
      kChart,
  };
  EXPECT_EQ(Trace(BucklingResultRows(s)), expected);
}

TEST_F(ResultViewsTest, BucklingViewConditions) {
  const std::string stiffenerHeading = H("STIFFENER BUCKLING CHECK (DNV-RP-C201):" + kContinuousPoints);
  const std::string snipedHeading = H("STIFFENER BUCKLING CHECK (DNV-RP-C201):" + kSnipedPoints);
  // Besides switching to sniped support, this clears the point 1 interaction lines, so these cases
  // list only the point 2 lines.
  auto sniped = [](PanelState& st) {
    st.panel.supportCondition = Sniped;
    st.lines.uf1sLine.Clear();
    st.lines.uf1pLine.Clear();
  };
  const TraceCase cases[] = {
      {"no plate buckling line: the stiffener heading comes first",
       [](PanelState& st) {
         // With both plate lines gone, the plate heading goes as well. The z* sync then has
         // rowsBefore 0 and opens the trace.
         st.lines.pl1BucklingLine.Clear();
         st.lines.pl2BucklingLine.Clear();
       },
       {kSyncZstar, stiffenerHeading, N(kBucklingNote), C("UF1s"), C("UF1p"), C("UF2s"), C("UF2p"), C("Shear"),
        H(kDeformationHeading), C("Deformation"), kChart}},
      {"only PL2 present",
       [](PanelState& st) { st.lines.pl1BucklingLine.Clear(); },
       {H("PLATE BUCKLING CHECK (DNV-RP-C201):"), C("PL2"), kSyncZstar, stiffenerHeading, N(kBucklingNote),
        C("UF1s"), C("UF1p"), C("UF2s"), C("UF2p"), C("Shear"), H(kDeformationHeading), C("Deformation"), kChart}},
      {"no interaction or shear line: heading and note stay",
       [](PanelState& st) {
         // The stiffener heading and its note stay even with no interaction or shear line under
         // them.
         for (ResultLine* l : {&st.lines.uf1sLine, &st.lines.uf1pLine, &st.lines.uf2sLine, &st.lines.uf2pLine,
                               &st.lines.shearLine}) {
           l->Clear();
         }
         // Deformation is switched off, so the diagram redraw follows the note directly.
         st.run.inclDeformation = 0;
       },
       {H("PLATE BUCKLING CHECK (DNV-RP-C201):"), C("PL1"), C("PL2"), kSyncZstar, stiffenerHeading,
        N(kBucklingNote), kChart}},
      {"sniped with stiffness control, transverse web stiffener",
       [&](PanelState& st) {
         sniped(st);
         // Under sniped support, stiffness control adds a stiffness block after the shear row. Its
         // heading names the web stiffener direction.
         st.panel.stiffnessControl = 1;
         st.run.inclDeformation = 0;
       },
       {H("PLATE BUCKLING CHECK (DNV-RP-C201):"), C("PL1"), C("PL2"), kSyncZstar, snipedHeading, N(kBucklingNote),
        C("UF2s"), C("UF2p"), C("Shear"), H("STIFFENER STIFFNESS: (Transverse web stiffener) "), C("Stiffness"),
        kChart}},
      {"sniped with stiffness control, longitudinal, stiffness line absent",
       [&](PanelState& st) {
         sniped(st);
         st.panel.stiffnessControl = 1;
         st.panel.webStiffenerDirection = Longitudinal;
         // With the stiffness line absent, the stiffness heading is listed alone.
         st.lines.stiffnessLine.Clear();
         st.run.inclDeformation = 0;
       },
       {H("PLATE BUCKLING CHECK (DNV-RP-C201):"), C("PL1"), C("PL2"), kSyncZstar, snipedHeading, N(kBucklingNote),
        C("UF2s"), C("UF2p"), C("Shear"), H("STIFFENER STIFFNESS: (Longitudinal web stiffener) "), kChart}},
      {"continuous with stiffness control: the stale stiffness line stays hidden",
       [](PanelState& st) {
         // Under continuous support, stiffness control adds no stiffness block, although the
         // fixture's stiffness line is present.
         st.panel.stiffnessControl = 1;
         st.run.inclDeformation = 0;
       },
       {H("PLATE BUCKLING CHECK (DNV-RP-C201):"), C("PL1"), C("PL2"), kSyncZstar, stiffenerHeading,
        N(kBucklingNote), C("UF1s"), C("UF1p"), C("UF2s"), C("UF2p"), C("Shear"), kChart}},
      {"deformation asked for without lateral pressure",
       [](PanelState& st) { st.panel.p1 = 0; },
       {H("PLATE BUCKLING CHECK (DNV-RP-C201):"), C("PL1"), C("PL2"), kSyncZstar, stiffenerHeading,
        N(kBucklingNote), C("UF1s"), C("UF1p"), C("UF2s"), C("UF2p"), C("Shear"), kChart}},
      {"deformation line absent: its heading alone",
       [](PanelState& st) { st.lines.deformationLine.Clear(); },
       {H("PLATE BUCKLING CHECK (DNV-RP-C201):"), C("PL1"), C("PL2"), kSyncZstar, stiffenerHeading,
        N(kBucklingNote), C("UF1s"), C("UF1p"), C("UF2s"), C("UF2p"), C("Shear"), H(kDeformationHeading), kChart}},
      {"a warning: after the last row, before the diagram",
       [](PanelState& st) { st.run.calcError = "Negative square root"; },
       {H("PLATE BUCKLING CHECK (DNV-RP-C201):"), C("PL1"), C("PL2"), kSyncZstar, stiffenerHeading,
        N(kBucklingNote), C("UF1s"), C("UF1p"), C("UF2s"), C("UF2p"), C("Shear"), H(kDeformationHeading),
        C("Deformation"), kWarning, kChart}},
  };
  // Each case runs on a copy of the fixture state.
  for (const TraceCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    PanelState st = s;
    tc.change(st);
    EXPECT_EQ(Trace(BucklingResultRows(st)), tc.expected);
  }
}

// The warning text goes into fill.warning unchanged.
TEST_F(ResultViewsTest, BucklingViewCarriesTheWarningText) {
  s.run.calcError = "Negative square root";
  EXPECT_EQ(BucklingResultRows(s).warning, "Negative square root");
}

// The row gets five spaces and the note only when considerShear is 1. "=v" plus five spaces plus "
// (Webarea…" gives six spaces. An empty note leaves the five trailing spaces. With 0, the row is
// just "Shear=v".
TEST_F(ResultViewsTest, ShearRowCarriesTheWebAreaNoteOnlyWhenTheReductionIsOn) {
  struct Case {
    int16_t considerShear;
    const char* note;
    const char* row;
  } const cases[] = {
      {1, " (Webarea reduced by 12.5 %)", "Shear=v      (Webarea reduced by 12.5 %)"},
      {1, "", "Shear=v     "},
      {0, " (Webarea reduced by 12.5 %)", "Shear=v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Both fields are set in every case, so the in-place change of s carries nothing over between
    // cases.
    s.panel.considerShear = c.considerShear;
    s.lines.shearNote = c.note;
    const auto has = [&](const ResultListFill& fill) {
      const auto rows = CheckRows(fill);
      return std::find(rows.begin(), rows.end(), c.row) != rows.end();
    };
    // The buckling view and the combined view build the shear row the same way.
    EXPECT_TRUE(has(BucklingResultRows(s)));
    EXPECT_TRUE(has(AllResultRows(s)));
  }
}

// Traced cases: Sigysd1 and Sigysd2 differ, so the note splits them into PL1 and PL2 entries. With
// small values, 0.25 becomes "0.3" and 0.04 becomes "0.0". p0 always keeps three decimals. z*
// -0.0456 becomes "-45.6 mm".
TEST_F(ResultViewsTest, NoteRowOfEffectiveWidthAndDesignStresses) {
  struct Case {
    const char* name;
    char separator;
    float se;
    double sigxsd, sigysd1;
    float sigysd2;
    double p0;
    float zstar;
    const char* note;
  } const cases[] = {
      {"equal transverse stresses", '.', 612.34f, -123.44, -40, -40, 0.0123456, 0.0123f,
       "se = 612.3 mm    Sigxsd = -123.4 MPa    Sigysd = -40.0 MPa    p0 = 0.012 MPa    z* = 12.3 mm"},
      {"different transverse stresses", '.', 612.34f, -123.44, -40, -35.5f, 0.0123456, 0.0123f,
       "se = 612.3 mm    Sigxsd = -123.4 MPa    Sigysd(PL1) = -40.0 MPa    Sigysd(PL2) = -35.5 MPa"
       "    p0 = 0.012 MPa    z* = 12.3 mm"},
      {"small values keep a digit before the separator", '.', 0.04f, 0, 0.25, 0.25f, 0, 0,
       "se = 0.0 mm    Sigxsd = 0.0 MPa    Sigysd = 0.3 MPa    p0 = 0.000 MPa    z* = 0.0 mm"},
      // se, Sigysd2 and z* are 32-bit floats: their halves round from the
      // float's own 7 digits (612.35f is 612.3499756 as a double).
      {"32-bit values round from their own digits", '.', 612.35f, -123.44, -40, -35.35f, 0.0123456, 0.00045f,
       "se = 612.4 mm    Sigxsd = -123.4 MPa    Sigysd(PL1) = -40.0 MPa    Sigysd(PL2) = -35.4 MPa"
       "    p0 = 0.012 MPa    z* = 0.5 mm"},
      {"negative z*", '.', 1200, 10, -5, -5, 0.5, -0.0456f,
       "se = 1200.0 mm    Sigxsd = 10.0 MPa    Sigysd = -5.0 MPa    p0 = 0.500 MPa    z* = -45.6 mm"},
      {"comma locale", ',', 612.34f, -123.44, -40, -35.5f, 0.0123456, 0.0123f,
       "se = 612,3 mm    Sigxsd = -123,4 MPa    Sigysd(PL1) = -40,0 MPa    Sigysd(PL2) = -35,5 MPa"
       "    p0 = 0,012 MPa    z* = 12,3 mm"},
  };
  // Each case sets every value the note uses, and the separator too. TearDown puts '.' back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SetDecimalSeparator(c.separator);
    s.width.se = c.se;
    s.buckling.Sigxsd = c.sigxsd;
    s.buckling.Sigysd1 = c.sigysd1;
    s.buckling.Sigysd2 = c.sigysd2;
    s.buckling.p0 = c.p0;
    s.buckling.zstar = c.zstar;
    const ResultListFill fill = BucklingResultRows(s);
    // The first note row is taken. The buckling view traces above hold a single note row.
    const auto note = std::find_if(fill.rows.begin(), fill.rows.end(),
                                   [](const ResultRow& r) { return r.kind == ResultRowKind::Note; });
    ASSERT_NE(note, fill.rows.end());
    EXPECT_EQ(note->control, c.note);
  }
}

// Enabled box, unchanged tick (nullopt) and enabled diagram: the box is enabled only under
// continuous support. The tick then follows optimizeZstar, and is left untouched under sniped
// support. The diagram is enabled only when the support is continuous and optimised.
TEST_F(ResultViewsTest, ZstarControlsFollowTheCaseInBucklingAndCombinedViews) {
  struct Case {
    const char* name;
    int16_t support, optimize;
    bool boxEnabled;
    std::optional<bool> ticked;
    bool chartEnabled;
  } const cases[] = {
      {"continuous, not optimised", Continuous, 0, true, false, false},
      {"continuous, optimised", Continuous, 1, true, true, true},
      {"sniped, optimise ticked: tick left as it is", Sniped, 1, false, std::nullopt, false},
      {"sniped, not optimised", Sniped, 0, false, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.panel.supportCondition = c.support;
    s.panel.optimizeZstar = c.optimize;
    // Both views must produce the same z* controls for each case.
    for (const ResultListFill& fill : {BucklingResultRows(s), AllResultRows(s)}) {
      EXPECT_EQ(fill.zstar.checkBoxEnabled, c.boxEnabled);
      EXPECT_EQ(fill.zstar.checkBoxTicked, c.ticked);
      EXPECT_EQ(fill.zstar.chartEnabled, c.chartEnabled);
    }
  }
}

// ----------------------------------------------------------- scantling view

TEST_F(ResultViewsTest, ScantlingViewListsEveryLineAndShowsNoWarning) {
  // calcError is set on purpose. The scantling view still shows no warning action, as the expected
  // trace shows.
  s.run.calcError = "Negative square root";
  const std::vector<std::string> expected = {
      H("PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:"),
      C("PlateYield"),
      C("PlateLateral"),
      H("PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):"),
      C("Thickness"),
      H("STIFFENER YIELD CHECK: (check at points 1-3, plate(p) and stiffener(s)).  Effective width se = 600.0"),
      C("YieldP"),
      C("YieldS"),
      H("STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"),
      N(" (check at points 1-3, plate(p) and stiffener(s)) Effective width se = 600.0 mm"),
      C("ModulusP"),
      C("ModulusS"),
  };
  EXPECT_EQ(Trace(ScantlingResultRows(s)), expected);
}

// The yield heading drops "AND LATERAL CHECK" when p1 is 0. The thickness heading's rule reference
// depends on the format and on the pressure. The section-modulus block appears only with pressure.
TEST_F(ResultViewsTest, ScantlingHeadingsBySafetyFormatAndLateralPressure) {
  struct Case {
    int16_t format;
    double p1;
    const char* yieldHeading;
    const char* thicknessHeading;
    const char* modulusHeading;  // nullptr: no section-modulus block
  } const cases[] = {
      {Lrfd, 0.2, "PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:",
       "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):",
       "STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"},
      {Lrfd, 0, "PLATE YIELD CHECK (Points A-D):", "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 200):", nullptr},
      {Wsd, 0.2, "PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:",
       "PLATE THICKNESS CHECK (DNV-OS-C201, sec 6, B 300):",
       "STIFFENER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, B 400):"},
      {Wsd, 0, "PLATE YIELD CHECK (Points A-D):", "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, B 200):", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thicknessHeading);
    s.panel.safetyFormat = c.format;
    s.panel.p1 = c.p1;
    const std::vector<std::string> trace = Trace(ScantlingResultRows(s));
    // Indexes 0 and 3 are read below, so at least four entries are needed.
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(trace[0], H(c.yieldHeading));
    EXPECT_EQ(trace[3], H(c.thicknessHeading));
    // The tail starts at index 5: 0 yield heading, 1 PlateYield, 2 PlateLateral, 3 thickness
    // heading, 4 Thickness.
    std::vector<std::string> tail(trace.begin() + 5, trace.end());
    std::vector<std::string> expectedTail = {
        H("STIFFENER YIELD CHECK: (check at points 1-3, plate(p) and stiffener(s)).  Effective width se = 600.0"),
        C("YieldP"), C("YieldS")};
    // A null heading means that no heading, note or modulus rows are listed.
    if (c.modulusHeading != nullptr) {
      expectedTail.push_back(H(c.modulusHeading));
      expectedTail.push_back(N(" (check at points 1-3, plate(p) and stiffener(s)) Effective width se = 600.0 mm"));
      expectedTail.push_back(C("ModulusP"));
      expectedTail.push_back(C("ModulusS"));
    }
    EXPECT_EQ(tail, expectedTail);
  }
}

// Sniped support changes the point text from "points 1-3" to "point 2" in the stiffener yield
// heading and in the modulus note.
TEST_F(ResultViewsTest, ScantlingViewConditions) {
  const TraceCase cases[] = {
      {"sniped: the point texts of point 2",
       [](PanelState& st) { st.panel.supportCondition = Sniped; },
       {H("PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:"), C("PlateYield"), C("PlateLateral"),
        H("PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):"), C("Thickness"),
        H("STIFFENER YIELD CHECK: (check at point 2, plate(p) and stiffener(s)).  Effective width se = 600.0"),
        C("YieldP"), C("YieldS"), H("STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"),
        N(" (check at point 2, plate(p) and stiffener(s)) Effective width se = 600.0 mm"), C("ModulusP"),
        C("ModulusS")}},
      {"absent plate lines, thickness line and stiffener yield line",
       [](PanelState& st) {
         // Results: absent plate and modulus lines drop their rows, but their headings and the
         // note stay. An absent thickness line takes its heading with it. An absent YieldP stays
         // as a blank check row, "C ".
         st.lines.plateYieldLine.Clear();
         st.lines.plateLateralLine.Clear();
         st.lines.plateThicknessLine.Clear();
         st.lines.yieldPLine.Clear();
         st.lines.modulusPLine.Clear();
         st.lines.modulusSLine.Clear();
       },
       {H("PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:"),
        H("STIFFENER YIELD CHECK: (check at points 1-3, plate(p) and stiffener(s)).  Effective width se = 600.0"),
        "C ", C("YieldS"), H("STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"),
        N(" (check at points 1-3, plate(p) and stiffener(s)) Effective width se = 600.0 mm")}},
  };
  for (const TraceCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    PanelState st = s;
    tc.change(st);
    EXPECT_EQ(Trace(ScantlingResultRows(st)), tc.expected);
  }
}

// ------------------------------------------------------------ combined view

TEST_F(ResultViewsTest, CombinedViewListsTheGoverningLinesWithTheWarningBetweenTheParts) {
  // The warning comes between the buckling part and the scantling part. Its text is also carried
  // in fill.warning.
  s.run.calcError = "Negative square root";
  // The combined headings differ from the single views verbatim. The buckling headings gain a
  // trailing space, the stiffener yield heading has one space before "Effective", and the modulus
  // heading takes the point text. Its note names the rule instead.
  const std::vector<std::string> expected = {
      H("PLATE BUCKLING CHECK (DNV-RP-C201): "),
      C("PL1"),
      kSyncZstar,
      H("STIFFENER BUCKLING CHECK (DNV-RP-C201): " + kContinuousPoints),
      C("UF1p"),
      C("Shear"),
      kWarning,
      H("PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:"),
      C("PlateYield"),
      H("PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):"),
      C("Thickness"),
      H("STIFFENER YIELD CHECK: (check at points 1-3, plate(p) and stiffener(s)). Effective width se = 600.0"),
      C("YieldS"),
      H("STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400): (check at points 1-3, plate(p) and "
        "stiffener(s))"),
      N("Effective width se = 600.0 mm calculated according to DNV OS C101, sec 5, G400, Np>5"),
      C("ModulusP"),
  };
  const ResultListFill fill = AllResultRows(s);
  EXPECT_EQ(Trace(fill), expected);
  EXPECT_EQ(fill.warning, "Negative square root");
}

TEST_F(ResultViewsTest, CombinedViewConditions) {
  const TraceCase cases[] = {
      {"WSD without lateral pressure, no warning",
       [](PanelState& st) {
         // Without lateral pressure the modulus block is gone. The yield heading is the plain
         // form, and the thickness heading is the WSD B 200 form.
         st.panel.safetyFormat = Wsd;
         st.panel.p1 = 0;
       },
       {H("PLATE BUCKLING CHECK (DNV-RP-C201): "), C("PL1"), kSyncZstar,
        H("STIFFENER BUCKLING CHECK (DNV-RP-C201): " + kContinuousPoints), C("UF1p"), C("Shear"),
        H("PLATE YIELD CHECK (Points A-D):"), C("PlateYield"), H("PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, B 200):"),
        C("Thickness"),
        H("STIFFENER YIELD CHECK: (check at points 1-3, plate(p) and stiffener(s)). Effective width se = 600.0"),
        C("YieldS")}},
      {"WSD sniped with stiffness control, chosen modulus line absent",
       [](PanelState& st) {
         // The point 1 factors are set to -2 alongside clearing their lines, so UF2s (0.2 over
         // 0.1) governs. ModulusP still wins its pair but is absent, so only the modulus heading
         // and note are listed. The stiffness block closes the view.
         st.panel.safetyFormat = Wsd;
         st.panel.supportCondition = Sniped;
         st.panel.stiffnessControl = 1;
         st.lines.modulusPLine.Clear();
         st.lines.uf1sLine.Clear();
         st.lines.uf1pLine.Clear();
         st.buckling.UF1s = -2;
         st.buckling.UF1p = -2;
       },
       {H("PLATE BUCKLING CHECK (DNV-RP-C201): "), C("PL1"), kSyncZstar,
        H("STIFFENER BUCKLING CHECK (DNV-RP-C201): " + kSnipedPoints), C("UF2s"), C("Shear"),
        H("PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:"), C("PlateYield"),
        H("PLATE THICKNESS CHECK (DNV-OS-C201, sec 6, B 300):"), C("Thickness"),
        H("STIFFENER YIELD CHECK: (check at point 2, plate(p) and stiffener(s)). Effective width se = 600.0"),
        C("YieldS"),
        H("STIFFENER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, B 400): (check at point 2, plate(p) and "
          "stiffener(s))"),
        N("Effective width se = 600.0 mm calculated according to DNV OS C201, sec 6, C400, Np>5"),
        H("STIFFENER STIFFNESS: (Transverse web stiffener) "), C("Stiffness")}},
      {"no plate buckling lines, no interaction line: shear follows the heading",
       [](PanelState& st) {
         // UF1p still governs with 0.9 but its line is cleared. No interaction row is listed, and
         // Shear follows the stiffener heading directly.
         st.lines.pl1BucklingLine.Clear();
         st.lines.pl2BucklingLine.Clear();
         st.lines.uf1pLine.Clear();
         st.run.calcError = "Negative square root";
       },
       {kSyncZstar, H("STIFFENER BUCKLING CHECK (DNV-RP-C201): " + kContinuousPoints), C("Shear"), kWarning,
        H("PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:"), C("PlateYield"),
        H("PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):"), C("Thickness"),
        H("STIFFENER YIELD CHECK: (check at points 1-3, plate(p) and stiffener(s)). Effective width se = 600.0"),
        C("YieldS"),
        H("STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400): (check at points 1-3, plate(p) and "
          "stiffener(s))"),
        N("Effective width se = 600.0 mm calculated according to DNV OS C101, sec 5, G400, Np>5"),
        C("ModulusP")}},
  };
  for (const TraceCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    PanelState st = s;
    tc.change(st);
    EXPECT_EQ(Trace(AllResultRows(st)), tc.expected);
  }
}

// Each case lists every check row. A position holding "" shows that a chosen but empty line is
// listed blank. A missing position shows that the row is dropped.
TEST_F(ResultViewsTest, CombinedViewChoosesTheGoverningLineOfEachPair) {
  struct Case {
    const char* name;
    std::function<void(PanelState&)> change;
    std::vector<std::string> checks;  // every check row of the view
  };
  const Case cases[] = {
      {"fixture", [](PanelState&) {},
       {"PL1=v", "UF1p=v", "Shear=v", "PlateYield=v", "Thickness=v", "YieldS=v", "ModulusP=v"}},
      {"equal spacings: PL1 whatever the factors",
       [](PanelState& st) {
         // With equal spacings PL1 is taken, even though UFp2 0.8 is now larger than UFp1 0.5.
         st.panel.s2 = st.panel.s1;
         st.buckling.UFp2 = 0.8;
       },
       {"PL1=v", "UF1p=v", "Shear=v", "PlateYield=v", "Thickness=v", "YieldS=v", "ModulusP=v"}},
      {"equal plate factors with different spacings: PL2",
       [](PanelState& st) { st.buckling.UFp2 = st.buckling.UFp1; },
       {"PL2=v", "UF1p=v", "Shear=v", "PlateYield=v", "Thickness=v", "YieldS=v", "ModulusP=v"}},
      {"chosen plate buckling line empty: listed blank",
       [](PanelState& st) {
         st.buckling.UFp2 = 0.8;
         st.lines.pl2BucklingLine.Clear();
       },
       {"", "UF1p=v", "Shear=v", "PlateYield=v", "Thickness=v", "YieldS=v", "ModulusP=v"}},
      {"equal plate yield and lateral: lateral",
       [](PanelState& st) { st.scantling.UFplat = st.scantling.UFpyield; },
       {"PL1=v", "UF1p=v", "Shear=v", "PlateLateral=v", "Thickness=v", "YieldS=v", "ModulusP=v"}},
      {"lateral chosen but absent: no row",
       [](PanelState& st) {
         st.scantling.UFplat = 0.8;
         st.lines.plateLateralLine.Clear();
       },
       {"PL1=v", "UF1p=v", "Shear=v", "Thickness=v", "YieldS=v", "ModulusP=v"}},
      {"stiffener yield plate side larger",
       [](PanelState& st) { st.scantling.UFyp = 0.31; },
       {"PL1=v", "UF1p=v", "Shear=v", "PlateYield=v", "Thickness=v", "YieldP=v", "ModulusP=v"}},
      {"equal stiffener yield factors: stiffener side, even when empty",
       [](PanelState& st) {
         // A tie goes to the stiffener side. Its empty line stays as a blank check row.
         st.scantling.UFyp = st.scantling.UFys;
         st.lines.yieldSLine.Clear();
       },
       {"PL1=v", "UF1p=v", "Shear=v", "PlateYield=v", "Thickness=v", "", "ModulusP=v"}},
      {"equal section-modulus factors: stiffener side",
       [](PanelState& st) { st.scantling.UFzs = st.scantling.UFzp; },
       {"PL1=v", "UF1p=v", "Shear=v", "PlateYield=v", "Thickness=v", "YieldS=v", "ModulusS=v"}},
      {"no thickness line: no heading either",
       [](PanelState& st) { st.lines.plateThicknessLine.Clear(); },
       {"PL1=v", "UF1p=v", "Shear=v", "PlateYield=v", "YieldS=v", "ModulusP=v"}},
  };
  // Each case runs on a copy, so the fixture's factors stay as they are for the next one.
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    PanelState st = s;
    tc.change(st);
    EXPECT_EQ(CheckRows(AllResultRows(st)), tc.checks);
  }
}

// A shared largest interaction factor used to leave the stiffener buckling
// heading without any interaction line: the governing check vanished.
TEST_F(ResultViewsTest, TiedInteractionFactorsStillListTheGoverningLine) {
  // Ties go to the first line in the order UF1s, UF1p, UF2s, UF2p. Factors of -2 lose to any
  // factor of zero or more, so under sniped support the point 2 lines compete alone.
  struct Case {
    const char* name;
    double uf1s, uf1p, uf2s, uf2p;
    const char* line;
  } const cases[] = {
      {"UF1s alone largest", 0.9, 0.3, 0.2, 0.1, "UF1s=v"},
      {"UF1p alone largest", 0.3, 0.9, 0.2, 0.1, "UF1p=v"},
      {"UF2s alone largest", 0.3, 0.2, 0.9, 0.1, "UF2s=v"},
      {"UF2p alone largest", 0.3, 0.2, 0.1, 0.9, "UF2p=v"},
      {"UF1s and UF2p tie", 0.9, 0.3, 0.2, 0.9, "UF1s=v"},
      {"UF1p and UF2s tie", 0.3, 0.9, 0.9, 0.1, "UF1p=v"},
      {"UF2s and UF2p tie", 0.3, 0.2, 0.9, 0.9, "UF2s=v"},
      {"all four equal", 0.5, 0.5, 0.5, 0.5, "UF1s=v"},
      {"sniped: point 1 not computed, point 2 tied", -2, -2, 0, 0, "UF2s=v"},
      {"sniped: UF2p largest", -2, -2, 0.4, 0.6, "UF2p=v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.buckling.UF1s = c.uf1s;
    s.buckling.UF1p = c.uf1p;
    s.buckling.UF2s = c.uf2s;
    s.buckling.UF2p = c.uf2p;
    const std::vector<std::string> checks = CheckRows(AllResultRows(s));
    // In the combined view, check row 0 is the plate buckling line, row 1 the interaction line and
    // row 2 Shear.
    ASSERT_GE(checks.size(), 3u);
    EXPECT_EQ(checks[1], c.line);
    EXPECT_EQ(checks[2], "Shear=v");
  }
}

// Green is 0x008000 and Red is 0x800000. The values outside the palette used here, -1 and 16, fall
// back to black like Black itself.
TEST(ResultColourRgb, ClassicPaletteWithBlackOutside) {
  EXPECT_EQ(ResultColourRgb(Green), 0x008000u);
  EXPECT_EQ(ResultColourRgb(Red), 0x800000u);
  EXPECT_EQ(ResultColourRgb(Black), 0x000000u);
  EXPECT_EQ(ResultColourRgb(12), 0xFF0000u);
  EXPECT_EQ(ResultColourRgb(-1), 0x000000u);
  EXPECT_EQ(ResultColourRgb(16), 0x000000u);
}

// ------------------------------------------------------------ in a widget

// A host that records what a fill does besides the rows, with the rows the
// list holds at that moment.
class RecordingHost : public ResultListHost {
 public:
  // The list that the List*Results calls fill.
  QTreeWidget list;
  std::vector<std::string> events;
  // Each z* sync is kept whole, so its three fields can be checked after the fill.
  std::vector<ZstarControls> syncs;

  QTreeWidget* resultList() override { return &list; }
  // Each callback records the list's state at the moment it runs. This shows how many rows were
  // already inserted when the fill made the call.
  void SyncZstarControls(const ZstarControls& controls) override {
    syncs.push_back(controls);
    events.push_back("z* at " + Rows());
  }
  void ShowCalcWarning(const std::string& text) override { events.push_back(text + " at " + Rows()); }
  void RedrawUsageFactorChart() override { events.push_back("chart at " + Rows()); }

 private:
  // The row count and the last row's first column.
  std::string Rows() const {
    const int n = list.topLevelItemCount();
    // For example "2 after PL1=v" for two rows, or "0" for an empty list.
    return std::to_string(n) + (n > 0 ? " after " + list.topLevelItem(n - 1)->text(0).toStdString() : "");
  }
};

// The same fixture state, shown in a real QTreeWidget through a recording host.
class ResultListWidgetTest : public ResultViewsTest {
 protected:
  void SetUp() override {
    ResultViewsTest::SetUp();
    // A width of 1000 leaves room for the columns to keep their fractions of the width.
    host.list.resize(1000, 300);
  }

  QStringList Column(int column) const {
    QStringList texts;
    for (int i = 0; i < host.list.topLevelItemCount(); ++i) texts << host.list.topLevelItem(i)->text(column);
    return texts;
  }
  // Returns the first row whose first column starts with the text, or nullptr when none does.
  QTreeWidgetItem* RowStartingWith(const QString& text) const {
    for (int i = 0; i < host.list.topLevelItemCount(); ++i) {
      if (host.list.topLevelItem(i)->text(0).startsWith(text)) return host.list.topLevelItem(i);
    }
    return nullptr;
  }

  // Members are initialised in declaration order. This one creates the QApplication before
  // messages and host, and so before the QTreeWidget that host holds.
  const bool applicationReady_ = (testing::TestApplication(), true);
  // The scantling test checks that its entries stay empty.
  platform::MessageLog messages;
  RecordingHost host;
};

// Five columns and a stale row are set up first. Each fill must reset the columns to three and
// clear the old rows.
TEST_F(ResultListWidgetTest, EveryFillRebuildsThreeColumnsAtTheListsWidth) {
  host.list.setColumnCount(5);
  new QTreeWidgetItem(&host.list, QStringList{"old row"});
  using Fill = void (*)(const PanelState&, ResultListHost&);
  for (Fill fill : {Fill{ListBucklingResults}, Fill{ListScantlingResults}, Fill{ListAllResults}}) {
    fill(s, host);
    EXPECT_EQ(host.list.columnCount(), 3);
    QTreeWidgetItem* header = host.list.headerItem();
    EXPECT_EQ(header->text(0), "Control");
    EXPECT_EQ(header->text(1), "Interaction Ratio");
    EXPECT_EQ(header->text(2), "Reference ");
    EXPECT_EQ(header->textAlignment(1) & Qt::AlignHorizontal_Mask, static_cast<int>(Qt::AlignHCenter));
    // No ratio or reference is cut: their columns keep at least their
    // fractions of the width and widen to their texts; headings and notes
    // run on over the empty columns; a formula line shows whole in its tool
    // tip.
    const int least[] = {0, 100, 120};
    for (int column = 1; column < 3; ++column) {
      SCOPED_TRACE(column);
      const int width = host.list.columnWidth(column);
      EXPECT_GE(width, least[column]);
      EXPECT_GE(width, host.list.header()->sectionSizeHint(column));
      for (int row = 0; row < host.list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = host.list.topLevelItem(row);
        EXPECT_GE(width, QFontMetrics(item->font(column)).horizontalAdvance(item->text(column)))
            << item->text(column).toStdString();
      }
    }
    // A row with a ratio keeps its columns apart. A row with only column 0 text (a heading or a
    // note) spans the list.
    for (int row = 0; row < host.list.topLevelItemCount(); ++row) {
      const QTreeWidgetItem* item = host.list.topLevelItem(row);
      if (!item->text(1).isEmpty()) {
        EXPECT_FALSE(item->isFirstColumnSpanned());
      }
      if (item->text(1).isEmpty() && item->text(2).isEmpty() && !item->text(0).isEmpty()) {
        EXPECT_TRUE(item->isFirstColumnSpanned()) << item->text(0).toStdString();
      }
      // The tool tip repeats column 0, so a long line stays readable when it is cut.
      EXPECT_EQ(item->toolTip(0), item->text(0));
    }
    EXPECT_FALSE(Column(0).contains("old row"));
  }
  // The last fill was ListAllResults. The list must hold exactly the rows that AllResultRows
  // builds.
  EXPECT_EQ(host.list.topLevelItemCount(), static_cast<int>(AllResultRows(s).rows.size()));
}

TEST_F(ResultListWidgetTest, HeadingsBoldRatiosBoldInTheirColoursNotesRegular) {
  // The byte 0xB3 in the line's text reaches the widget as U+00B3, as the expected text further
  // down shows.
  s.lines.yieldSLine.valueText = "=2.1E+5 mm\xB3";
  s.lines.yieldSLine.reference = " < 1.00 (Eq 9.3)";
  ListAllResults(s, host);
  QTreeWidgetItem* heading = RowStartingWith("STIFFENER YIELD CHECK:");
  QTreeWidgetItem* note = RowStartingWith("Effective width se = ");
  QTreeWidgetItem* green = RowStartingWith("PL1");
  QTreeWidgetItem* red = RowStartingWith("YieldS");
  ASSERT_TRUE(heading && note && green && red);

  EXPECT_TRUE(heading->font(0).bold());
  EXPECT_TRUE(heading->text(1).isEmpty());
  EXPECT_TRUE(heading->text(2).isEmpty());
  EXPECT_FALSE(note->font(0).bold());
  EXPECT_TRUE(note->text(1).isEmpty());

  EXPECT_EQ(red->text(0), QString::fromUtf8("YieldS=2.1E+5 mm\u00B3"));
  EXPECT_EQ(red->text(1), "0.50");
  EXPECT_EQ(red->text(2), " < 1.00 (Eq 9.3)");
  EXPECT_FALSE(red->font(0).bold());
  EXPECT_TRUE(red->font(1).bold());
  EXPECT_FALSE(red->font(2).bold());
  // These are the palette values from ResultColourRgb: 0x800000 is QColor(128, 0, 0) and 0x008000
  // is QColor(0, 128, 0).
  EXPECT_EQ(red->foreground(1).color(), QColor(128, 0, 0));
  EXPECT_EQ(green->foreground(1).color(), QColor(0, 128, 0));
  EXPECT_EQ(red->textAlignment(1) & Qt::AlignHorizontal_Mask, static_cast<int>(Qt::AlignHCenter));

  // Deformation is checked in the buckling view, because the combined view does not list it.
  ListBucklingResults(s, host);
  QTreeWidgetItem* deformation = RowStartingWith("Deformation");
  ASSERT_NE(deformation, nullptr);
  EXPECT_EQ(deformation->foreground(1).color(), QColor(0, 0, 0));
}

// The z* sync runs after two rows (heading and PL1) and the warning after five, ending with Shear.
// No diagram redraw is recorded. The row count afterwards shows that the scantling rows still
// follow the warning.
TEST_F(ResultListWidgetTest, CombinedWarningOpensOverTheBucklingRowsOnly) {
  s.run.calcError = "Negative square root";
  ListAllResults(s, host);
  const std::vector<std::string> expected = {"z* at 2 after PL1=v", "Negative square root at 5 after Shear=v"};
  EXPECT_EQ(host.events, expected);
  EXPECT_EQ(host.list.topLevelItemCount(), static_cast<int>(AllResultRows(s).rows.size()));
}

// The z* sync follows heading, PL1 and PL2. The warning comes after all 12 rows and before the
// diagram redraw.
TEST_F(ResultListWidgetTest, BucklingViewWarnsAfterTheLastRowThenRedrawsTheDiagram) {
  s.run.calcError = "Negative square root";
  // Continuous and optimised, so the sync carries an enabled box, a tick and an enabled diagram.
  s.panel.optimizeZstar = 1;
  ListBucklingResults(s, host);
  const std::vector<std::string> expected = {"z* at 3 after PL2=v", "Negative square root at 12 after Deformation=v",
                                             "chart at 12 after Deformation=v"};
  EXPECT_EQ(host.events, expected);
  ASSERT_EQ(host.syncs.size(), 1u);
  EXPECT_TRUE(host.syncs[0].checkBoxEnabled);
  EXPECT_EQ(host.syncs[0].checkBoxTicked, true);
  EXPECT_TRUE(host.syncs[0].chartEnabled);
}

// 12 rows, matching the scantling trace, and no warning, although calcError is set.
TEST_F(ResultListWidgetTest, ScantlingViewTouchesNothingButTheList) {
  s.run.calcError = "Negative square root";
  ListScantlingResults(s, host);
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(host.list.topLevelItemCount(), 12);
  EXPECT_TRUE(messages.entries().empty());
}

// The New-file case calculated by the engine: the views agree with each other
// and with the result lines.
TEST_F(ResultListWidgetTest, NewFileCaseCalculatedListsCoherentViews) {
  // The state is prepared in this order: defaults, table folders, tables, materials and stiffener,
  // then the calculation.
  PanelState st;
  NewFileDefaults(st);
  st.run.appPath = SUITE_DATA_DIR;
  st.run.lastDir = SUITE_DATA_DIR;
  ReadPanelTables(st);
  ResolveMaterialsAndStiffener(st);
  RecalculatePanel(st);

  // Looks for "nan" or "inf" at the start of a word, in any case, in each of the three columns.
  const auto noBadNumbers = [&](const char* view) {
    for (int i = 0; i < host.list.topLevelItemCount(); ++i) {
      for (int column = 0; column < 3; ++column) {
        const QString text = host.list.topLevelItem(i)->text(column);
        EXPECT_FALSE(text.contains(QRegularExpression("\\b(nan|inf)", QRegularExpression::CaseInsensitiveOption)))
            << view << ": " << text.toStdString();
      }
    }
  };
  // Every listed check row carries a ratio in one of the engine's colours.
  const auto checkRowsHaveRatios = [&](const char* view) {
    // Bold rows are headings, and rows with an empty ratio are notes or blank lines, so both are
    // skipped.
    for (int i = 0; i < host.list.topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = host.list.topLevelItem(i);
      if (row->font(0).bold() || row->text(1).isEmpty()) continue;
      const QColor colour = row->foreground(1).color();
      EXPECT_TRUE(colour == QColor(0, 128, 0) || colour == QColor(128, 0, 0) || colour == QColor(0, 0, 0))
          << view << ": " << row->text(0).toStdString();
    }
  };

  ListBucklingResults(st, host);
  noBadNumbers("buckling");
  checkRowsHaveRatios("buckling");
  // The uf2s line is present in the New-file case, and its CP1252 text plus its value text appears
  // in column 0.
  EXPECT_TRUE(Column(0).contains(platform::FromCp1252(st.lines.uf2sLine.text + st.lines.uf2sLine.valueText)));
  // The largest interaction ratio of the buckling view is the one the combined view lists.
  double largest = -1e9;
  for (const ResultLine* l : {&st.lines.uf1sLine, &st.lines.uf1pLine, &st.lines.uf2sLine, &st.lines.uf2pLine}) {
    if (l->present()) largest = std::max(largest, std::stod(l->ratioText));
  }
  // At least one interaction line must be present, or no comparison can be made.
  ASSERT_GT(largest, -1e9);

  ListScantlingResults(st, host);
  noBadNumbers("scantling");
  checkRowsHaveRatios("scantling");
  // The scantling view opens with a bold heading.
  EXPECT_TRUE(host.list.topLevelItem(0)->font(0).bold());

  ListAllResults(st, host);
  noBadNumbers("combined");
  checkRowsHaveRatios("combined");
  const QStringList controls = Column(0);
  const auto stiffenerHeading = std::find_if(controls.begin(), controls.end(), [](const QString& t) {
    return t.startsWith("STIFFENER BUCKLING CHECK (DNV-RP-C201): ");
  });
  ASSERT_NE(stiffenerHeading, controls.end());
  // The row after the stiffener buckling heading holds the combined view's governing interaction
  // line, as in the tie test.
  const int interactionRow = static_cast<int>(stiffenerHeading - controls.begin()) + 1;
  ASSERT_LT(interactionRow, host.list.topLevelItemCount());
  // That row's ratio must equal the largest interaction ratio listed in the buckling view.
  EXPECT_DOUBLE_EQ(std::stod(host.list.topLevelItem(interactionRow)->text(1).toStdString()), largest);
}

}  // namespace
}  // namespace kiravel
