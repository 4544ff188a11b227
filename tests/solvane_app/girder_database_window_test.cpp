// The girder program's database window: the shared window with the girder's
// texts and batch procedures.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "shell/qt/batch_file_dialog.h"
#include "section/qt/stiffener_dialog.h"
#include "shell/qt/database_window.h"
#include "solvane/app/girder_dialogs.h"
#include "solvane/app/girder_database_window.h"
#include "solvane/app/girder_dialogs.h"
#include "shell_qt/batch_row_save_case.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

using testing::StartedWindow;

class GirderDatabaseWindowTest : public ::testing::Test {
 protected:
  GirderDatabaseWindowTest() {
    previous = shell::SetBatchOpenDialogHook([this](const shell::BatchOpenDialogRequest& request) {
      lastRequest = request;
      return chosen;
    });
    w.window->show();
    database = ShowGirderDatabaseWindow(w.window->state(), w.window->batch(), w.window.get());
    w.messages.clear();
  }
  ~GirderDatabaseWindowTest() override { shell::SetBatchOpenDialogHook(previous); }

  StartedWindow w{true};
  shell::BatchOpenDialogHook previous;
  shell::BatchOpenDialogRequest lastRequest;
  QString chosen;
  shell::DatabaseWindow* database = nullptr;
};

TEST_F(GirderDatabaseWindowTest, OpensListsLoadsAndWritesTheResults) {
  EXPECT_EQ(database->Label1->text(), "Show reults for girder:");
  chosen = w.folder.File("dummy.solvi");
  database->OpenDatabaseFile();
  EXPECT_EQ(lastRequest.filter, "*.solvi");
  ASSERT_EQ(database->cbodatabase->count(), 5);
  EXPECT_EQ(database->cbodatabase->itemText(0), "% Bottom");
  EXPECT_EQ(database->cbodatabase->itemText(1), "G1 A");
  EXPECT_EQ(w.window->iident->text(), "G1 A");
  database->ChooseRow(3);
  EXPECT_EQ(w.window->iident->text(), "G1 C");
  w.folder.Write("dummy.solvo", "");
  database->SaveResultToFile();
  EXPECT_EQ(database->outputfile->text(), w.folder.File("dummy.solvo"));
  EXPECT_NE(w.folder.Read("dummy.solvo").find("% Bottom\r\n"), std::string::npos);
  EXPECT_EQ(w.window->state().run.currentFile, "New File");
}

TEST_F(GirderDatabaseWindowTest, FailedReadSaysErrorInDatabaseFileAndKeepsTheList) {
  chosen = w.folder.File("dummy.solvi");
  database->OpenDatabaseFile();
  w.folder.Write("broken.solvi", "% no End row\r\n");
  chosen = w.folder.File("broken.solvi");
  w.messages.clear();
  database->OpenDatabaseFile();
  EXPECT_EQ(w.messages.texts(), QStringList{"Error in Database File\nline 2: Input past end of file (no End row)"});
  EXPECT_EQ(database->cbodatabase->count(), 5);
  EXPECT_EQ(w.window->state().run.batchFile, w.folder.Path("dummy.solvi"));
}

shell::testing::BatchRowProgram GirderBatchRowProgram() {
  shell::testing::BatchRowProgram p;
  p.caseFile = "case.solv";
  p.batchFile = "deck.solvi";
  p.batchBytes = platform::ReadFileBytes(std::string(SUITE_DATA_DIR) + "/dummy.solvi");
  p.start = [](const QString& folder) { return std::shared_ptr<QWidget>(StartGirderProgram(folder)); };
  p.actions = [](QWidget* w) {
    auto* window = static_cast<GirderMainWindow*>(w);
    return shell::testing::BatchRowProgram::Actions{window->mnusave, window->mnusaveas, window->mnuDatabase,
                                                    window->mnunew, window->mnuprintbuckling, window->mnuopen};
  };
  // Lp shorter than L1 + L2, and a modulus that leaves the first
  // effective-width method no root.
  p.warningRow = "TestProj\tpair\t0\t1\t355\t420\t999.9\t1.15\t1\t0\t0\t0\t6500\t12\t24\t1\t1\t1\tTG\t"
                 "1500x300x14x20\t0\tBF\t370x14\t3000\t2250\t6500\t4000\t3000\t750\t20\t-80\t-80\t-80\t50\t-0.37";
  p.warningBoxes = {" Lp >= (L1+L2),Program corrects the value  ", "Error in calculation"};
  p.resultsShown = [](QWidget* w) { return static_cast<GirderMainWindow*>(w)->ListView1->grab().toImage(); };
  p.goodRow = "TestProj\tB\t0\t1\t355\t355\t210000\t1.15\t1\t0\t0\t0\t\t\t\t0\t0\t0\tTG\t1200x300x12x15\t0\t"
              "BF\t300x13\t3000\t3000\t6000\t12000\t3000\t600\t15\t-100\t-80\t-30\t40\t0.05";
  p.refusedRow = "TestProj\tB t 0\t0\t1\t355\t355\t210000\t1.15\t1\t0\t0\t0\t\t\t\t0\t0\t0\tTG\t1200x300x12x15\t0\t"
                 "BF\t300x13\t3000\t3000\t6000\t12000\t3000\t600\t0\t-100\t-80\t-30\t40\t0.05";
  p.shownFailure = [](QWidget* w) {
    return shell::testing::ListedFailure(*static_cast<GirderMainWindow*>(w)->ListView1);
  };
  p.refusedComment = "Calc Error, input out of range: t";
  p.refusedIdent = "B t 0";
  p.refusedField = "it";
  p.correctedValue = "15";
  p.otherField = "itau1";
  p.otherValue = "41";
  p.failureAfterOtherChange = "Calculation failed, no results - the plate thickness t = 0.0 mm is zero or negative";
  p.startupInput = "dummy.solvi";
  p.readFailureLead = "Error in Database File";
  p.captionPrefix = "Solvane: ";
  p.openSideWindow = [](QWidget* w) -> QWidget* {
    static_cast<GirderMainWindow*>(w)->CmdResult->click();  // More Results
    return w->findChild<QWidget*>("detailedresult");
  };
  // Shear far beyond the plate's strength stops the second effective-width method.
  p.failingRow = "TestProj\tTau 9000\t0\t1\t355\t355\t210000\t1.15\t1\t1\t0\t0\t\t\t\t0\t0\t0\tTG\t"
                 "1200x300x12x15\t0\tBF\t300x13\t3000\t3000\t6000\t12000\t3000\t600\t15\t-100\t-80\t-30\t9000\t0.05";
  p.failingBox = "line 3, Tau 9000: Calc Error, the shear stress Tau = 9000.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa";
  const std::string nothingSaved = " is in no profile table, and a case file holds only a girder of a table or a "
                                   "built-up one. Choose the girder, then save.";
  // A girder run that ended on a girder in no table showed the row before.
  p.refusedSections = {
      {"a built-up T girder lower than its flange", "", shell::testing::WithField(p.goodRow, 19, "10x300x12x20"),
       "10x300x12.0x20.0", "", "",
       "Calculation failed, no results - built-up T: web height H - tf = -10.0 mm is zero or negative"},
      {"a girder code that the program does not know", "", shell::testing::WithField(p.goodRow, 18, "ZZ"),
       "ZZ 1200x300x12x15", "", "Nothing was saved: the girder ZZ 1200x300x12x15" + nothingSaved,
       "Calculation failed, no results - Calc Error, profile not found"},
      {"an L girder that no table row holds", "",
       shell::testing::WithFields(p.goodRow, {{18, "LR"}, {19, "251x90x10.5x15"}}), "LR 251x90x10.5x15", "",
       "Nothing was saved: the girder LR 251x90x10.5x15" + nothingSaved}};
  p.chooseStiffener = [](QWidget* w) {
    auto* window = static_cast<GirderMainWindow*>(w);
    window->mnugirdertype[section::TBuiltUp]->trigger();
    QWidget* dialog = LoadedGirderProfileDialog(window, section::TBuiltUp);
    ASSERT_NE(dialog, nullptr);
    dialog->close();
    QCoreApplication::processEvents();
  };
  p.profileLabel = [](QWidget* w) { return static_cast<GirderMainWindow*>(w)->girderprof->text(); };
  // The pressure on the girder side, Sigy in tension, Lg 7000, z* not optimised.
  p.otherLoadsRow =
      shell::testing::WithFields(p.goodRow, {{1, "other"}, {8, "0"}, {25, "7000"}, {32, "30"}, {34, "-0.05"}});
  p.sketchShown = [](QWidget* w) { return static_cast<GirderMainWindow*>(w)->pic21->image(); };
  p.redrawSketch = [](QWidget* w) { static_cast<GirderMainWindow*>(w)->RedrawGirderSketch(); };
  p.refusedRowRecommendedLk = "6000 mm";  // its span
  p.refusedRowBucklingBoxes = {{"ilkc", "6000"}, {"imcf", "24.0"}, {"imcs", "12.0"}};
  p.refusedRowPageLk = "Buckling length Lk = 6000 mm";
  // The shipped row G1 C with each kind of refusal.
  const std::string g1c = shell::testing::ShippedRow("dummy.solvi", "G1 C");
  const auto with = [&](const std::map<size_t, std::string>& fields) { return shell::testing::WithFields(g1c, fields); };
  p.refusals = {
      {"a stiffener L of the table with tf 0", with({{22, "200x90x9x0"}}), g1c},
      {"a built-up girder L lower than its flange", with({{19, "10x250x12x20x50"}}), g1c},
      {"a stiffener no code gives", with({{21, "XX"}}), g1c},
      // The stiffener was written as typed ("LR200x90x9x12"), unlike every
      // other line of the file.
      {"a girder no code gives", with({{18, "XX"}}), g1c, "Calc Error, profile not found",
       {{18, "XX1000x250x12x20x50", false}, {19, "LR200x90x9.0x12.0"}}},
      {"usage factor 3.0", with({{3, "3"}}), g1c},
      {"material factor -1", with({{7, "-1"}}), g1c},
      // Lk, mf and ms were written " - ", where the panel writes them as given.
      {"typed buckling length 10", with({{12, "10"}}), g1c, "Calc Error, input out of range: Lk",
       {{12, "10"}, {13, "12.0"}, {14, "24.0"}}},
      {"plate thickness 0", with({{29, "0"}}), g1c},
      {"a profile dimension that is no number", with({{21, "FB"}, {22, "200xabc"}}), g1c,
       "Calc Error, input out of range: Stiffener", {{19, "FB200xabc", false}}},
      // Written "profile not found", where a TG with the same cell is out of range.
      {"an L stiffener dimension that is no number", with({{22, "200xabcx9x12"}}), g1c,
       "Calc Error, input out of range: Stiffener", {{19, "LR200xabcx9x12", false}}},
      // An empty dimension (read 0) of an L or a bulb flat: its first one
      // was "profile not found", its tf "input out of range".
      {"an L stiffener whose first dimension is empty", with({{22, "x90x9x12"}}), g1c,
       "Calc Error, input out of range: Stiffener", {{19, "LRx90x9x12", false}}},
      {"an L stiffener whose last dimension is empty", with({{22, "200x90x9x"}}), g1c,
       "Calc Error, input out of range: Stiffener", {{19, "LR200x90x9x", false}}},
      {"a bulb-flat stiffener whose thickness is empty", with({{21, "BF"}, {22, "240x"}}), g1c,
       "Calc Error, input out of range: Stiffener", {{19, "BF240x", false}}},
      // The refusal for the profile named the row's other refused cells not.
      {"a girder no code gives, and L1 no number", with({{18, "XX"}, {23, "abc"}, {7, "9"}}), g1c,
       "Calc Error, profile not found; input out of range: L1, Materialfactor",
       {{18, "XX1000x250x12x20x50", false}, {20, "abc", false}}},
      // Its dimensions stood raw ("1000x250x12x20x50").
      {"an empty girder code", with({{18, ""}}), g1c, "Calc Error, profile not found",
       {{18, "(no code)1000x250x12x20x50", false}}},
      // ms and only point 2 were written " - " although the row gives them.
      {"support 2 with its typed values", with({{10, "2"}, {17, "1"}}), g1c,
       "Calc Error, input out of range: Cont Girder",
       {{10, "2"}, {12, "6000"}, {13, "12.0"}, {14, "24.0"}, {17, "Yes", false}}},
      // Named "input out of range: Girder", where a file names its cause.
      {"a built-up girder L lower than its flange, and t no number", with({{19, "10x250x12x20x50"}, {29, "abc"}}), g1c,
       "Calc Error, built-up L: web height H - tf = -10.0 mm is zero or negative; input out of range: t"},
  };
  using shell::testing::RowColumn;
  // Column 20, a choice of the flanged girder (G1 C is an LW), is in no
  // column of the result file.
  const std::vector<RowColumn> choices = {
      {2, 2, "Design-method"},        {8, 8, "z*-optimize"},
      {9, 9, "Effective width of plate"}, {10, 10, "Cont Girder"},
      {11, 11, "Rec lk/m-values"},    {15, 15, "Stiffener cont through girder"},
      {16, 16, "Webreduction Vsd>0.5*Vrd"}, {17, 17, "Only control point 2"},
      {20, std::nullopt, "Web class 4"}};
  const std::vector<RowColumn> numbers = {{3, 3, "Allow/Basic Usage Factor"}, {29, 26, "t"}, {30, 27, "Sigx1"}};
  for (auto& r : shell::testing::ChoiceRefusals(g1c, choices)) p.refusals.push_back(std::move(r));
  for (auto& r : shell::testing::TextCellRefusals(g1c, choices, {"abc"})) p.refusals.push_back(std::move(r));
  for (auto& r : shell::testing::TextCellRefusals(g1c, numbers)) p.refusals.push_back(std::move(r));

  // The good row (continuous, recommended buckling values, z* optimised,
  // method 1, a flanged TG girder) with a cell that no control shows.
  const auto window = [](QWidget* w) -> GirderMainWindow& { return *static_cast<GirderMainWindow*>(w); };
  const auto held = [&](const std::string& name, size_t field, const std::string& cell, const std::string& column,
                        std::function<void(QWidget*)> shown, const std::string& printed,
                        std::function<void(QWidget*)> set, const char* box = nullptr) {
    return shell::testing::BatchRowProgram::HeldCell{
        name, shell::testing::WithFields(p.goodRow, {{1, "held"}, {field, cell}}),
        "Calc Error, input out of range: " + column, std::move(shown), printed, std::move(set), box};
  };
  const auto noOption = [window](QRadioButton* GirderMainWindow::*a, QRadioButton* GirderMainWindow::*b) {
    return [window, a, b](QWidget* w) {
      EXPECT_FALSE((window(w).*a)->isChecked());
      EXPECT_FALSE((window(w).*b)->isChecked());
    };
  };
  const auto halfTicked = [window](QCheckBox* GirderMainWindow::*box) {
    return [window, box](QWidget* w) { EXPECT_EQ((window(w).*box)->checkState(), Qt::PartiallyChecked); };
  };
  // The user's choice on the half tick, whichever the case then closes.
  const auto chosen = [window](QCheckBox* GirderMainWindow::*box, int16_t GirderCase::*member, bool ticked) {
    return [window, box, member, ticked](QWidget* w) {
      shell::testing::ChooseOnHalfTick(window(w).*box, ticked);
      EXPECT_EQ(window(w).state().girder.*member, ticked ? 1 : 0);
    };
  };
  // The web-class options of the girder's dialog, opened by the profile
  // button and closed again.
  const auto inGirderDialog = [window](std::function<void(section::StiffenerDialog&)> step) {
    return [window, step](QWidget* w) {
      window(w).cmdpic_gird->click();
      auto* dialog = qobject_cast<section::StiffenerDialog*>(LoadedGirderProfileDialog(w, window(w).state().girder.girderType));
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
      QCoreApplication::processEvents();  // the dialog's activation
      step(*dialog);
      dialog->close();
      QCoreApplication::processEvents();
      ASSERT_TRUE(kiravel::testing::ActivateWindow(w));
    };
  };
  p.heldCells = {
      // The usage factor was named as in the case before.
      held("design method 2", 2, "2", "Design-method",
           [window, noOption](QWidget* w) {
             noOption(&GirderMainWindow::opt_lrfd, &GirderMainWindow::opt_wsd)(w);
             EXPECT_EQ(window(w).text_uf->text(), "Usage Factor, UF/n0 =");
             EXPECT_FALSE(window(w).cmd_uf->isVisible());
           },
           "",
           [window](QWidget* w) {
             window(w).opt_wsd->click();
             EXPECT_EQ(window(w).state().girder.safetyFormat, Wsd);
           }),
      held("z* choice 0.4", 8, "0.4", "z*-optimize", halfTicked(&GirderMainWindow::z_chbox), "",
           chosen(&GirderMainWindow::z_chbox, &GirderCase::optimizeZstar, true)),
      held("width method 2", 9, "2", "Effective width of plate",
           noOption(&GirderMainWindow::owidthyes, &GirderMainWindow::owidthno), "Effective width of plate = 2",
           [window](QWidget* w) {
             window(w).owidthno->click();
             EXPECT_EQ(window(w).state().girder.widthMethod, Method2);
           }),
      held("support 2", 10, "2", "Cont Girder",
           [window](QWidget* w) {
             QTabWidget* tabs = window(w).sstabcont;
             EXPECT_FALSE(tabs->isTabVisible(tabs->currentIndex())) << "no tab chosen";
           },
           "Cont Girder = 2",
           [window](QWidget* w) {
             QTabBar* tabs = window(w).sstabcont->tabBar();
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
             EXPECT_EQ(window(w).state().girder.supportCondition, Continuous);
           }),
      held("recommended values 0.6", 11, "0.6", "Rec lk/m-values",
           noOption(&GirderMainWindow::Optcontyes, &GirderMainWindow::optcontno), "Buckling length Lk = - mm",
           [window](QWidget* w) {
             window(w).Optcontyes->click();
             EXPECT_EQ(window(w).state().girder.contUserValues, Recommended);
           }),
      held("stiffener through the girder 2", 15, "2", "Stiffener cont through girder",
           halfTicked(&GirderMainWindow::stiff_chbox), "Stiffener cont through girder = 2",
           chosen(&GirderMainWindow::stiff_chbox, &GirderCase::stiffContinuous, false)),
      held("web reduction 1.5", 16, "1.5", "Webreduction Vsd>0.5*Vrd", halfTicked(&GirderMainWindow::shear_chbox),
           "", chosen(&GirderMainWindow::shear_chbox, &GirderCase::considerShear, false)),
      held("only point 2 of 3", 17, "3", "Only control point 2", halfTicked(&GirderMainWindow::yield_chbox), "",
           chosen(&GirderMainWindow::yield_chbox, &GirderCase::onlyPoint2, true)),
      held("web class 4 of 2", 20, "2", "Web class 4", inGirderDialog([](section::StiffenerDialog& d) {
             EXPECT_FALSE(d.oclassyes->isChecked());
             EXPECT_FALSE(d.oclassno->isChecked());
           }),
           "", inGirderDialog([](section::StiffenerDialog& d) { QTest::mouseClick(d.oclassno, Qt::LeftButton); })),
      held("Sigx1 x1", 30, "x1", "Sigx1",
           [window](QWidget* w) { EXPECT_EQ(window(w).isigx1->text(), "x1"); }, "Sigx1 = x1 MPa",
           [window](QWidget* w) {
             kiravel::testing::TypeAndLeave(window(w).isigx1, "-100");
             EXPECT_EQ(window(w).state().girder.sigx1, -100);
           },
           "isigx1"),
  };
  // A typed yield strength with no number: only a typed value or a grade of
  // the table lets it go.
  p.heldCells.push_back(held("fyp x1", 4, "x1", "Material-plate",
                             [window](QWidget* w) { EXPECT_EQ(window(w).ifyp->text(), "x1"); }, "",
                             [window](QWidget* w) {
                               kiravel::testing::TypeAndLeave(window(w).ifyp, "355");
                               EXPECT_EQ(window(w).state().girder.fyp, 355.0f);
                             },
                             "ifyp"));
  p.heldCells.back().materialList = "cbofyp";
  // A click ticked the box, which a sniped girder then closed: "not ticked"
  // could not be chosen.
  p.heldCells.push_back({"z* choice 0.4 of a sniped girder",
                         shell::testing::WithFields(p.goodRow, {{1, "held"}, {8, "0.4"}, {10, "1"}}),
                         "Calc Error, input out of range: z*-optimize", halfTicked(&GirderMainWindow::z_chbox), "",
                         chosen(&GirderMainWindow::z_chbox, &GirderCase::optimizeZstar, false)});
  // A stiffener dimension with no number: the label and the page give it as
  // the row does; a stiffener chosen in its dialog is the case's.
  const auto chooseBulbFlat = [window](const QString& typed) {
    return [window, typed](QWidget* w) {
      window(w).mnustiffenertype[section::BulbFlat]->trigger();
      QWidget* dialog = LoadedGirderStiffenerDialog(w, section::BulbFlat);
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
      QCoreApplication::processEvents();  // the dialog's activation
      dialog->close();
      QCoreApplication::processEvents();
      EXPECT_FALSE(window(w).stiffenerprof->text().contains(typed));
    };
  };
  p.heldCells.push_back(
      {"a stiffener dimension that is no number",
       shell::testing::WithFields(p.goodRow, {{1, "held"}, {21, "FB"}, {22, "200xabc"}}),
       "Calc Error, input out of range: Stiffener",
       [window](QWidget* w) { EXPECT_TRUE(window(w).stiffenerprof->text().contains("FB200xabc")); },
       "Stiffener: FB200xabc", chooseBulbFlat("abc")});
  // An L in no table for its empty tf, refused as out of range on every road
  // until a stiffener is chosen.
  p.heldCells.push_back(
      {"a stiffener L whose last dimension is empty",
       shell::testing::WithFields(p.goodRow, {{1, "held"}, {21, "LR"}, {22, "200x90x9x"}}),
       "Calc Error, input out of range: Stiffener",
       [window](QWidget* w) { EXPECT_TRUE(window(w).stiffenerprof->text().contains("200x90x9x")); }, "",
       chooseBulbFlat("200x90x9x")});
  p.heldOtherField = "itau1";
  p.heldOtherValue = "41";
  p.switchView = [window](QWidget* w) {
    window(w).optyield->click();
    window(w).optbuckling->click();
  };
  // Loads that a spreadsheet leaves empty where they are 0, and values with units.
  const std::vector<RowColumn> loads = {{30, 27, "Sigx1"}, {33, 30, "Tau"}, {34, 31, "pd"}};
  const std::vector<RowColumn> sizes = {{4, 4, "Material-plate"}, {29, 26, "t"}};
  for (const auto& [columns, empty] : {std::pair{choices, true}, std::pair{loads, true}, std::pair{sizes, false}}) {
    for (auto& r : shell::testing::LeadingNumberReadings(g1c, columns, empty)) p.readings.push_back(std::move(r));
  }

  p.otherTypedValue = "0.9";
  p.rowFields = {{"iufa", 3},  {"ifyp", 4},    {"ifys", 5},    {"ie", 6},     {"igm", 7},     {"il1", 23},
                 {"il2", 24},  {"ilg", 25},    {"ilpp", 26},   {"ilt", 27},   {"is1", 28},    {"it", 29},
                 {"isigx1", 30}, {"isigx3", 31}, {"isigy1", 32}, {"itau1", 33}, {"ip1", 34}};
  p.usageColumns = {55, 56, 57, 58, 59};  // the buckling page's
  // The shipped row G1 C as it stands, and with a value beyond its member's
  // type: a choice beyond a 16-bit whole number, a number beyond a single;
  // and each kind of refusal.
  const std::string refusedFor = "Calc Error, input out of range: ";
  const std::string lowFlange = "built-up L: web height H - tf = -10.0 mm is zero or negative";
  p.ownCases = {
      {"G1 C as shipped", g1c, {}, "", ""},
      {"a girder no code gives", with({{18, "XX"}}), {18, 19}, "Calc Error, profile not found",
       "Calc Error, profile not found", "", "XX1000x250x12x20x50"},
      // Named alike by the line and the window, before and after a field is typed.
      {"a girder no code gives and a t that is no number", with({{18, "XX"}, {29, "abc"}}), {18, 19, 29},
       "Calc Error, profile not found; input out of range: t", "Calc Error, profile not found; input out of range: t",
       "", "XX1000x250x12x20x50", "Calc Error, profile not found; input out of range: t"},
      {"a built-up girder L lower than its flange", with({{19, "10x250x12x20x50"}}), {18, 19},
       "Calc Error, " + lowFlange, lowFlange},
      {"a stiffener dimension that is no number", with({{21, "FB"}, {22, "200xabc"}}), {21, 22},
       refusedFor + "Stiffener", refusedFor + "Stiffener", "", "FB200xabc"},
  };
  shell::testing::AddOwnCellCases(p.ownCases, g1c, choices, {"40000", "-1E10"});
  // Every number column beyond a single.
  const std::vector<RowColumn> singles = {
      {3, 3, "Allow/Basic Usage Factor"}, {4, 4, "Material-plate"}, {5, 5, "Material-stiff"}, {6, 6, "E-modulus"},
      {7, 7, "Materialfactor"}, {12, 12, "Lk"}, {13, 13, "mf"}, {14, 14, "ms"}, {23, 20, "L1"}, {24, 21, "L2"},
      {25, 22, "Lg"}, {26, 23, "Lp"}, {27, 24, "Lt"}, {28, 25, "s"}, {29, 26, "t"}, {30, 27, "Sigx1"},
      {31, 28, "Sigx3"}, {32, 29, "Sigy"}, {33, 30, "Tau"}, {34, 31, "pd"}};
  shell::testing::AddOwnCellCases(p.ownCases, g1c, singles, {"1E39"}, {{"mf", "km2"}, {"ms", "km1"}});
  shell::testing::AddOwnCellCases(p.ownCases, g1c, {{3, 3, "Allow/Basic Usage Factor"}}, {"3"});
  shell::testing::AddOwnCellCases(p.ownCases, g1c, {{6, 6, "E-modulus"}, {29, 26, "t"}}, {"0"});
  shell::testing::AddOwnCellCases(p.ownCases, g1c, {{7, 7, "Materialfactor"}}, {"-1"});
  shell::testing::AddOwnCellCases(p.ownCases, g1c, numbers, {"abc"});
  return p;
}

// A row loaded from the database window was written into the file that the
// caption names by the next File > Save, unasked.
TEST(GirderBatchRow, SaveAsksBeforeItWritesABatchRowOverTheCurrentFile) {
  shell::testing::RunBatchRowSaveCase(GirderBatchRowProgram());
}

// Choosing a row whose lengths are corrected and whose first effective-width
// method fails showed " Lp >= (L1+L2),Program corrects the value  " once and
// "Error in calculation" up to six times.
TEST(GirderBatchRow, ChoosingARowShowsEachOfItsMessagesOnce) {
  shell::testing::RunBatchRowLoadCase(GirderBatchRowProgram());
}

TEST(GirderBatchRow, AFileThatExistsButCannotBeReadIsToldByItsCause) {
  shell::testing::RunUnreadableFileCase(GirderBatchRowProgram());
}

TEST(GirderBatchRow, ARefusedRowStaysRefusedUntilAnInputChanges) {
  shell::testing::RunRefusedRowCase(GirderBatchRowProgram());
}

TEST(GirderBatchRow, ARowAfterARefusedRowIsCalculatedAsItsOwnCase) {
  shell::testing::RunRefusedRowPairsCase(GirderBatchRowProgram());
}

TEST(GirderBatchRow, ARefusedSectionIsNamedSavedAndPrintedAsItsRowGivesIt) {
  shell::testing::RunRefusedSectionCase(GirderBatchRowProgram());
}

TEST(GirderBatchRow, ARowsCellThatNoControlShowsStaysRefusedUntilItsControlIsSet) {
  shell::testing::RunHeldCellCase(GirderBatchRowProgram());
}

TEST(GirderBatchRow, ARefusedRowShowsItsOwnSketchRecommendedLengthAndZstarChoice) {
  shell::testing::RunRefusedRowShowsItsOwnInputCase(GirderBatchRowProgram());
}

TEST(GirderBatchRow, ARowBecomesTheCaseWholeOnEveryRoad) {
  shell::testing::RunRowBecomesTheCaseCase(GirderBatchRowProgram());
}

TEST(GirderBatchRow, CaptionAndReportNameTheFileThatHoldsTheCase) {
  shell::testing::RunCaseFileNameCase(GirderBatchRowProgram());
}

TEST(GirderBatchRow, ChoosingAFailingRowSaysItsCauseAsItsResultLine) {
  shell::testing::RunFailingRowCase(GirderBatchRowProgram());
}

}  // namespace
}  // namespace solvane
