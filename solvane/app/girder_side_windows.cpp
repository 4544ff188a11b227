/*
 * Supplies the girder program's side windows to the shared shell as settings: the detailed-results
 * grid, the usage-factor chart, the about box and the explanation windows. It then wires them to
 * the main window's buttons and help menu. Most settings capture the GirderState by reference and
 * read it inside lambdas, so each call sees the state as it is at that moment rather than at
 * connection time. The state must therefore outlive the connected windows.
 */
#include "solvane/app/girder_side_windows.h"

#include <string_view>

#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "shell/qt/stiffener_side_windows.h"
#include "solvane/app/girder_main_window.h"

namespace solvane {
namespace {

const shell::ProgramTexts kTexts{"Solvane", "Girder check based on DNV-RP-C201", "Version 2.2.1"};

// Converts the application path from its file-system form to a QString for the about box and the
// help menu.
QString ProgramFolder(const GirderState& s) { return platform::FromFileSystemPath(s.run.appPath); }

using shell::GridSection;
using shell::GridValue;

}  // namespace

// Each GridValue takes a label, a value, a number format, and optionally a unit text and an
// equation reference. The C row shows an empty unit placed before its reference.
std::vector<shell::GridRow> GirderDetailedRows(const GirderState& s) {
  const BucklingResults& b = s.buckling;
  const EffectiveWidth& w = s.width;
  const EffectiveSection& e = s.section;
  // kExp is used only for the WeG, Wep and iGe rows.
  constexpr std::string_view kFixed = "#0.000";
  constexpr std::string_view kExp = "0.000E+0";
  return {
      GridSection(" Ch 8.2 Girder forces"),
      GridValue(" Q", b.Q, kFixed),
      GridValue(" C", b.C, kFixed, "", "Eq 8.4/8.5"),
      GridValue(" Taucrl", b.Taucrl, kFixed, " MPa"),
      GridValue(" Taucrg", b.Taucrg, kFixed, " MPa"),
      GridValue(" p0", b.p0, "#0.0000", "", " Eq 8.3"),
      GridSection(" Ch 8.3 Resistance parameters"),
      GridValue(" fe", b.fe, kFixed, " MPa"),
      GridValue(" lamdast", b.lamdast, kFixed),
      GridValue(" fks", b.fks, kFixed, " MPa"),
      GridValue(" lamdapl", b.lamdapl, kFixed),
      GridValue(" fkp", b.fkp, kFixed, " MPa"),
      GridValue(" WeG", e.Weg1, kExp, " mm3", " point 1"),
      GridValue(" Wep", e.Wep1, kExp, " mm3", " point 1"),
      GridValue(" WeG", e.Weg2, kExp, " mm3", " point 2"),
      GridValue(" Wep", e.Wep2, kExp, " mm3", " point 2"),
      GridValue(" Ne", b.Ne, "0.000", " kN", "Eq 8.16"),
      GridValue(" iGe", b.iGe, kExp, " mm", "Eq 8.17"),
      GridSection(" Ch 8.4 Effective width"),
      GridValue(" CxG", w.CxG, kFixed),
      GridValue(" CyG1", w.CyG1, kFixed),
      GridValue(" CyG2", w.CyG2, kFixed),
      GridValue(" CtG", w.CtG, kFixed),
      GridValue(" Le", w.Le, kFixed, " mm", "Eq 8.18"),
      GridSection(" Ch 8.5 Torsional"),
      GridValue(" fETG", b.fETG, kFixed, " MPa", "Eq 8.30"),
      GridValue(" fTG", b.fTG, kFixed, " MPa", "Eq 8.27"),
  };
}

shell::DetailedResultsSettings GirderDetailedResults(const GirderState& s) {
  // The rows come from a lambda over the referenced state, so they are built whenever the shell
  // calls it, not here.
  return {{0, 90}, 30, [&s] { return GirderDetailedRows(s); }, &s.run.lastCalculation};
}

shell::UsageFactorCurves GirderUsageFactorCurves(const GirderState& s) {
  const ZStarScan& z = s.zscan;
  // The scan covers z = i + 1 mm for i from -ztInt to zpInt - 1; the store
  // holds step i at i - iFirst.
  const int first = -static_cast<int>(s.buckling.ztInt);
  const int last = static_cast<int>(s.buckling.zpInt) - 1;
  // If the store does not cover the whole range, last becomes first - 1, an empty range. For
  // example, iFirst -2 with first -3 fails this test. The offset -iFirst maps step i to its store
  // index.
  const bool inStore = first >= z.iFirst && last <= z.iLast();
  return {first, inStore ? last : first - 1, -z.iFirst,
          {&z.uf1gCurve, &z.uf1pCurve, &z.uf2gCurve, &z.uf2pCurve}};
}

shell::UsageFactorChartSettings GirderUsageFactorChart(const GirderState& s) {
  shell::UsageFactorChartSettings settings;
  settings.seriesNames = {"UF1g", "UF1p", "UF2g", "UF2p"};
  settings.axisStep = 50;
  settings.clientTwips = {6735, 6645};
  settings.chartTwips = {0, 0, 6720, 6630};
  // The girder program's second closing gesture.
  settings.closeOnDoubleClick = true;
  settings.curves = [&s] { return GirderUsageFactorCurves(s); };
  settings.lastCalculation = &s.run.lastCalculation;
  return settings;
}

shell::AboutSettings GirderAbout(const GirderState& s) {
  return shell::ProgramAbout(kTexts, ProgramFolder(s), s.run.brandColour);
}

shell::ExplanationSettings GirderInfoUF() {
  // Starts from the shared usage-factor explanation and adds this program's heading and its
  // placement.
  shell::ExplanationSettings e = shell::BasicUsageFactorExplanation({7365, 2535}, {45, 675, 7245, 1725});
  e.heading = "DNV-OS-C201, Sec 2, E201";
  e.headingTwips = {90, 135, 3480, 420};
  return e;
}

shell::ExplanationSettings GirderInfoSTRESS() {
  return shell::StressesExplanation("girder", {4380, 1350}, {135, 180, 4065, 1050});
}

shell::ExplanationSettings Infolgt(const GirderState& s) {
  shell::ExplanationSettings e;
  e.name = "Infolgt";
  e.caption = "Lgt0";
  // The outer size 5505 x 1455 less the fixed single border and caption.
  e.clientTwips = {5415, 1050};
  e.contentTwips = {135, 180, 3210, 1140};
  e.textName = "lgt_text";
  e.textPoints = 9;
  e.text =
      "Recommended maximum distance between tripping brackets to avoid lateral torsional buckling (Ref Eq 8.31 in "
      "DNV-RP-C201)";
  // The distance of the latest calculation, which the window follows: none
  // after a failed one (its failure stands in place of the text), " - " for a
  // girder without an outstanding flange, as the result list shows them.
  const shell::CalculationOutcome& outcome = s.run.lastCalculation;
  QString value;
  // On failure the text is replaced and value stays empty, so the olgto label shows nothing.
  if (outcome.failed()) {
    e.text = platform::FromCp1252(outcome.FailureLine());
    e.textIsFailure = true;
  } else if (s.lines.trippingLine.valueText == shell::kNoRatio) {
    value = QString::fromStdString(std::string(shell::kNoRatio));
  } else {
    // Shows Lgt0 as a whole number of mm.
    value = QString::fromStdString(platform::FormatNumber(s.buckling.Lgt0, "#0"));
  }
  // Only olgto carries the computed value, and it is the only label whose last field is true.
  e.labels = {{"Label29", {3510, 225, 525, 240}, "Lgt0 =", false},
              {"olgto", {4050, 225, 705, 240}, value, true},
              {"Label43", {4815, 225, 540, 255}, "mm", false}};
  return e;
}

shell::ExplanationSettings InfoMETHOD() {
  shell::ExplanationSettings e;
  e.name = "InfoMETHOD";
  e.caption = "Method 1 explanation";
  // The outer size 4380 x 1665 less the fixed single border and caption.
  e.clientTwips = {4290, 1260};
  e.contentTwips = {135, 135, 4065, 1410};
  e.textName = "method_text";
  e.text =
      "Method 1: If the Sigy-stress is 0 or positive, it's assumed that the Sigy-stress in the girder is in tension "
      "due to the combined girder axial force and bending moment over the total span of the girder, Cyg = 1.0 (ref "
      "eq 8.21)";
  return e;
}

void ConnectGirderSideWindows(GirderMainWindow& w) {
  const GirderState& s = w.state();
  shell::SideWindowButtons buttons;
  // Both moment-factor buttons open the same explanation. Only the tripping explanation needs the
  // state, so it alone is wrapped in a capturing lambda.
  buttons.explanations = {{w.cmd_uf, GirderInfoUF},         {w.glasses2, GirderInfoSTRESS},
                          {w.glasses3, InfoMETHOD},         {w.glasses5, shell::MomentFactorsExplanation},
                          {w.glasses6, shell::MomentFactorsExplanation},   {w.glasses4, [&s] { return Infolgt(s); }}};
  buttons.moreResults = w.CmdResult;
  buttons.detailedResults = [&s] { return GirderDetailedResults(s); };
  buttons.chart = w.chart1;
  buttons.usageFactorChart = [&s] { return GirderUsageFactorChart(s); };
  shell::ConnectSideWindowButtons(&w, buttons);
  // The help menu gets the program folder and brand colour through lambdas, so it reads them from
  // the state at the time of each call.
  shell::ConnectProgramHelpMenu(
      &w, {w.mnuabout, w.mnuhelpcont, w.mnuhelpsearch, w.mnuTheory, w.mnuDatabaseDoc}, kTexts,
      [&s] { return ProgramFolder(s); }, [&s] { return s.run.brandColour; });
}

}  // namespace solvane
