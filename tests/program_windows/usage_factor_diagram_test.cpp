// The usage-factor diagram left open over a database run drew two sets of
// z* labels (and two axis titles) over each other: each refill took its axes
// off the chart and made new ones, and an axis taken off stays drawn until
// the program goes back to its event loop, which a run of rows does not. The
// diagram keeps its two axes and sets them again. The panel's and the
// girder's diagram.

#include <gtest/gtest.h>

#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPushButton>
#include <functional>
#include <ostream>
#include <string>

#include "program_windows.h"
#include "shell/qt/batch_file_dialog.h"
#include "shell/qt/database_window.h"
#include "shell/qt/usage_factor_chart.h"

namespace program_windows {
namespace {

struct DiagramProgram {
  const CheckProgram* program;
  const char* batchFile;  // the shipped start-up batch file, run in the database window
  std::function<QAction*(QMainWindow&)> database;
};

void PrintTo(const DiagramProgram& p, std::ostream* out) { *out << p.program->name; }

const DiagramProgram kDiagramPrograms[] = {
    {&kPanel, "dummy.kirvi", [](QMainWindow& w) { return Panel(w).mnuDatabase; }},
    {&kGirder, "dummy.solvi", [](QMainWindow& w) { return Girder(w).mnuDatabase; }},
};

class UsageFactorDiagram : public ProgramWindowsTest, public ::testing::TestWithParam<DiagramProgram> {};

// How many texts of the diagram's drawing read text.
int Drawn(const shell::UsageFactorChartWindow& chart, const QString& text) {
  int count = 0;
  for (QGraphicsItem* item : chart.MSChart1->scene()->items()) {
    const auto* shown = dynamic_cast<QGraphicsTextItem*>(item);
    if (shown != nullptr && shown->isVisible() && shown->toPlainText() == text) ++count;
  }
  return count;
}

TEST_P(UsageFactorDiagram, LeftOpenOverADatabaseRunDrawsOneSetOfAxisLabels) {
  const DiagramProgram& p = GetParam();
  const QString batch = folder.path() + "/deck." + QString(p.batchFile).section('.', 1);
  ASSERT_TRUE(QFile::copy(QString(SUITE_DATA_DIR) + "/" + p.batchFile, batch));
  const shell::BatchOpenDialogHook previous =
      shell::SetBatchOpenDialogHook([&](const shell::BatchOpenDialogRequest&) { return batch; });
  const std::unique_ptr<QMainWindow> window = p.program->start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  auto* zstar = Named<QCheckBox>(window.get(), "z_chbox");
  if (!zstar->isChecked()) zstar->click();
  Named<QPushButton>(window.get(), "chart1")->click();
  QCoreApplication::processEvents();
  auto* chart = window->findChild<shell::UsageFactorChartWindow*>();
  ASSERT_NE(chart, nullptr);
  const int fills = chart->fills();

  p.database(*window)->trigger();
  auto* database = window->findChild<shell::DatabaseWindow*>();
  ASSERT_NE(database, nullptr);
  database->mnfileopen->trigger();
  database->mnufilesave->trigger();
  // As the run leaves it, laid out and drawn by the events that follow it
  // (an axis taken off goes only once the event loop is back).
  QCoreApplication::processEvents();
  chart->grab();
  EXPECT_EQ(Drawn(*chart, "Z* (mm)"), 1);
  EXPECT_EQ(Drawn(*chart, "Usage Factor"), 1);
  EXPECT_GT(chart->fills(), fills + 1) << "the run refilled the diagram";
  shell::SetBatchOpenDialogHook(previous);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, UsageFactorDiagram, ::testing::ValuesIn(kDiagramPrograms),
                         [](const ::testing::TestParamInfo<DiagramProgram>& p) { return p.param.program->name; });

}  // namespace
}  // namespace program_windows
