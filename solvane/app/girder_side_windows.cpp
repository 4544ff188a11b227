#include "solvane/app/girder_side_windows.h"

#include <QAction>
#include <QChartView>
#include <QPushButton>
#include <string_view>

#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "shell/qt/explanation_drawings.h"
#include "shell/qt/help_menu.h"
#include "shell/qt/shell_open.h"
#include "solvane/app/girder_main_window.h"

namespace solvane {
namespace {

constexpr auto kProductWord = "Solvane";

QString ProgramFolder(const GirderState& s) { return platform::FromCp1252(s.run.appPath); }

using shell::GridSection;
using shell::GridValue;


}  // namespace

std::vector<shell::GridRow> GirderDetailedRows(const GirderState& s) {
  const BucklingResults& b = s.buckling;
  const EffectiveWidth& w = s.width;
  const EffectiveSection& e = s.section;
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
  return {{0, 90}, 30, [&s] { return GirderDetailedRows(s); }, &s.run.lastCalculation};
}

shell::UsageFactorCurves GirderUsageFactorCurves(const GirderState& s) {
  const ZStarScan& z = s.zscan;
  // The scan covers z = i + 1 mm for i from -ztInt to zpInt - 1; the store
  // holds step i at i - iFirst.
  const int first = -static_cast<int>(s.buckling.ztInt);
  const int last = static_cast<int>(s.buckling.zpInt) - 1;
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
  shell::AboutSettings about;
  about.productWord = kProductWord;
  about.subject = "Girder check based on DNV-RP-C201";
  about.version = "Version 2.2.1";
  about.titleColour = shell::BrandColour(s.run.brandColour);
  about.helpContents = shell::HelpFolder(ProgramFolder(s), kProductWord) + "/index.html";
  return about;
}

shell::HelpSettings GirderHelp(const GirderState& s) {
  return {shell::HelpFolder(ProgramFolder(s), kProductWord), "Solvane Help"};
}

shell::ExplanationSettings GirderInfoUF() {
  shell::ExplanationSettings e;
  e.name = "InfoUF";
  e.caption = "Basic Usage factor";
  e.clientTwips = {7365, 2535};
  e.heading = "DNV-OS-C201, Sec 2, E201";
  e.headingTwips = {90, 135, 3480, 420};
  e.contentTwips = {45, 675, 7245, 1725};
  e.picture = shell::DrawBasicUsageFactor;
  e.backgroundCloses = true;
  return e;
}

shell::ExplanationSettings GirderInfoSTRESS() {
  shell::ExplanationSettings e;
  e.name = "InfoSTRESS";
  e.caption = "Stresses";
  e.clientTwips = {4380, 1350};
  e.contentTwips = {135, 180, 4065, 1050};
  e.text =
      "The Sigx-, Sigy- and Tau-stresses are global stresses and not a result from lateral bending of the girder ";
  return e;
}

shell::ExplanationSettings GirderInfomoment() {
  shell::ExplanationSettings e;
  e.name = "Infomoment";
  e.caption = "Moment factors DNV-0S-C101, Sec 5, G 604";
  e.clientTwips = {5265, 6645};
  e.contentTwips = {45, 90, 5160, 6495};
  e.picture = shell::DrawMomentFactors;
  e.backgroundCloses = true;
  return e;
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
  e.labels = {{"Label29", {3510, 225, 525, 240}, "Lgt0 =", false},
              {"olgto", {4050, 225, 705, 240},
               QString::fromStdString(platform::FormatNumber(s.buckling.Lgt0, "#0")), true},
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

QString GirderManualPath(const GirderState& s, const QString& fileName) {
  return shell::ManualPath(ProgramFolder(s), fileName);
}

void ConnectGirderSideWindows(GirderMainWindow& w) {
  const GirderState& s = w.state();
  const auto explain = [&w](QPushButton* button, shell::ExplanationSettings (*settings)()) {
    QObject::connect(button, &QPushButton::clicked, &w, [&w, settings] { shell::ShowExplanation(&w, settings()); });
  };
  explain(w.cmd_uf, GirderInfoUF);
  explain(w.glasses2, GirderInfoSTRESS);
  explain(w.glasses3, InfoMETHOD);
  explain(w.glasses5, GirderInfomoment);
  explain(w.glasses6, GirderInfomoment);
  QObject::connect(w.glasses4, &QPushButton::clicked, &w, [&w, &s] { shell::ShowExplanation(&w, Infolgt(s)); });
  QObject::connect(w.CmdResult, &QPushButton::clicked, &w,
                   [&w, &s] { shell::ShowDetailedResults(&w, GirderDetailedResults(s)); });
  QObject::connect(w.chart1, &QPushButton::clicked, &w,
                   [&w, &s] { shell::ShowUsageFactorChart(&w, GirderUsageFactorChart(s)); });
  shell::HelpMenuSettings help;
  help.commit = [&w] { return w.CommitFocusedField(); };
  help.about = [&s] { return GirderAbout(s); };
  help.help = [&s] { return GirderHelp(s); };
  help.programFolder = [&s] { return ProgramFolder(s); };
  help.theoryManual = "Solvane Theory Manual.pdf";
  help.databaseManual = "Solvane Database File.pdf";
  shell::ConnectHelpMenu(&w, {w.mnuabout, w.mnuhelpcont, w.mnuhelpsearch, w.mnuTheory, w.mnuDatabaseDoc}, help);
}

void RefillGirderChart(GirderMainWindow& window) {
  if (auto* chart = shell::VisibleUsageFactorChart(&window)) {
    chart->FillUsageFactorChart();
    chart->MSChart1->viewport()->update();
  }
}

void CloseGirderChart(GirderMainWindow& window) {
  if (auto* chart = shell::VisibleUsageFactorChart(&window)) chart->close();
}

}  // namespace solvane
