// The girder's bracket guideline went on showing the arm length and the marks
// of the case before over a case without results ("a >= 1617", "d/d0: NOK"
// beside a refused material factor, or after a file whose girder cannot
// exist had opened). Every side window of results shows such a case as the
// result list does: "Calculation failed, no results - " and the cause, and
// no number, whether it was open when the case came or opened over it; once
// the case calculates it shows the case's own results again. The windows of
// the panel and the girder program (the plate programs have no side window of
// results; the panel's capacity curves refuse such a case with a box, and
// their window closes as soon as the main window is used).

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/qt/file_dialog.h"
#include "program_windows.h"
#include "shell/qt/detailed_results_window.h"
#include "shell/qt/explanation_window.h"
#include "shell/qt/usage_factor_chart.h"
#include "shell/qt/window_place.h"
#include "shell_qt/drawn_chart_title.h"
#include "kiravel/engine/panel_engine.h"
#include "solvane/app/bracket_window.h"
#include "solvane/engine/girder_engine.h"

namespace program_windows {
namespace {

// What a side window shows: the failure line it shows in place of results
// ("" while it shows results) and its results (every number it shows).
struct Shown {
  std::string failure;
  std::string results;
};

struct SideWindow {
  const char* name;
  const CheckProgram* program;
  // Opens the window by its button; null where the button is not enabled.
  std::function<QWidget*(QMainWindow&)> open;
  std::function<Shown(QWidget*)> read;
};

// Opens the window of that type and name by its button and makes it active;
// null where the button is not there to click.
template <typename Window>
QWidget* Opened(QMainWindow& w, QPushButton* button, const char* name) {
  if (!button->isEnabled() || !button->isVisible()) return nullptr;
  button->click();
  QCoreApplication::processEvents();
  Window* open = shell::VisibleSideWindow<Window>(&w, name);
  if (open != nullptr) kiravel::testing::ActivateWindow(open);
  return open;
}

Shown MoreResults(QWidget* window) {
  auto* more = static_cast<shell::DetailedResultsWindow*>(window);
  if (more->showsFailure()) return {more->CellText(1, 0).toStdString(), ""};
  std::string values;
  for (int r = 1; r < more->MSFlexGrid1->rowCount() + 1; ++r) values += more->CellText(r, 1).toStdString();
  return {"", values};
}

Shown Diagram(QWidget* window) {
  auto* chart = static_cast<shell::UsageFactorChartWindow*>(window);
  const std::string title = shell::testing::DrawnChartTitle(*chart).text;
  return {chart->showsFailure() ? title : "", chart->table().empty() ? "" : "curves"};
}

Shown Tripping(QWidget* window) {
  const std::string text = window->findChild<QLabel*>("lgt_text")->text().toStdString();
  return {text.starts_with("Calculation failed") ? text : "", window->findChild<QLabel*>("olgto")->text().toStdString()};
}

Shown Bracket(QWidget* window) {
  auto* b = static_cast<solvane::BracketWindow*>(window);
  const std::string rec3 = b->txt_rec3->text().toStdString();
  const bool failed = rec3.starts_with("Calculation failed");
  std::string results = failed ? "" : rec3;
  for (QLabel* label : {b->txt_rec1, b->od01, b->od02, b->od03, b->os1, b->os2, b->c1, b->c2, b->txt_rec2}) {
    results += label->text().toStdString();
  }
  return {failed ? rec3 : "", results};
}

const SideWindow kWindows[] = {
    {"panel_more_results", &kPanel,
     [](QMainWindow& w) { return Opened<shell::DetailedResultsWindow>(w, Panel(w).Command5, "detailedresult"); }, MoreResults},
    {"panel_diagram", &kPanel,
     [](QMainWindow& w) { return Opened<shell::UsageFactorChartWindow>(w, Panel(w).chart1, "chart"); }, Diagram},
    {"girder_more_results", &kGirder,
     [](QMainWindow& w) { return Opened<shell::DetailedResultsWindow>(w, Girder(w).CmdResult, "detailedresult"); }, MoreResults},
    {"girder_diagram", &kGirder,
     [](QMainWindow& w) { return Opened<shell::UsageFactorChartWindow>(w, Girder(w).chart1, "chart"); }, Diagram},
    {"girder_tripping_brackets", &kGirder,
     [](QMainWindow& w) { return Opened<shell::ExplanationWindow>(w, Girder(w).glasses4, "Infolgt"); }, Tripping},
    {"girder_bracket_guideline", &kGirder,
     [](QMainWindow& w) { return Opened<solvane::BracketWindow>(w, Girder(w).bracket_pic, "Bracket"); }, Bracket},
};

// How the case comes to have no results, and how it calculates again.
struct Failing {
  const char* name;
  // Makes the case on screen one without results (the main window active).
  std::function<void(QMainWindow&, const QString& scratch)> fail;
  // Makes it calculate again.
  std::function<void(QMainWindow&)> mend;
};

void TypeInto(QMainWindow& w, const char* field, const char* text) {
  auto* box = w.findChild<QLineEdit*>(field);
  ASSERT_NE(box, nullptr);
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
  QCoreApplication::processEvents();
}

// A case that cannot exist (a built-up tee lower than its flange: the
// panel's stiffener, the girder's girder), saved and opened through the
// File menu after File > New.
void OpenSectionThatCannotExist(QMainWindow& w, const QString& scratch) {
  const bool panel = w.objectName() == "kiravel";
  const QString path = scratch + (panel ? "/tee.kirv" : "/tee.solv");
  const platform::FileDialogHook previous = platform::SetFileDialogHook(
      [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{path, 1}; });
  QAction* saveAs = panel ? Panel(w).mnusaveas : Girder(w).mnusaveas;
  QAction* fileNew = panel ? Panel(w).mnunew : Girder(w).mnunew;
  QAction* open = panel ? Panel(w).mnuopen : Girder(w).mnuopen;
  // The file holds the current section, which the calculation's set-up makes.
  if (panel) {
    kiravel::PanelCase& c = Panel(w).state().panel;
    c.stiffenerType = section::TBuiltUp;
    c.stiffenerTbDims = {10, 90, 14, 20, 0};
    EXPECT_ANY_THROW(kiravel::RecalculatePanel(Panel(w).state()));
  } else {
    solvane::GirderCase& c = Girder(w).state().girder;
    c.girderType = section::TBuiltUp;
    c.girderTbDims = {10, 300, 12, 15, 0};
    EXPECT_ANY_THROW(solvane::RecalculateGirder(Girder(w).state()));
  }
  saveAs->trigger();
  fileNew->trigger();
  open->trigger();
  platform::SetFileDialogHook(previous);
  QCoreApplication::processEvents();
}

const Failing kFailings[] = {
    {"refused_material_factor",
     [](QMainWindow& w, const QString&) { TypeInto(w, "igm", w.objectName() == "kiravel" ? "3" : "0.3"); },
     [](QMainWindow& w) { TypeInto(w, "igm", "1.15"); }},
    {"section_that_cannot_exist", OpenSectionThatCannotExist,
     [](QMainWindow& w) {
       (w.objectName() == "kiravel" ? Panel(w).mnunew : Girder(w).mnunew)->trigger();
       QCoreApplication::processEvents();
     }},
};

struct Row {
  const SideWindow* window;
  const Failing* failing;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.window->name << "_" << row.failing->name; }

class FailedCaseSideWindows : public ProgramWindowsTest, public ::testing::TestWithParam<Row> {
 protected:
  std::string FailureLine() const {
    return window->objectName() == "kiravel" ? Panel(*window).state().run.lastCalculation.FailureLine()
                                             : Girder(*window).state().run.lastCalculation.FailureLine();
  }
  // The window as the side window opens over it: active, z* optimised so that
  // the diagram has curves.
  void Start() {
    window = GetParam().window->program->start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    window->findChild<QAbstractButton*>("z_chbox")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(FailureLine(), "");
  }
  void BackToMainWindow() { ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get())); }

  std::unique_ptr<QMainWindow> window;
  QTemporaryDir scratch;
};

// Open before the case loses its results, the window follows: the failure
// at once, the case's results again once it calculates.
TEST_P(FailedCaseSideWindows, OpenWhenTheCaseLosesItsResultsShowsItsFailure) {
  const SideWindow& side = *GetParam().window;
  Start();
  QWidget* opened = side.open(*window);
  ASSERT_NE(opened, nullptr);
  const Shown before = side.read(opened);
  ASSERT_EQ(before.failure, "");
  ASSERT_NE(before.results, "");

  BackToMainWindow();
  GetParam().failing->fail(*window, scratch.path());
  const std::string failure = FailureLine();
  ASSERT_TRUE(failure.starts_with("Calculation failed, no results - ")) << failure;
  ASSERT_TRUE(opened->isVisible());
  const Shown over = side.read(opened);
  EXPECT_EQ(over.failure, failure);
  EXPECT_EQ(over.results, "");

  BackToMainWindow();
  GetParam().failing->mend(*window);
  ASSERT_EQ(FailureLine(), "");
  const Shown after = side.read(opened);
  EXPECT_EQ(after.failure, "");
  EXPECT_NE(after.results, "");
}

// Opened over a case without results (the records still hold the results of
// the case before), the window shows its failure alone.
TEST_P(FailedCaseSideWindows, OpenedOverACaseWithoutResultsShowsItsFailure) {
  const SideWindow& side = *GetParam().window;
  Start();
  GetParam().failing->fail(*window, scratch.path());
  const std::string failure = FailureLine();
  ASSERT_NE(failure, "");
  QWidget* opened = side.open(*window);
  if (opened == nullptr) GTEST_SKIP() << "its button is not enabled over such a case";
  const Shown over = side.read(opened);
  EXPECT_EQ(over.failure, failure);
  EXPECT_EQ(over.results, "");
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const SideWindow& w : kWindows) {
    for (const Failing& f : kFailings) rows.push_back({&w, &f});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, FailedCaseSideWindows, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& row) {
                           return std::string(row.param.window->name) + "_" + row.param.failing->name;
                         });

}  // namespace
}  // namespace program_windows
