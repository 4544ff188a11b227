// The girder main window's fields, options, commands and context menu,
// driven offscreen in both locales.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/file_dialog.h"
#include "platform/qt/window_kit.h"
#include "shell/qt/program_window.h"
#include "solvane/app/bracket_window.h"
#include "solvane/app/girder_dialogs.h"
#include "solvane/app/girder_result_list.h"
#include "solvane/engine/girder_engine.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

class GirderWindowTest : public ::testing::Test {
 protected:
  explicit GirderWindowTest(char separator = '.') : separator_(separator) {}
  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator(separator_);
    window = StartGirderProgram(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    messages.clear();
  }
  void TearDown() override {
    window.reset();
    platform::SetDecimalSeparator('.');
  }
  GirderCase& Case() { return window->state().girder; }
  QLineEdit* Field(const char* name) const { return window->findChild<QLineEdit*>(name); }
  std::string Text(const char* name) const { return Field(name)->text().toStdString(); }
  std::string FocusName() const {
    const QWidget* w = QApplication::focusWidget();
    return w == nullptr ? "(none)" : w->objectName().toStdString();
  }
  void Type(const char* name, const QString& text) {
    QLineEdit* field = Field(name);
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(field->hasFocus()) << name;
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // Leaves the field by Tab-less focus on the result list (no input field).
  void Leave() {
    fillsBefore = window->resultListFills();
    window->ListView1->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
  }
  // A calculation ran: its results or its failure are listed.
  bool Recalculated() const { return window->resultListFills() > fillsBefore || window->calculationFailed(); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& entry : messages.entries()) texts.push_back(entry.text.toStdString());
    return texts;
  }
  std::vector<std::string> Column0() const {
    std::vector<std::string> rows;
    for (int i = 0; i < window->ListView1->topLevelItemCount(); ++i) {
      rows.push_back(window->ListView1->topLevelItem(i)->text(0).toStdString());
    }
    return rows;
  }

  kiravel::testing::TemporarySettings settings;
  platform::MessageLog messages;
  testing::GirderProgramFolder folder;
  std::unique_ptr<GirderMainWindow> window;
  int fillsBefore = 0;

 private:
  char separator_;
};

class GirderCommaWindowTest : public GirderWindowTest {
 protected:
  GirderCommaWindowTest() : GirderWindowTest(',') {}
};

using Vec = std::vector<std::string>;

TEST_F(GirderWindowTest, FieldCommitsInAPointLocale) {
  Type("it", "1,5");
  Leave();
  EXPECT_EQ(Case().t, 1.5);
  EXPECT_EQ(Text("it"), "1.5");
  Type("it", "1.5");
  Leave();
  EXPECT_EQ(Text("it"), "1.5");

  // An empty L1 is 0: shown "00", warned, and calculated with.
  messages.clear();
  Type("il1", "");
  Field("il1")->clear();
  Leave();
  EXPECT_EQ(Case().l1, 0);
  EXPECT_EQ(Text("il1"), "00");
  ASSERT_FALSE(messages.entries().empty());
  EXPECT_EQ(Messages()[0], " l1 >= 50 ");
  EXPECT_TRUE(Recalculated());
}

// The case holds the refused value and is calculated: the list names the
// refusal in place of results made with the value before.
TEST_F(GirderWindowTest, RefusedMaterialFactorIsKeptAndListedAsRefused) {
  Type("igm", "0.49");
  Leave();
  EXPECT_EQ(Messages(), Vec{" 0.5 < gm < 2.5 "});
  EXPECT_EQ(Case().gm, 0.49f);
  EXPECT_EQ(Column0(), Vec{"Calculation failed, no results - Calc Error, input out of range: Materialfactor"});
  EXPECT_EQ(FocusName(), "igm");
}

TEST_F(GirderWindowTest, ModulusIsJudgedByItsDisplay) {
  Type("ie", "999.9");
  Leave();
  EXPECT_EQ(Text("ie"), "1.00E+3");
  // Accepted: no warning of the field (the calculation may warn of its own).
  for (const std::string& m : Messages()) EXPECT_NE(m, " 1000 <= E-modulus ");
  EXPECT_EQ(Case().e, 999.9f);
  messages.clear();
  Type("ie", "999.4");
  Leave();
  EXPECT_EQ(Text("ie"), "9.99E+2");
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages()[0], " 1000 <= E-modulus ");
  EXPECT_TRUE(Recalculated());
}

TEST_F(GirderWindowTest, SpacingAndPressureShowTheirPatterns) {
  Type("is1", "9.9");
  Leave();
  EXPECT_EQ(Text("is1"), "10");
  EXPECT_EQ(Messages(), Vec{" 10 <= s1  "});
  EXPECT_FLOAT_EQ(static_cast<float>(Case().s1), 9.9f);
  EXPECT_TRUE(Recalculated());
  messages.clear();
  Type("ip1", "-0.05");
  Leave();
  EXPECT_EQ(Text("ip1"), "-0.050");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GirderWindowTest, EnterAndArrowPaths) {
  Field("ie")->setFocus();
  QTest::keyClick(Field("ie"), Qt::Key_Return);
  EXPECT_EQ(FocusName(), "il1");
  Field("ip1")->setFocus();
  QTest::keyClick(Field("ip1"), Qt::Key_Down);
  EXPECT_EQ(FocusName(), "il1");
  QTest::keyClick(Field("il1"), Qt::Key_Up);
  EXPECT_EQ(FocusName(), "ip1");
  QTest::keyClick(Field("ip1"), Qt::Key_Return);
  EXPECT_EQ(FocusName(), "iproj");
  // Continuous with user values: Enter in ie goes to ilkc.
  window->optcontno->click();
  Field("ie")->setFocus();
  QTest::keyClick(Field("ie"), Qt::Key_Return);
  EXPECT_EQ(FocusName(), "ilkc");
  // Up and Down in ie do not move.
  Field("ie")->setFocus();
  QTest::keyClick(Field("ie"), Qt::Key_Down);
  EXPECT_EQ(FocusName(), "ie");
}

TEST_F(GirderCommaWindowTest, FieldCommitsInACommaLocale) {
  Type("it", "1.5");
  Leave();
  EXPECT_EQ(Text("it"), "1,5");
  EXPECT_EQ(Case().t, 1.5);
  messages.clear();
  Type("il1", "abc");
  Leave();
  EXPECT_EQ(Messages(), Vec{"Input string mismatch "});
  EXPECT_EQ(Case().l1, 3000);
}

TEST_F(GirderWindowTest, PanelLengthIsCorrectedWithItsMessage) {
  Type("ilpp", "4000");
  Leave();
  EXPECT_EQ(Messages(), Vec{" Lp >= (L1+L2),Program corrects the value  "});
  EXPECT_EQ(Case().lpp, 5000);
  EXPECT_EQ(Text("ilpp"), "5000");
  EXPECT_EQ(FocusName(), "ilpp");
}

TEST_F(GirderWindowTest, LoadedWsdCaseKeepsItsFactors) {
  GirderCase& c = Case();
  c.safetyFormat = Wsd;
  c.gm = 1.0f;
  c.ufa = 0.8;
  window->RefreshGirderMainForm();
  EXPECT_EQ(Text("igm"), "1.00");
  EXPECT_EQ(Text("iufa"), "0.80");
  EXPECT_EQ(c.ufa, 0.8);  // never rounded to a 32-bit float
  EXPECT_TRUE(window->opt_wsd->isChecked());
  EXPECT_EQ(window->text_uf->text(), "Basic Usage Factor, n0 =");
  EXPECT_FALSE(window->cmd_uf->isHidden());
  // A typed ufa keeps its value across a refresh.
  Type("iufa", "0.85");
  Leave();
  window->RefreshGirderMainForm();
  EXPECT_EQ(c.ufa, static_cast<double>(0.85f));
}

TEST_F(GirderWindowTest, OptionsAndCommands) {
  // WSD then LRFD gives gm 1.15; LRFD then WSD 1.0.
  window->opt_wsd->click();
  EXPECT_EQ(Case().gm, 1.0f);
  window->opt_lrfd->click();
  EXPECT_EQ(Case().gm, 1.15f);
  // Yield disables the z* box and the diagram button; Buckling enables the box again.
  window->optyield->click();
  EXPECT_FALSE(window->z_chbox->isEnabled());
  EXPECT_FALSE(window->chart1->isEnabled());
  EXPECT_EQ(Column0()[0], "GIRDER YIELD CHECK:");
  window->optbuckling->click();
  EXPECT_TRUE(window->z_chbox->isEnabled());
  // Method 2 hides the method info button.
  window->owidthno->click();
  EXPECT_TRUE(window->glasses3->isHidden());
  window->owidthyes->click();
  EXPECT_FALSE(window->glasses3->isHidden());
  // The sniped tab: its own choice, no point-1 rows.
  window->sstabcont->setCurrentIndex(1);
  EXPECT_EQ(Case().supportCondition, Sniped);
  EXPECT_FALSE(window->z_chbox->isEnabled());
  EXPECT_EQ(Column0()[0], "GIRDER BUCKLING CONTROL:  (2 = field  g = girder, p = plate)");
  // "+/-" twice gives the pressure back, each press recalculating.
  const int fills = window->resultListFills();
  window->Command3->click();
  EXPECT_EQ(Text("ip1"), "-0.050");
  window->Command3->click();
  EXPECT_EQ(Case().p1, 0.05);
  EXPECT_EQ(window->resultListFills(), fills + 2);
  // RHS hides the tripping info button, bulb flat shows it.
  window->mnugirdertype[7]->trigger();
  EXPECT_TRUE(window->glasses4->isHidden());
  window->mnugirdertype[6]->trigger();
  EXPECT_FALSE(window->glasses4->isHidden());
  // File > New: the defaults again, the caption kept.
  Case().l1 = 1234;
  window->mnunew->trigger();
  EXPECT_EQ(Case().l1, 3000);
  EXPECT_EQ(Case().girderType, 3);
  EXPECT_EQ(Text("il1"), "3000");
}

TEST_F(GirderWindowTest, UserDefinedMaterialEnablesItsYieldBox) {
  const int last = window->state().materials.matLast[0];
  window->cbofyp->setCurrentIndex(last);
  EXPECT_TRUE(window->ifyp->isEnabled());
  window->cbofyp->setCurrentIndex(0);
  EXPECT_FALSE(window->ifyp->isEnabled());
}

TEST_F(GirderWindowTest, RightClickOnATextBoxOpensTheProfileMenuOnly) {
  int popups = 0;
  window->profileMenuHook = [&](const QPoint&) { ++popups; };
  QTest::mouseClick(Field("il1"), Qt::RightButton);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(Case().l1, 3000);  // not committed by the right click
  QTest::mouseClick(window->ListView1->viewport(), Qt::RightButton);
  QTest::mouseClick(window->glasses3, Qt::RightButton);
  QTest::mouseClick(window->girderprof, Qt::RightButton);
  EXPECT_EQ(popups, 4);
  // No profile menu on these; a left click opens none either.
  QTest::mouseClick(window->CmdResult, Qt::RightButton);
  QTest::mouseClick(window->opt_lrfd, Qt::RightButton);
  QTest::mouseClick(window->cbofyp, Qt::RightButton);
  QTest::mouseClick(window->ListView1->viewport(), Qt::LeftButton);
  EXPECT_EQ(popups, 4);
}

TEST_F(GirderWindowTest, ResultViewsListTheirRows) {
  GirderState& s = window->state();
  s.buckling.zstar = 0.0125;
  const GirderResultView buckling = GirderBucklingRows(s);
  ASSERT_GE(buckling.rows.size(), 2u);
  const std::string& info = buckling.rows[1].control;
  EXPECT_NE(info.find("    z* = 12.5 mm"), std::string::npos) << info;
  EXPECT_EQ(info.substr(0, 5), "Le = ");
  // Tied governing factors: the first of UF1g, UF1p, UF2g, UF2p.
  s.girder.onlyPoint2 = 0;
  s.buckling.UF1g = 0.5;
  s.buckling.UF1p = 0.7;
  s.buckling.UF2g = 0.7f;
  s.buckling.UF2p = 0.7;
  EXPECT_EQ(&GoverningGirderLine(s), &s.lines.uf1pLine);
  s.buckling.UF1g = 0.7;
  EXPECT_EQ(&GoverningGirderLine(s), &s.lines.uf1gLine);
  // Only point 2: the plate side on a tie.
  s.girder.onlyPoint2 = 1;
  EXPECT_EQ(&GoverningGirderLine(s), &s.lines.uf2pLine);
  // No pressure: no section-modulus block in the yield view.
  s.girder.p1 = 0;
  for (const shell::ResultRow& row : GirderYieldRows(s).rows) {
    EXPECT_EQ(row.control.find("SECTION MODULUS"), std::string::npos);
  }
}

TEST_F(GirderWindowTest, WindowHasItsStartUpSize) {
  EXPECT_EQ(window->frameGeometry().size(), shell::ProgramWindowSize(platform::ScreenDpi(window.get())));
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

TEST_F(GirderWindowTest, FailedCalculationIsReportedAndListed) {
  Type("ie", "0");
  Leave();
  // The calculation names the input before any step divides by it: the
  // field's warning is the one box, the list says why.
  EXPECT_EQ(Messages(), Vec{" 1000 <= E-modulus "});
  EXPECT_TRUE(window->calculationFailed());
  EXPECT_EQ(window->ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(window->ListView1->topLevelItem(0)->text(0).toStdString(),
            "Calculation failed, no results - the E-modulus E = 0 MPa is zero or negative");
  // The window goes on: a good value lists results again.
  Type("ie", "210000");
  Leave();
  EXPECT_FALSE(window->calculationFailed());
  EXPECT_GT(window->ListView1->topLevelItemCount(), 2);
}

TEST_F(GirderWindowTest, SaveWithoutADialogReportsAFailedWrite) {
  window->state().run.currentFile = folder.Path("missing/folder/case.solv");
  window->mnusave->trigger();
  const std::string missing = folder.Path("missing/folder/case.solv");
  EXPECT_EQ(Messages(), Vec{"can't save file - " + missing + "\nPath not found: " + missing});
  // Without a file the dialog asks before it replaces one.
  window->state().run.currentFile = "New File";
  bool asks = false;
  const platform::FileDialogHook previous = platform::SetFileDialogHook([&](const platform::FileDialogRequest& r) {
    asks = r.overwritePrompt;
    return platform::FileDialogResult{folder.File("new.solv"), 1};
  });
  window->mnusave->trigger();
  platform::SetFileDialogHook(previous);
  EXPECT_TRUE(asks);
  EXPECT_EQ(window->state().run.currentFile, folder.Path("new.solv"));
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

TEST_F(GirderWindowTest, CombinedViewListsTheGoverningLinesAndTheBracketWindowNamesTheGirder) {
  window->Option1->click();
  const std::vector<std::string> rows = Column0();
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0], "GIRDER BUCKLING CONTROL:  (1 = Support, 2 = field  g = girder, p = plate)");
  EXPECT_EQ(rows[1].substr(0, 2), "UF");
  bool yieldHeading = false;
  for (const std::string& row : rows) {
    if (row.rfind("GIRDER YIELD CHECK:(check at points 1-2, plate(p) and girder(g)). Effective width Le = ", 0) == 0) {
      yieldHeading = row.find(" , ref DNV OS C101, sec 5, G400") != std::string::npos;
    }
  }
  EXPECT_TRUE(yieldHeading);
  EXPECT_EQ(window->ListView1->columnCount(), 3);
  window->bracket_pic->click();
  auto* bracket = window->findChild<BracketWindow*>();
  ASSERT_NE(bracket, nullptr);
  EXPECT_EQ(bracket->girder->text(), window->girderprof->text());
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

TEST_F(GirderWindowTest, ProfileMenuAndButtonsOpenTheGirderDialogsAndOpenClosesThem) {
  window->mnugirdertype[3]->trigger();  // "T-built-up"
  QWidget* girdertb = LoadedGirderProfileDialog(window.get(), 3);
  ASSERT_NE(girdertb, nullptr);
  EXPECT_EQ(girdertb->objectName(), "girdertb");
  EXPECT_EQ(Case().girderType, 3);
  window->mnustiffenertype[6]->trigger();  // "&Bulb Flat"
  EXPECT_NE(LoadedGirderStiffenerDialog(window.get(), 6), nullptr);
  EXPECT_EQ(Case().stiffenerType, 6);
  // File > New leaves them open; a read closes them all.
  window->mnunew->trigger();
  EXPECT_NE(LoadedGirderProfileDialog(window.get(), 3), nullptr);
  window->CloseProfileDialogs();
  EXPECT_EQ(LoadedGirderProfileDialog(window.get(), 3), nullptr);
  EXPECT_EQ(LoadedGirderStiffenerDialog(window.get(), 6), nullptr);
  // The picture button opens the current girder's dialog.
  window->cmdpic_gird->click();
  EXPECT_NE(LoadedGirderProfileDialog(window.get(), Case().girderType), nullptr);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// One user action gives the recalculations its handlers imply, never a loop:
// the safety format's handler calculates once and refreshes the window, whose
// two material lists calculate once more, together, when the window shows
// the whole case.
TEST_F(GirderWindowTest, OneSafetyFormatClickCalculatesTwice) {
  const int before = window->resultListFills();
  window->opt_wsd->click();
  EXPECT_EQ(window->resultListFills() - before, 2);
  EXPECT_EQ(Case().gm, 1.0f);
  const int again = window->resultListFills();
  window->opt_wsd->click();  // already chosen: nothing runs
  EXPECT_EQ(window->resultListFills(), again);
}

}  // namespace
}  // namespace solvane
