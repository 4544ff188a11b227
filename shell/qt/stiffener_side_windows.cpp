/*
 * Builds the settings that the panel and girder programs share for their side windows, and wires
 * buttons to them. The about and help settings come from ProgramTexts plus a folder and a colour,
 * which the menu's lambdas read anew at each command. The explanation settings are plain values.
 * The button connections capture settings, or factories of settings, by value, so each click
 * builds fresh settings. The diagram helpers act only on a diagram that VisibleUsageFactorChart
 * finds visible and do nothing otherwise.
 */
#include "shell/qt/stiffener_side_windows.h"

#include <QChartView>
#include <QPushButton>

#include "shell/qt/explanation_drawings.h"

namespace shell {

AboutSettings ProgramAbout(const ProgramTexts& texts, const QString& programFolder, uint32_t brandColour) {
  AboutSettings about;
  about.productWord = texts.productWord;
  about.subject = texts.subject;
  about.version = texts.version;
  about.titleColour = BrandColour(brandColour);
  // The contents page is index.html inside the same folder that ProgramHelp opens, so a help
  // folder F gives F/index.html.
  about.helpContents = HelpFolder(programFolder, texts.productWord) + "/index.html";
  return about;
}

HelpSettings ProgramHelp(const QString& productWord, const QString& programFolder) {
  return {HelpFolder(programFolder, productWord), productWord + " Help"};
}

void ConnectProgramHelpMenu(QWidget* window, const HelpMenu& menu, const ProgramTexts& texts,
                            std::function<QString()> programFolder, std::function<uint32_t()> brandColour) {
  HelpMenuSettings help;
  // Copies of texts and of both callables are captured, so the folder and the colour are read when
  // the command runs, not when the menu is connected.
  help.about = [texts, programFolder, brandColour] { return ProgramAbout(texts, programFolder(), brandColour()); };
  help.help = [texts, programFolder] { return ProgramHelp(texts.productWord, programFolder()); };
  help.programFolder = programFolder;
  help.theoryManual = texts.productWord + " Theory Manual.pdf";
  help.databaseManual = texts.productWord + " Database File.pdf";
  ConnectHelpMenu(window, menu, help);
}

ExplanationSettings BasicUsageFactorExplanation(QSize clientTwips, QRect contentTwips) {
  ExplanationSettings e;
  e.name = "InfoUF";
  e.caption = "Basic Usage factor";
  e.clientTwips = clientTwips;
  e.contentTwips = contentTwips;
  e.picture = DrawBasicUsageFactor;
  e.backgroundCloses = true;
  return e;
}

ExplanationSettings StressesExplanation(const QString& member, QSize clientTwips, QRect contentTwips) {
  ExplanationSettings e;
  e.name = "InfoSTRESS";
  e.caption = "Stresses";
  e.clientTwips = clientTwips;
  e.contentTwips = contentTwips;
  // The member word ends the sentence, followed by a blank: "girder" gives "...lateral bending of
  // the girder ".
  e.text = "The Sigx-, Sigy- and Tau-stresses are global stresses and not a result from lateral bending of the " +
           member + " ";
  return e;
}

ExplanationSettings MomentFactorsExplanation() {
  ExplanationSettings e;
  e.name = "Infomoment";
  e.caption = "Moment factors DNV-0S-C101, Sec 5, G 604";
  e.clientTwips = {5265, 6645};
  e.contentTwips = {45, 90, 5160, 6495};
  e.picture = DrawMomentFactors;
  e.backgroundCloses = true;
  return e;
}

void ConnectSideWindowButtons(QWidget* window, const SideWindowButtons& buttons) {
  for (const auto& [button, settings] : buttons.explanations) {
    QObject::connect(button, &QPushButton::clicked, window,
                     [window, settings] { ShowExplanation(window, settings); });
  }
  // Copying the factories out of buttons lets the lambdas outlive the SideWindowButtons argument,
  // and each click calls them for current settings.
  const auto detailed = buttons.detailedResults;
  QObject::connect(buttons.moreResults, &QPushButton::clicked, window,
                   [window, detailed] { ShowDetailedResults(window, detailed()); });
  const auto chart = buttons.usageFactorChart;
  QObject::connect(buttons.chart, &QPushButton::clicked, window,
                   [window, chart] { ShowUsageFactorChart(window, chart()); });
}

void RefillUsageFactorChart(QWidget* owner) {
  if (auto* chart = VisibleUsageFactorChart(owner)) {
    chart->FillUsageFactorChart();
    // Updating the viewport repaints the view after the series have been replaced.
    chart->MSChart1->viewport()->update();
  }
}

void RedrawUsageFactorChart(QWidget* owner) {
  if (auto* chart = VisibleUsageFactorChart(owner)) chart->MSChart1->viewport()->update();
}

void CloseUsageFactorChart(QWidget* owner) {
  if (auto* chart = VisibleUsageFactorChart(owner)) chart->close();
}

}  // namespace shell
