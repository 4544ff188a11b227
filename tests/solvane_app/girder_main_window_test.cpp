// The girder main window driven offscreen: start-up, defaults, sizes, the
// start-up batch and a screenshot.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTreeWidget>
#include <string>

#include "platform/text_file.h"
#include "shell_qt/startup_batch_cases.h"
#include "solvane/engine/girder_engine.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

using testing::StartedWindow;

int CountLines(const std::string& bytes) {
  int n = 0;
  for (size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++n;
  }
  return n;
}

TEST(GirderMainWindow, StartsWithTheNewFileCaseWhenNoStartUpBatchIsThere) {
  StartedWindow w;
  GirderMainWindow& win = *w.window;
  // The box comes over the window shown.
  EXPECT_TRUE(w.messages.texts().isEmpty());
  ASSERT_TRUE(kiravel::testing::ActivateWindow(&win));
  EXPECT_EQ(w.messages.texts(), QStringList{"Error in databasefile\nFile not found: " + w.folder.File("dummy.solvi")});
  EXPECT_EQ(win.windowTitle(), "Solvane: New File");
  const GirderCase& c = win.state().girder;
  EXPECT_EQ(c.girderType, 3);
  EXPECT_EQ(c.stiffenerType, 0);
  EXPECT_EQ(win.il1->text(), "3000");
  EXPECT_EQ(win.il2->text(), "2000");
  EXPECT_EQ(win.ilg->text(), "6000");
  EXPECT_EQ(win.ilpp->text(), "12000");
  EXPECT_EQ(win.it->text(), "20.0");
  EXPECT_EQ(win.isigx1->text(), "-100.0");
  EXPECT_EQ(win.ip1->text(), "0.050");
  EXPECT_EQ(win.igm->text(), "1.15");
  EXPECT_EQ(win.iufa->text(), "1.00");
  EXPECT_EQ(win.ie->text(), "2.10E+5");
  EXPECT_TRUE(win.opt_lrfd->isChecked());
  EXPECT_TRUE(win.Optcontyes->isChecked());
  EXPECT_TRUE(win.owidthyes->isChecked());
  EXPECT_EQ(win.sstabcont->currentIndex(), 0);
  EXPECT_EQ(win.cbofyp->currentIndex(), 2);
  EXPECT_FALSE(win.ifyp->isEnabled());
  EXPECT_EQ(win.ListView1->topLevelItem(0)->text(0).left(24), "GIRDER BUCKLING CONTROL:");
  EXPECT_FALSE(win.calculationFailed());
}

// The continuous tab shows the recommended buckling length Lg beside
// "Recommended values: Lk = " after every calculation; every caption of both
// tabs, the moment factors at the line's end included, stands whole inside
// its frame.
TEST(GirderMainWindow, SupportTabsShowTheRecommendedValuesWhole) {
  StartedWindow w;
  GirderMainWindow& win = *w.window;
  ASSERT_TRUE(kiravel::testing::ActivateWindow(&win));
  EXPECT_EQ(win.olk->text(), "6000 mm");
  win.ilg->setFocus(Qt::OtherFocusReason);
  win.ilg->selectAll();
  QTest::keyClicks(win.ilg, "7500");
  win.ListView1->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(win.olk->text(), "7500 mm");

  for (const QGroupBox* frame : {win.fr1c, win.fr1s}) {
    const QRect inside = frame->contentsRect();
    for (const QLabel* label : frame->findChildren<QLabel*>()) {
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
      EXPECT_LE(label->geometry().right(), inside.right());
    }
  }
}

// The "Error" frame's caption and its text are red, and the frame shows the
// whole text of the calculation's error: a cause of three lines was cut
// after two ("... is above the shear / capacity fy/sqrt(3) = 199.2 MPa" half
// hidden).
TEST(GirderMainWindow, ErrorFrameIsRedAndShowsItsWholeText) {
  struct Case {
    const char* name;
    const char* field;
    const char* typed;
    std::string error[2];  // with "." and with "," for the decimal separator
  } cases[] = {
      {"no positive root of Eq 7.16",
       "isigy1",
       "-20250",
       {"Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ",
        "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress "}},
      {"shear above the plate's capacity",
       "itau1",
       "210",
       {"Error in calculation: the shear stress Tau = 210.0 MPa is above the shear capacity fy/sqrt(3) = 199.2 MPa",
        "Error in calculation: the shear stress Tau = 210,0 MPa is above the shear capacity fy/sqrt(3) = 199,2 MPa"}},
  };
  for (const char separator : {'.', ','}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + separator);
      StartedWindow w(false, separator);
      GirderMainWindow& win = *w.window;
      ASSERT_TRUE(kiravel::testing::ActivateWindow(&win));
      EXPECT_EQ(win.fr_err->palette().color(QPalette::WindowText), QColor(Qt::red));
      EXPECT_EQ(win.lab_err->palette().color(QPalette::WindowText), QColor(Qt::red));
      EXPECT_FALSE(win.fr_err->isVisible());
      kiravel::testing::TypeAndLeave(win.findChild<QLineEdit*>(c.field), c.typed);
      QCoreApplication::processEvents();
      ASSERT_TRUE(win.fr_err->isVisible());
      EXPECT_EQ(win.lab_err->text().toStdString(), c.error[separator == ',' ? 1 : 0]);
      // The text as the label lays it out stands inside the label, and the
      // label inside the frame, below its caption.
      const QLabel& label = *win.lab_err;
      EXPECT_LE(label.heightForWidth(label.width()), label.height());
      QStyleOptionGroupBox frame;
      frame.initFrom(win.fr_err);
      frame.text = win.fr_err->title();
      frame.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      const QRect inside =
          win.fr_err->style()->subControlRect(QStyle::CC_GroupBox, &frame, QStyle::SC_GroupBoxContents, win.fr_err);
      EXPECT_TRUE(inside.contains(label.geometry()))
          << label.y() << " " << label.height() << " in " << inside.y() << " " << inside.height();
      // The frame stands clear of the frames beside it.
      for (const QWidget* other : {static_cast<QWidget*>(win.fr22), static_cast<QWidget*>(win.fr23),
                                   static_cast<QWidget*>(win.fr31)}) {
        EXPECT_FALSE(other->geometry().adjusted(1, 1, -1, -1).intersects(win.fr_err->geometry()))
            << other->objectName().toStdString() << " " << other->geometry().y() << "+" << other->height() << " "
            << win.fr_err->geometry().y() << "+" << win.fr_err->height();
      }
      if (const QString dir = qEnvironmentVariable("SUITE_SCREENSHOT_DIR"); !dir.isEmpty()) {
        win.grab().save(dir + "/solvane_error_" + QString::number(&c - cases) + "_" + separator + ".png");
      }
    }
  }
}

TEST(GirderMainWindow, StartUpBatchWritesDummySolvoAndShowsTheLastRow) {
  StartedWindow w(true);
  EXPECT_TRUE(w.messages.texts().isEmpty()) << w.messages.texts().join("|").toStdString();
  const std::string result = w.folder.Read("dummy.solvo");
  EXPECT_EQ(CountLines(result), 6);
  EXPECT_EQ(result.find("% Bottom\r\n"), result.find('\n') + 1);
  EXPECT_EQ(w.window->batch().dbRowCount, 5);
  EXPECT_EQ(w.window->iident->text(), "G1 D");
  EXPECT_EQ(w.window->windowTitle(), "Solvane: New File");
  EXPECT_EQ(w.window->state().run.currentFile, "New File");
}

TEST(GirderMainWindow, ScreenshotAtStart) {
  StartedWindow w(true);
  w.window->show();
  QCoreApplication::processEvents();
  const QString dir = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  EXPECT_TRUE(w.window->grab().save(dir + "/solvane_start.png"));
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

TEST(GirderMainWindow, StartUpBatchCorrectsAndListsItsMessagesInOneBox) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::MessageLog messages;
  testing::GirderProgramFolder folder;
  std::string bytes = platform::ReadFileBytes(std::string(SUITE_DATA_DIR) + "/dummy.solvi");
  // G1 B with Lp 4000 < L1 + L2.
  const size_t row = bytes.find("G1 B");
  size_t lp = row;
  for (int k = 0; k < 25; ++k) lp = bytes.find('\t', lp) + 1;
  bytes.replace(lp, bytes.find('\t', lp) - lp, "4000");
  folder.Write("dummy.solvi", bytes);
  GirderMainWindow window(folder.path());
  // The summary box came before the main window appeared.
  EXPECT_TRUE(messages.texts().isEmpty());
  ASSERT_TRUE(kiravel::testing::ActivateWindow(&window));
  EXPECT_EQ(messages.texts(), QStringList{"line 3, G1 B: Lp >= (L1+L2),Program corrects the value"});
  EXPECT_NE(folder.Read("dummy.solvo").find("\t6000\t6000\t"), std::string::npos);
}

// The four-girder sample's first row with the columns given changed.
// The four-girder sample's first row with the columns given changed.
std::string GirderRow(const std::string& ident, std::initializer_list<std::pair<size_t, const char*>> changes = {}) {
  std::vector<std::string> columns = {"TestProj", ident, "0", "1", "355", "420", "210000", "1.15", "1", "0", "1", "0",
                                      "6500", "12", "24", "1", "1", "1", "TG", "1500x300x14x20", "0", "BF", "370x14",
                                      "3000", "2250", "6500", "15000", "3000", "750", "20", "-80", "-80", "-80", "50",
                                      "-0.37"};
  for (const auto& [k, text] : changes) columns[k] = text;
  std::string row;
  for (const std::string& column : columns) row += (row.empty() ? "" : "\t") + column;
  return row;
}

shell::testing::StartupProgram GirderProgram() {
  shell::testing::StartupProgram p;
  p.input = "dummy.solvi";
  p.output = "dummy.solvo";
  p.start = [](const QString& folder) { return std::shared_ptr<QWidget>(StartGirderProgram(folder)); };
  p.caption = "Solvane: New File";
  p.resultsShown = [](QWidget& w) { return static_cast<GirderMainWindow&>(w).ListView1->grab().toImage(); };
  p.listedFailure = [](QWidget& w) { return shell::testing::ListedFailure(*static_cast<GirderMainWindow&>(w).ListView1); };
  p.goodRow = GirderRow("G1 A");
  // Shear far beyond the plate's strength stops the second effective-width
  // method; a material factor of 0 gave eight "Overflow" boxes and no file.
  p.badRows = {GirderRow("Tau 9000", {{9, "1"}, {33, "9000"}}), GirderRow("gm 0", {{7, "0"}})};
  p.badRowsBox =
      "line 3, Tau 9000: Calc Error, the shear stress Tau = 9000.0 MPa is above the shear capacity fy/sqrt(3) = "
      "205.0 MPa\n"
      "line 4, gm 0: Calc Error, input out of range: Materialfactor";
  p.impossibleRow = GirderRow("L1 -3000", {{23, "-3000"}});
  p.impossibleBox = "line 1, L1 -3000: Calc Error, input out of range: L1";
  // Lp shorter than L1 + L2, and a modulus that leaves the first
  // effective-width method no root: the calculation corrects Lp, traps the
  // failure and goes on; the box lists the row once, with its comment and
  // the correction.
  p.warningRow = GirderRow("Lp E", {{6, "999.9"}, {10, "0"}, {26, "4000"}});
  p.warningNote = "line 4, Lp E: Calc Error, Error in calculation; Lp >= (L1+L2),Program corrects the value";
  p.correctedRow = GirderRow("short Lp", {{26, "4000"}});
  p.utf16Cause = "line 2: Subscript out of range (1 fields where a row needs 35)"
                "; the line holds NUL bytes: the file is no plain text (UTF-16?)";
  return p;
}

TEST(GirderStartupBatch, FailuresNameTheirCauseAndLeaveNoResults) {
  shell::testing::RunStartupFailureCases(GirderProgram());
}

// One row that failed ended the run, with no result file at all.
TEST(GirderStartupBatch, FailingRowsAreListedInOneBoxAfterTheResultFile) {
  shell::testing::RunStartupRowCases(GirderProgram());
}

// An empty lprof.dat said "Subscript out of range" without naming the file; an
// empty DNVmat.dat started the program with "Division by zero" boxes.
TEST(GirderStartupBatch, EmptyTableStopsTheStartNamingTheFile) {
  shell::testing::RunEmptyTableCases(GirderProgram(), {"lprof.dat", "DNVmat.dat"});
}

TEST(GirderStartupBatch, BoxAfterTenThousandCorrectedRowsFitsTheScreen) {
  shell::testing::RunManyNotesCase(GirderProgram());
}

TEST(GirderStartupBatch, ReadOnlyProgramFolderStartsWithoutBatchOrBox) {
  shell::testing::RunReadOnlyFolderCase(GirderProgram());
}

// A table of zeros started the program with "Division by zero" boxes. Steels
// of 45, 2500 or 1E30 MPa, a yield strength the window keeps when typed, start
// it.
TEST(GirderStartupBatch, TableOfImpossibleValuesStopsTheStartNamingTheRowAndTheValue) {
  shell::testing::RunImpossibleTableCases(GirderProgram(), {"lprof.dat", "DNVmat.dat"});
}

}  // namespace
}  // namespace solvane
