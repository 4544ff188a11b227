// One user action shows each message once, in the panel and the girder
// program. A case whose calculation fails showed its run-time error six to
// eight times when its file was opened (once per option the refresh changed,
// over a window still half the former case), again at every return from a
// side window, and three times for a capacity curve.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/file_dialog.h"
#include "program_windows.h"
#include "shell/qt/database_window.h"

namespace program_windows {
namespace {

// What the test needs of a program's main window.
struct Program {
  const CheckProgram* program;
  const char* helpFolder;
  const char* extension;
  // Makes the case one whose calculation fails, with options other than the
  // New-file case's (the refresh of the file read changes many controls).
  void (*breakCase)(QMainWindow& window);
  bool (*failed)(QMainWindow& window);
  struct Menu {
    QAction *fileNew, *open, *saveAs, *database, *about, *help;
    QCheckBox* zstar;
    QPushButton *chart, *explanation;
  };
  Menu (*menu)(QMainWindow& window);
};

const Program kPanelProgram{
    &kPanel, "kiravel-help", "kirv",
    [](QMainWindow& w) {
      kiravel::PanelCase& c = Panel(w).state().panel;
      c.tau1 = 210;  // above the plate's shear capacity
      c.safetyFormat = kiravel::Wsd;
      c.gm = 1.0f;
      c.supportCondition = kiravel::Sniped;
      c.plateFixation = 1;
      c.considerShear = 1;
      c.fypMatIndex = 0;
      c.fysMatIndex = 0;
    },
    [](QMainWindow& w) { return Panel(w).calculationFailed(); },
    [](QMainWindow& w) {
      kiravel::kiravel& p = Panel(w);
      return Program::Menu{p.mnunew, p.mnuopen, p.mnusaveas, p.mnuDatabase, p.mnuabout,
                           p.mnuhelpcont, p.z_chbox, p.chart1, p.cmd_uf};
    },
};

const Program kGirderProgram{
    &kGirder, "solvane-help", "solv",
    [](QMainWindow& w) {
      solvane::GirderCase& c = Girder(w).state().girder;
      c.gm = 0;  // no resistance: the calculation divides by zero
      c.safetyFormat = solvane::Wsd;
      c.supportCondition = solvane::Sniped;
      c.widthMethod = solvane::Method2;
      c.considerShear = 1;
      c.fypMatIndex = 0;
      c.fysMatIndex = 0;
    },
    [](QMainWindow& w) { return Girder(w).calculationFailed(); },
    [](QMainWindow& w) {
      solvane::GirderMainWindow& g = Girder(w);
      return Program::Menu{g.mnunew, g.mnuopen, g.mnusaveas, g.mnuDatabase, g.mnuabout,
                           g.mnuhelpcont, g.z_chbox, g.chart1, g.cmd_uf};
    },
};

// The visible top-level windows.
std::set<QWidget*> Shown() {
  std::set<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) shown.insert(w);
  }
  return shown;
}

// The window that act shows.
QWidget* Opened(const std::function<void()>& act) {
  const std::set<QWidget*> before = Shown();
  act();
  QCoreApplication::processEvents();
  for (QWidget* w : Shown()) {
    if (before.count(w) == 0) return w;
  }
  return nullptr;
}

class FailureBoxes : public testing::TestWithParam<const Program*>, public ProgramWindowsTest {
 protected:
  void SetUp() override {
    const QString help = QString(SUITE_DATA_DIR) + "/" + GetParam()->helpFolder;
    QDir().mkpath(folder.path() + "/" + GetParam()->helpFolder);
    for (const QString& name : QDir(help).entryList(QDir::Files)) {
      QFile::copy(help + "/" + name, folder.path() + "/" + GetParam()->helpFolder + "/" + name);
    }
    path = scratch.filePath(QString("failing.") + GetParam()->extension);
    previous = platform::SetFileDialogHook([this](const platform::FileDialogRequest&) {
      return platform::FileDialogResult{path, 1};
    });
    window = GetParam()->program->start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    messages.clear();  // the start's, without a start-up batch file
  }
  void TearDown() override {
    window.reset();
    platform::SetFileDialogHook(previous);
  }
  Program::Menu Menu() { return GetParam()->menu(*window); }
  bool Failed() { return GetParam()->failed(*window); }
  std::string Boxes() const { return messages.texts().join(" | ").toStdString(); }

  // Saves a failing case under path and starts a new one.
  void SaveFailingCase() {
    GetParam()->breakCase(*window);
    Menu().saveAs->trigger();
    ASSERT_TRUE(QFile::exists(path));
    Menu().fileNew->trigger();
    ASSERT_FALSE(Failed());
  }

  QTemporaryDir scratch;
  QString path;
  platform::FileDialogHook previous;
  std::unique_ptr<QMainWindow> window;
};

TEST_P(FailureBoxes, OpeningAFailingFileShowsOneBoxOverTheWholeWindow) {
  SaveFailingCase();
  // What the window shows when the box comes.
  struct Seen {
    bool failureListed = false;
    bool optionsShown = false;
  };
  std::vector<Seen> seen;
  const platform::MessageInterceptor log = platform::SetMessageInterceptor([&](const QString&, platform::MessageStyle) {
    const auto* list = window->findChild<QTreeWidget*>("ListView1");
    const QTreeWidgetItem* first = list->topLevelItem(0);
    const auto* wsd = window->findChild<QWidget*>("opt_wsd");
    seen.push_back({first != nullptr && first->text(0).startsWith("Calculation failed, no results - "),
                    wsd != nullptr && wsd->property("checked").toBool()});
  });
  Menu().open->trigger();
  platform::SetMessageInterceptor(log);
  ASSERT_TRUE(Failed());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].failureListed) << "the former results behind the box";
  EXPECT_TRUE(seen[0].optionsShown) << "the former options behind the box";
}

TEST_P(FailureBoxes, ReturningFromASideWindowTellsAToldFailureNoMore) {
  // The diagram, open before the case fails.
  Menu().zstar->click();
  QWidget* diagram = Opened([&] { Menu().chart->click(); });
  ASSERT_NE(diagram, nullptr);
  SaveFailingCase();
  Menu().open->trigger();
  ASSERT_TRUE(Failed());
  ASSERT_EQ(messages.entries().size(), 1u) << Boxes();
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));

  const std::vector<std::pair<const char*, std::function<QWidget*()>>> sideWindows = {
      {"More Results",
       [&] { return Opened([&] { Named<QPushButton>(window.get(), GetParam()->program->moreResults)->click(); }); }},
      {"the diagram", [&] { return diagram; }},
      {"Help", [&] { return Opened([&] { Menu().help->trigger(); }); }},
      {"About", [&] { return Opened([&] { Menu().about->trigger(); }); }},
      {"an explanation", [&] { return Opened([&] { Menu().explanation->click(); }); }},
      {"the database window", [&] { return Opened([&] { Menu().database->trigger(); }); }},
  };
  for (const auto& [name, open] : sideWindows) {
    SCOPED_TRACE(name);
    messages.clear();
    QWidget* side = open();
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(side));
    // A click into the main window while the side window is active.
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    ASSERT_TRUE(kiravel::testing::ActivateWindow(side));
    if (auto* database = qobject_cast<shell::DatabaseWindow*>(side)) {
      database->Command1->click();  // Back to Program
    } else {
      side->close();
    }
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    EXPECT_TRUE(messages.entries().empty()) << Boxes();
    EXPECT_TRUE(Failed());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, FailureBoxes, testing::Values(&kPanelProgram, &kGirderProgram),
                         [](const testing::TestParamInfo<const Program*>& p) { return p.param->program->name; });

// A capacity curve of a case that failed: one box says why; the curve's own
// calculations and the recalculation after it told the failure twice more.
TEST(PanelCurveAfterAFailure, ShowsOneBox) {
  ProgramWindowsTest t;
  std::unique_ptr<QMainWindow> window = kPanel.start(t.folder.path());
  ASSERT_NE(window, nullptr);
  kiravel::kiravel& w = Panel(*window);
  w.state().panel.tau1 = 210;
  w.Recalculate();
  ASSERT_TRUE(w.calculationFailed());
  for (const auto& [name, act] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"Stiff Curve", [&] { w.Command7->click(); }},
           {"Plate Curve", [&] { w.Command6->click(); }},
           {"Print > Capacity Curve", [&] { w.mnuCapCurveStiff->trigger(); }}}) {
    SCOPED_TRACE(name);
    t.messages.clear();
    act();
    ASSERT_EQ(t.messages.entries().size(), 1u) << t.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(t.messages.texts().front().contains("capacity curve for this case: the shear stress Tau = 210.0 MPa is above the shear capacity"))
        << t.messages.texts().front().toStdString();
    EXPECT_TRUE(w.calculationFailed());
  }
}

}  // namespace
}  // namespace program_windows
