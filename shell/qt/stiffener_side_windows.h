#pragma once
// What the panel and the girder program give their side windows alike: the
// about window and the Help menu from the program's texts, the explanation
// windows of the basic usage factor, the stresses and the moment factors,
// the buttons that open the explanations, "More Results" and the diagram,
// and the diagram's refill after a calculation.

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "shell/qt/about_window.h"
#include "shell/qt/detailed_results_window.h"
#include "shell/qt/explanation_window.h"
#include "shell/qt/help_menu.h"
#include "shell/qt/help_window.h"
#include "shell/qt/usage_factor_chart.h"

class QPushButton;
class QWidget;

namespace shell {

// The texts a program's about window and Help menu show. The help is the
// folder HelpFolder(programFolder, productWord) with the caption
// productWord + " Help"; the manuals are productWord + " Theory Manual.pdf"
// and productWord + " Database File.pdf".
struct ProgramTexts {
  QString productWord;  // "Kiravel"
  QString subject;      // the about window's ab2
  QString version;      // the about window's ab3
};

AboutSettings ProgramAbout(const ProgramTexts& texts, const QString& programFolder, uint32_t brandColour);
// The help of a program folder, whatever the current directory.
HelpSettings ProgramHelp(const QString& productWord, const QString& programFolder);

// The Help menu of such a program; the folder and the brand colour are read
// at each command.
void ConnectProgramHelpMenu(QWidget* window, const HelpMenu& menu, const ProgramTexts& texts,
                            std::function<QString()> programFolder, std::function<uint32_t()> brandColour);

// "Basic Usage factor" (InfoUF): the usage-factor drawing, closed also by a
// click on its background; the program gives the sizes (and a heading).
ExplanationSettings BasicUsageFactorExplanation(QSize clientTwips, QRect contentTwips);
// "Stresses" (InfoSTRESS): the loads are global stresses, not from lateral
// bending of the member ("stiffener", "girder").
ExplanationSettings StressesExplanation(const QString& member, QSize clientTwips, QRect contentTwips);
// "Moment factors DNV-0S-C101, Sec 5, G 604" (Infomoment).
ExplanationSettings MomentFactorsExplanation();

// The buttons of a main window that open its side windows.
struct SideWindowButtons {
  std::vector<std::pair<QPushButton*, std::function<ExplanationSettings()>>> explanations;
  QPushButton* moreResults = nullptr;
  std::function<DetailedResultsSettings()> detailedResults;
  QPushButton* chart = nullptr;
  std::function<UsageFactorChartSettings()> usageFactorChart;
};
void ConnectSideWindowButtons(QWidget* window, const SideWindowButtons& buttons);

// The owner's visible diagram: refilled and redrawn (after a buckling-view
// calculation), only redrawn, or closed; nothing when none is visible.
void RefillUsageFactorChart(QWidget* owner);
void RedrawUsageFactorChart(QWidget* owner);
void CloseUsageFactorChart(QWidget* owner);

}  // namespace shell
