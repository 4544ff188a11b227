/*
 * Supplies the shell's shared side windows with the panel program's content and connects them to
 * the main window. PanelDetailedRows builds the "More Results" grid from the state's buckling
 * results, effective width, effective section, stiffener and case. PanelUsageFactorCurves hands
 * the z* scan's four curves to the chart. The Info functions describe the explanation windows.
 * ConnectSideWindows passes lambdas that capture the window's state by reference, so rows and
 * curves are rebuilt from the live state whenever a window asks, and that state must outlive the
 * connections.
 */
#include "kiravel/app/side_windows.h"

#include <string_view>

#include "kiravel/app/main_window.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "shell/qt/explanation_drawings.h"
#include "shell/qt/stiffener_side_windows.h"

namespace kiravel {
namespace {

const shell::ProgramTexts kTexts{"Kiravel", "Plate/Stiff check based on DNV-RP-C201/OS-C101/OS-C201", "Version 2.2"};

// Converts the run's application path from its file-system form into a QString for the Help menu.
QString ProgramFolder(const PanelState& s) { return platform::FromFileSystemPath(s.run.appPath); }

using shell::GridSection;
using shell::GridValue;

}  // namespace

// Each GridSection is a chapter heading, and each GridValue pairs a label with a value, its number
// format, its unit and the equation it comes from. Values are read when the function runs, so the
// grid shows what the latest calculation left.
std::vector<shell::GridRow> PanelDetailedRows(const PanelState& s) {
  const BucklingResults& b = s.buckling;
  const EffectiveWidth& w = s.width;
  const EffectiveSection& e = s.section;
  constexpr std::string_view kFixed = "#0.000";
  constexpr std::string_view kExp = "0.000E+0";
  // The labels " lamdae" and " n" repeat for each plate, and " Wes" and " Wep" repeat for each
  // point; only the last column tells the rows apart.
  return {
      GridSection(" Ch 7.2 Forces"),
      GridValue(" Nsd", b.NSd, kFixed, " kN", " Eq 7.1"),
      GridValue(" Tautf", b.Tautf, kFixed, "", " Eq 7.2"),
      GridValue(" Taucrg", b.Taucrg, kFixed, " MPa", " Eq 7.4"),
      GridValue(" kg", b.kg, kFixed, "", " Eq 7.5"),
      GridValue(" Taucrl", b.Taucrl, kFixed, " MPa", " Eq 7.6"),
      GridValue(" kl", b.kl, kFixed, "", " Eq 7.7"),
      GridValue(" p0", b.p0, kFixed, "", " Eq 7.9/7.10"),
      GridValue(" c01", b.c01, kFixed, "", " Eq 7.11"),
      GridValue(" c02", b.c02, kFixed, "", " Eq 7.11"),
      GridValue(" kc1", b.kc1, kFixed, "", " Eq 7.12"),
      GridValue(" kc2", b.kc2, kFixed, "", " Eq 7.12"),
      GridValue(" Is", s.stiffener.Is, kExp, " mm4", " Eq 7.12"),
      GridSection(" Ch 7.3 Effective width"),
      GridValue(" Cx1", w.Cx1, kFixed, "", "Plate 1"),
      GridValue(" Cy1", w.Cy1, kFixed, "", "Plate 1"),
      GridValue(" Cx2", w.Cx2, kFixed, "", "Plate 2"),
      GridValue(" Cy2", w.Cy2, kFixed, "", "Plate 2"),
      GridValue(" se", w.se, kFixed, "mm"),
      GridSection(" Ch 7.5 Characteristic Buckling strength"),
      GridValue(" fe", b.fe, kFixed, " MPa", " Eq 7.24"),
      GridValue(" lamdast", b.lamdast, kFixed, "", " Eq 7.23"),
      GridValue(" fks", b.fks, kFixed, " MPa"),
      GridValue(" lamdapl", b.lamdapl, kFixed, "", " Eq 7.23"),
      GridValue(" fkp", b.fkp, kFixed, " MPa"),
      GridSection(" Ch 7.5.2 Torsional"),
      GridValue(" lamdae", b.lamdae1, kFixed, "", "Eq 7.40 plate 1"),
      GridValue(" fep1", b.fep1, kFixed, " MPa", "Eq 7.39 plate 1"),
      GridValue(" n", b.eta1, kFixed, "", "Eq 7.38 plate 1"),
      GridValue(" lamdae", b.lamdae2, kFixed, "", "Eq 7.40 plate 2"),
      GridValue(" fep2", b.fep2, kFixed, " MPa", "Eq 7.39 plate 2"),
      GridValue(" n", b.eta2, kFixed, "", "Eq 7.38 plate 2"),
      GridValue(" n", b.eta12, kFixed, "", "Eq 7.38 plate 1+2"),
      GridValue(" C", b.Ctors, kFixed, "", "Eq 7.36"),
      GridValue(" Beta", b.Beta, kFixed, "", "Eq 7.35"),
      GridValue(" lT", s.panel.lt, kFixed, " mm"),
      GridValue(" fET", b.fET, kFixed, " MPa", "Eq 7.31/7.32/7.34"),
      GridValue(" fT ", b.fT, kFixed, " MPa", "Eq 7.27/7.28"),
      GridSection(" Ch 7.7.3 Resistance"),
      GridValue(" Wes", e.Wes1, kExp, " mm3", "Eq 7.68 point 1"),
      GridValue(" Wep", e.Wep1, kExp, " mm3", "Eq 7.71 point 1"),
      GridValue(" Wes", e.Wes2, kExp, " mm3", "Eq 7.69 point 2"),
      GridValue(" Wep", e.Wep2, kExp, " mm3", "Eq 7.71 point 2"),
      GridValue(" Ne", b.Ne, "0.000", " kN", "Eq 7.72"),
      GridValue(" ie", e.ieff, kExp, " mm", "Eq 7.73"),
      GridValue(" lk", b.Lk, "0.000", " mm", "Eq 7.74"),
      GridValue(" pf", b.pf, "0.000", " MPa", "Eq 7.75"),
  };
}

shell::DetailedResultsSettings PanelDetailedResults(const PanelState& s) {
  // The rows come from the lambda rather than a stored list, so the window rebuilds them from the
  // state each time it fills. The lambda and the lastCalculation pointer both refer into s, which
  // must stay alive as long as the settings do.
  return {{0, 90}, 50, [&s] { return PanelDetailedRows(s); }, &s.run.lastCalculation};
}

shell::UsageFactorCurves PanelUsageFactorCurves(const PanelState& s) {
  const ZStarScan& z = s.zscan;
  // The four curve pointers follow the order of seriesNames in PanelUsageFactorChart (UF1s, UF1p,
  // UF2s, UF2p). Reordering one list without the other would put the wrong name on a curve.
  return {z.firstStep, z.lastStep, ZStarScan::kOffset, {&z.uf1sCurve, &z.uf1pCurve, &z.uf2sCurve, &z.uf2pCurve}};
}

shell::UsageFactorChartSettings PanelUsageFactorChart(const PanelState& s) {
  shell::UsageFactorChartSettings settings;
  settings.seriesNames = {"UF1s", "UF1p", "UF2s", "UF2p"};
  settings.curves = [&s] { return PanelUsageFactorCurves(s); };
  settings.lastCalculation = &s.run.lastCalculation;
  return settings;
}

shell::ExplanationSettings InfoUF() { return shell::BasicUsageFactorExplanation({6090, 3105}, {45, 90, 6015, 3075}); }

// Both Command1 and Command2 open this window, so the two buttons show the same drawing.
shell::ExplanationSettings infoCONT() {
  shell::ExplanationSettings e;
  e.name = "infoCONT";
  e.caption = "Continuous/Sniped stiffener";
  e.clientTwips = {4725, 4710};
  e.contentTwips = {90, 90, 4500, 4695};
  e.picture = shell::DrawContinuousAndSniped;
  return e;
}

shell::ExplanationSettings InfoSTRESS() {
  return shell::StressesExplanation("stiffener", {4380, 1290}, {135, 180, 4065, 1005});
}

shell::ExplanationSettings InfoKiravel() {
  shell::ExplanationSettings e;
  e.name = "InfoKiravel";
  e.caption = "Girder definition";
  e.clientTwips = {5280, 5115};
  e.contentTwips = {45, 45, 5100, 4920};
  e.picture = shell::DrawGirderDefinition;
  e.centreOnScreen = true;
  return e;
}

void ConnectSideWindows(kiravel& w) {
  const PanelState& s = w.state();
  shell::SideWindowButtons buttons;
  // Each button is paired with the function that builds its explanation window. glasses5 takes the
  // shell's moment-factor explanation unchanged, with no sizes given here.
  buttons.explanations = {{w.cmd_uf, InfoUF},         {w.Command1, infoCONT},  {w.Command2, infoCONT},
                          {w.glasses2, InfoSTRESS},   {w.glasses5, shell::MomentFactorsExplanation}, {w.picfig, InfoKiravel}};
  buttons.moreResults = w.Command5;
  buttons.detailedResults = [&s] { return PanelDetailedResults(s); };
  buttons.chart = w.chart1;
  buttons.usageFactorChart = [&s] { return PanelUsageFactorChart(s); };
  shell::ConnectSideWindowButtons(&w, buttons);
  // The Help menu items are passed in a fixed order together with the program texts. The folder
  // and the brand colour are lambdas, so each is read from the state when the menu needs it, not
  // when it is connected.
  shell::ConnectProgramHelpMenu(
      &w, {w.mnuabout, w.mnuhelpcont, w.mnuhelpsearch, w.mnuTheory, w.mnuDatabaseDoc}, kTexts,
      [&s] { return ProgramFolder(s); }, [&s] { return s.run.brandColour; });
}

}  // namespace kiravel
