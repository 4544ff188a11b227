// The main window's option buttons, check boxes, tab, material lists and
// commands, driven on the real window offscreen: what each stores in the case,
// which controls it shows, hides, enables or disables, and how many
// calculations one action runs; the form refresh; the stiffener-profile popup.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

#include "kiravel/app/main_window.h"
#include "kiravel/app/result_views.h"
#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "program_folder.h"
#include "qt_test_support.h"
#include "shell/qt/print_driver.h"

namespace kiravel {
namespace {

// Fixture that starts a real main window on a temporary program folder for each test and captures
// its messages in `messages`. The members are built in declaration order and destroyed in reverse,
// so the settings, the message log and the folder exist before the window and outlive it.
// `TearDown` also resets the window explicitly, before any of them go.
class ControlsTest : public ::testing::Test {
 protected:
  // Each step asserts, so a window that fails to start or to activate stops the test before it
  // touches a null pointer. The print hook is swapped only after the window is up, and the hook
  // that was in force is kept for `TearDown` to restore.
  void SetUp() override {
    // `StartPanelOn` hands back ownership in a `unique_ptr`, so the window lives exactly as long
    // as this fixture holds it.
    window = testing::StartPanelOn(folder);
    ASSERT_NE(window, nullptr);
    // "Error in databasefile", over the window shown: the folder has no start-up batch.
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    // Drops the start-up error so that every test's message checks see only what its own actions
    // produced.
    messages.clear();
    // The print commands end in the printer dialog: cancelled here.
    previousPrintHook_ = shell::SetPrintDialogHook([](QPrinter&) { return false; });
  }
  // Undoes `SetUp` in reverse: the previous print hook comes back first, then the window is
  // destroyed while the fixture's folder and settings still exist.
  void TearDown() override {
    shell::SetPrintDialogHook(previousPrintHook_);
    window.reset();
    // Some tests switch the number format to a comma; putting the point back keeps that switch
    // from reaching the next test.
    platform::SetDecimalSeparator('.');
  }
  // The print-dialog hook that was installed before `SetUp` replaced it with the cancelling one.
  shell::PrintDialogHook previousPrintHook_;

  // Shortcut to the panel data the window calculates from; writing through it changes the case
  // without touching any control.
  PanelCase& Case() { return window->state().panel; }
  // Shortcut to the run settings (check mode, deformation, report kind) that sit beside the panel
  // data.
  RunState& Run() { return window->state().run; }
  // Uses `isVisibleTo` on the window rather than `isVisible`, so a control counts as shown when it
  // would be visible with the window, even while the window itself is hidden offscreen.
  bool Shown(const QWidget* w) const { return w->isVisibleTo(window.get()); }
  // Calculations run by an action: each one fills the result list once.
  int FillsBy(const std::function<void()>& action) {
    // Works by difference on the window's fill counter. For example, 5 fills before and 7 after
    // means the action ran 2 calculations.
    const int before = window->resultListFills();
    action();
    return window->resultListFills() - before;
  }

  // Temporary settings for the program, in place for the whole life of the window.
  testing::TemporarySettings settings;
  // Collects every message box text and style the window raises, instead of showing the box.
  platform::MessageLog messages;
  // The temporary program folder the window starts on; the help test creates its manuals inside
  // it.
  testing::ProgramFolder folder;
  // The window under test, created fresh in every `SetUp`, so each test and each parameter starts
  // from the New-file case.
  std::unique_ptr<kiravel> window;
};

// ---------------------------------------------------- options and check boxes

// Whether the result list holds a row that begins with the text.
bool Listed(const kiravel& w, const QString& start) {
  // Looks only at top-level rows and only at their first column, comparing by prefix. An empty
  // list gives false.
  for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
    if (w.ListView1->topLevelItem(i)->text(0).startsWith(start)) return true;
  }
  return false;
}

// One user action on the New-file case: what the case holds afterwards, what
// the window shows, and the calculations it runs.
struct ActionCase {
  // Test name used by `PrintTo` and by the instantiation; it must be unique and a valid
  // identifier.
  const char* name;
  // The user action, run on a window that was just started.
  std::function<void(kiravel&)> act;
  // Checks on the case and on the controls, run after the action.
  std::function<void(kiravel&)> expect;
  // Expected number of result-list fills, which is one per calculation the action triggers.
  int calculations;
};

// Lets GoogleTest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

// Combines the window fixture with one `ActionCase` per instantiated test.
class OptionTest : public ControlsTest, public ::testing::WithParamInterface<ActionCase> {};

// Each case is checked three ways: the calculation count around `act`, the state checks in
// `expect`, and an empty message log. Any stray messages are joined with '|' into the failure
// text.
TEST_P(OptionTest, StoresShowsAndCalculates) {
  const ActionCase& c = GetParam();
  EXPECT_EQ(FillsBy([&] { c.act(*window); }), c.calculations);
  c.expect(*window);
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join('|').toStdString();
}

// Every entry begins on the New-file case: LRFD, buckling, continuous with recommended values, and
// a clamped plate.
const ActionCase kActions[] = {
    {"Wsd",
     [](kiravel& w) {
       // Sets a factor different from the WSD default first, so that the expected 1.0 proves the
       // option overwrites gm rather than leaving it.
       w.state().panel.gm = 1.3f;
       w.opt_wsd->click();
     },
     [](kiravel& w) {
       EXPECT_EQ(w.state().panel.safetyFormat, Wsd);
       EXPECT_EQ(w.state().panel.gm, 1.0f);
       // The material factor field shows two decimals.
       EXPECT_EQ(w.igm->text(), "1.00");
       EXPECT_EQ(w.text_uf->text(), "Basic Usage Factor, n0 =");
       EXPECT_TRUE(w.cmd_uf->isVisibleTo(&w));
     },
     1},
    {"LrfdAfterWsd",
     [](kiravel& w) {
       // WSD is clicked first so that the LRFD click is a real change. Each click runs one
       // calculation, which gives the 2 expected.
       w.opt_wsd->click();
       w.state().panel.gm = 1.3f;
       w.state().panel.ufa = 0.8f;
       w.opt_lrfd->click();
     },
     [](kiravel& w) {
       EXPECT_EQ(w.state().panel.safetyFormat, Lrfd);
       // LRFD resets gm to 1.15 even though 1.3 was typed, while ufa is left alone.
       EXPECT_EQ(w.state().panel.gm, 1.15f);
       EXPECT_EQ(w.state().panel.ufa, 0.8f) << "the usage factor stays as typed";
       EXPECT_EQ(w.igm->text(), "1.15");
       EXPECT_EQ(w.text_uf->text(), "Allowable Usage Factor, UF =");
       EXPECT_FALSE(w.cmd_uf->isVisibleTo(&w));
     },
     2},
    {"SelectedOptionAgain", [](kiravel& w) { w.opt_lrfd->click(); },
     [](kiravel& w) { EXPECT_EQ(w.state().panel.gm, 1.15f); }, 0},
    {"Yield", [](kiravel& w) { w.optyield->click(); },
     [](kiravel& w) {
       // The yield view shows fr23 and hides fr24. It disables the z* box and its chart, and the
       // result list carries the yield row without the buckling row.
       EXPECT_EQ(w.state().run.checkMode, Yield);
       EXPECT_TRUE(w.fr23->isVisibleTo(&w));
       EXPECT_FALSE(w.fr24->isVisibleTo(&w));
       EXPECT_FALSE(w.z_chbox->isEnabled());
       EXPECT_FALSE(w.chart1->isEnabled());
       EXPECT_FALSE(w.def_chbox->isVisibleTo(&w));
       EXPECT_TRUE(Listed(w, "STIFFENER YIELD CHECK"));
       EXPECT_FALSE(Listed(w, "STIFFENER BUCKLING CHECK"));
     },
     1},
    {"BucklingAndYield", [](kiravel& w) { w.Option1->click(); },
     [](kiravel& w) {
       // The combined view shows both check rows in the result list.
       EXPECT_EQ(w.state().run.checkMode, BucklingAndYield);
       EXPECT_TRUE(w.fr23->isVisibleTo(&w));
       EXPECT_TRUE(Listed(w, "STIFFENER YIELD CHECK"));
       EXPECT_TRUE(Listed(w, "STIFFENER BUCKLING CHECK"));
     },
     1},
    {"BucklingAfterYield",
     [](kiravel& w) {
       // One calculation for each of the two changes of view.
       w.optyield->click();
       w.optbuckling->click();
     },
     [](kiravel& w) {
       EXPECT_EQ(w.state().run.checkMode, Buckling);
       EXPECT_FALSE(w.fr23->isVisibleTo(&w));
       EXPECT_TRUE(w.def_chbox->isVisibleTo(&w));
       // Returning to buckling leaves stiffness control off, and the yield row leaves the result
       // list.
       EXPECT_EQ(w.state().panel.stiffnessControl, 0);
       EXPECT_FALSE(Listed(w, "STIFFENER YIELD CHECK"));
       EXPECT_TRUE(Listed(w, "STIFFENER BUCKLING CHECK"));
     },
     2},
    // The combined view leaves "- Incl. deformation" as the yield view left it.
    {"BucklingAndYieldAfterYield",
     [](kiravel& w) {
       // Two changes of view, one calculation each. The z* box comes back enabled here, while the
       // deformation box stays hidden.
       w.optyield->click();
       w.Option1->click();
     },
     [](kiravel& w) {
       EXPECT_EQ(w.state().run.checkMode, BucklingAndYield);
       EXPECT_FALSE(w.def_chbox->isVisibleTo(&w));
       EXPECT_TRUE(w.z_chbox->isEnabled());
     },
     2},
    {"TypedContinuousValues", [](kiravel& w) { w.optcontno->click(); },
     [](kiravel& w) {
       // Typed values enable all three continuous fields.
       EXPECT_EQ(w.state().panel.contUserValues, UserValues);
       for (QLineEdit* f : {w.ilkc, w.imcf, w.imcs}) EXPECT_TRUE(f->isEnabled());
     },
     1},
    {"RecommendedContinuousValues",
     [](kiravel& w) {
       // Two clicks that each change the selection, so 2 calculations.
       w.optcontno->click();
       w.Optcontyes->click();
     },
     [](kiravel& w) {
       EXPECT_EQ(w.state().panel.contUserValues, Recommended);
       // Recommended values disable the continuous fields again.
       for (QLineEdit* f : {w.ilkc, w.imcf, w.imcs}) EXPECT_FALSE(f->isEnabled());
     },
     2},
    // The first change to the sniped tab selects its option (a calculation)
    // before the tab's own calculation.
    {"SnipedTab", [](kiravel& w) { w.sstabcont->setCurrentIndex(1); },
     [](kiravel& w) {
       // The tab change stores Sniped in the case and selects the recommended sniped option.
       // Stiffness control is still 0, so the web-stiffener frame stays hidden.
       EXPECT_EQ(w.state().panel.supportCondition, Sniped);
       EXPECT_TRUE(w.optsnipedyes->isChecked());
       EXPECT_FALSE(w.fr24->isVisibleTo(&w)) << "stiffness control is off";
       EXPECT_FALSE(w.z_chbox->isEnabled());
       EXPECT_FALSE(w.chart1->isEnabled());
     },
     2},
    {"ContinuousTabAgain",
     [](kiravel& w) {
       // The first change to the sniped tab costs 2 calculations and the change back costs 1,
       // giving 3. Returning to the continuous tab reselects its recommended option.
       w.sstabcont->setCurrentIndex(1);
       w.sstabcont->setCurrentIndex(0);
     },
     [](kiravel& w) {
       EXPECT_EQ(w.state().panel.supportCondition, Continuous);
       EXPECT_TRUE(w.Optcontyes->isChecked());
     },
     3},
    {"TypedSnipedValues",
     [](kiravel& w) {
       // 2 calculations for the tab plus 1 for choosing typed sniped values.
       w.sstabcont->setCurrentIndex(1);
       w.optsnipedno->click();
     },
     [](kiravel& w) {
       EXPECT_EQ(w.state().panel.snipedUserValues, UserValues);
       // Typed sniped values enable both sniped fields.
       for (QLineEdit* f : {w.ilks, w.imsf}) EXPECT_TRUE(f->isEnabled());
     },
     3},
    {"StiffnessControl",
     [](kiravel& w) {
       w.sstabcont->setCurrentIndex(1);
       w.chkStiffness->click();
     },
     [](kiravel& w) {
       EXPECT_EQ(w.state().panel.stiffnessControl, 1);
       EXPECT_TRUE(w.fr24->isVisibleTo(&w));
       // Ticking the box leaves the transverse web-stiffener option selected, and the stiffness
       // row appears in the result list.
       EXPECT_TRUE(w.optTrans->isChecked());
       EXPECT_TRUE(Listed(w, "STIFFENER STIFFNESS:"));
     },
     // tab (2), then optTrans becomes selected (1) and the box's own calculation (1)
     4},
    {"LongitudinalWebStiffener",
     [](kiravel& w) {
       // The 4 calculations of the stiffness case plus 1 for the longitudinal option.
       w.sstabcont->setCurrentIndex(1);
       w.chkStiffness->click();
       w.optLong->click();
     },
     [](kiravel& w) { EXPECT_EQ(w.state().panel.webStiffenerDirection, Longitudinal); }, 5},
    {"StiffnessOffAgain",
     [](kiravel& w) {
       // 2 for the tab, 2 for the tick and 1 for the untick: unticking selects no other option.
       w.sstabcont->setCurrentIndex(1);
       w.chkStiffness->click();
       w.chkStiffness->click();
     },
     [](kiravel& w) {
       // Unticking stores 0, hides the frame and takes the stiffness row out of the list.
       EXPECT_EQ(w.state().panel.stiffnessControl, 0);
       EXPECT_FALSE(w.fr24->isVisibleTo(&w));
       EXPECT_FALSE(Listed(w, "STIFFENER STIFFNESS:"));
     },
     5},
    {"SimplySupportedPlate", [](kiravel& w) { w.optkpp_simple->click(); },
     [](kiravel& w) {
       // A simply supported plate stores fixation 1.0 and sets kpp to 0.5.
       EXPECT_EQ(w.state().panel.plateFixation, 1.0f);
       EXPECT_EQ(w.state().panel.kpp, 0.5f);
     },
     1},
    {"ClampedPlateAgain",
     [](kiravel& w) {
       // The second click goes back to the clamped plate, so fixation is stored as 0.0 again after
       // 2 calculations.
       w.optkpp_simple->click();
       w.optkpp_clamped->click();
     },
     [](kiravel& w) { EXPECT_EQ(w.state().panel.plateFixation, 0.0f); }, 2},
    // The box may be disabled by the shear check: set as the program would.
    {"ConsiderShear", [](kiravel& w) { platform::SetCheckValue(w.shear_chbox, true); },
     [](kiravel& w) { EXPECT_EQ(w.state().panel.considerShear, 1); }, 1},
    {"OptimizeZstar", [](kiravel& w) { w.z_chbox->click(); },
     [](kiravel& w) {
       // Ticking z* stores 1 and enables its chart button.
       EXPECT_EQ(w.state().panel.optimizeZstar, 1);
       EXPECT_TRUE(w.z_chbox->isChecked());
       EXPECT_TRUE(w.chart1->isEnabled());
     },
     1},
    {"IncludeDeformation", [](kiravel& w) { w.def_chbox->click(); },
     [](kiravel& w) {
       // The deformation tick is stored in the run settings, not the panel, and adds the
       // deformation row to the result list.
       EXPECT_EQ(w.state().run.inclDeformation, 1);
       EXPECT_TRUE(Listed(w, "STIFFENER DEFORMATION CHECK:"));
     },
     1},
};

// Test names come from each case's name, so a duplicate name in the table would clash.
INSTANTIATE_TEST_SUITE_P(EveryControl, OptionTest, ::testing::ValuesIn(kActions),
                         [](const ::testing::TestParamInfo<ActionCase>& param) { return param.param.name; });

// Puts the window in the sniped stiffness state first, then checks that the yield view takes
// stiffness control away and that buckling does not bring it back.
TEST_F(ControlsTest, YieldUnticksTheStiffnessControlAndBucklingLeavesItOff) {
  window->sstabcont->setCurrentIndex(1);
  window->chkStiffness->click();
  // Stops the test if ticking the box did not reach the case, since every later check depends on
  // it.
  ASSERT_EQ(Case().stiffnessControl, 1);
  // The untick runs the box's own calculation, then the option's.
  EXPECT_EQ(FillsBy([&] { window->optyield->click(); }), 2);
  EXPECT_FALSE(window->chkStiffness->isChecked());
  EXPECT_EQ(Case().stiffnessControl, 0);
  EXPECT_FALSE(Shown(window->fr24));
  // Back in the buckling view, the box stays unticked and the case stays at 0.
  window->optbuckling->click();
  EXPECT_FALSE(window->chkStiffness->isChecked());
  EXPECT_EQ(Case().stiffnessControl, 0);
  // The tab is still on the sniped page at this point.
  EXPECT_FALSE(window->z_chbox->isEnabled()) << "a sniped stiffener has no z* optimisation";
  EXPECT_TRUE(messages.entries().empty());
}

// The sniped tab is chosen while the yield view is already active, so the tick that follows is
// refused.
TEST_F(ControlsTest, StiffnessControlIsRefusedInTheYieldView) {
  window->optyield->click();
  window->sstabcont->setCurrentIndex(1);
  // The refusal takes the tick back (its calculation), then calculates again.
  EXPECT_EQ(FillsBy([&] { window->chkStiffness->click(); }), 2);
  // Exactly one message is raised, and it is plain rather than a warning.
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text, " Only valid for Stiffener Buckling Control");
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Plain);
  // After the refusal the box, the case and the frame all show stiffness control off.
  EXPECT_FALSE(window->chkStiffness->isChecked());
  EXPECT_EQ(Case().stiffnessControl, 0);
  EXPECT_FALSE(Shown(window->fr24));
}

// Runs the window's activation handling while in the yield view, to check that it does not
// re-enable the z* controls.
TEST_F(ControlsTest, YieldViewKeepsTheZstarControlsDisabledUntilABucklingView) {
  window->optyield->click();
  window->Activated();
  EXPECT_FALSE(window->z_chbox->isEnabled());
  EXPECT_FALSE(window->chart1->isEnabled());
  // Only a buckling view such as the combined one enables the z* box again.
  window->Option1->click();
  EXPECT_TRUE(window->z_chbox->isEnabled());
}

// Stiffness control is set in the case directly, with no tick, so the tab change alone must read
// it from the case.
TEST_F(ControlsTest, SnipedTabShowsTheWebStiffenerFrameOnlyWithStiffnessControl) {
  Case().stiffnessControl = 1;
  window->sstabcont->setCurrentIndex(1);
  EXPECT_TRUE(Shown(window->fr24));
  // Going back to the continuous tab hides the web-stiffener frame even though the case still has
  // stiffness control on.
  window->sstabcont->setCurrentIndex(0);
  EXPECT_FALSE(Shown(window->fr24));
}

// A calculation error inside a click must neither stop the handler nor leave the old results in
// the list.
TEST_F(ControlsTest, RunTimeErrorOfAHandlersCalculationIsShownAndTheHandlerFinishes) {
  Case().s1 = 0;  // no plate field: the calculation divides by zero
  Case().t = 0;
  window->optyield->click();
  ASSERT_EQ(messages.entries().size(), 1u);
  // The engine names the cause it knows, in place of the run-time error.
  EXPECT_EQ(messages.entries()[0].text, "the plate thickness t = 0.0 mm is zero or negative");
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
  // The handler still finishes its own work: the mode is stored, fr23 is shown and z* is disabled.
  EXPECT_EQ(Run().checkMode, Yield);
  EXPECT_TRUE(Shown(window->fr23));
  EXPECT_FALSE(window->z_chbox->isEnabled());
  // The list holds the failure alone, none of the former results.
  ASSERT_EQ(window->ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(window->ListView1->topLevelItem(0)->text(0),
            "Calculation failed, no results - " + QString(messages.entries()[0].text).replace("\n\n", " "));
  EXPECT_TRUE(window->calculationFailed());

  // Gives the case valid dimensions again. The next click must then calculate once with no
  // message, so the failure does not stick.
  Case().s1 = 600;
  Case().t = 20;
  messages.clear();
  EXPECT_EQ(FillsBy([&] { window->optbuckling->click(); }), 1);
  EXPECT_TRUE(messages.entries().empty());
}

// ------------------------------------------------------------ material lists

TEST_F(ControlsTest, MaterialListsLookUpOrLetTheStrengthBeTyped) {
  // The plate list entry at `matLast[0]` is the one that lets the strength be typed.
  const int16_t last = window->state().materials.matLast[0];
  Case().fyp = 420;
  // Choosing it runs one calculation, enables the strength field and keeps the typed 420.
  EXPECT_EQ(FillsBy([&] { window->cbofyp->setCurrentIndex(last); }), 1);
  EXPECT_EQ(Case().fypMatIndex, last);
  EXPECT_TRUE(window->ifyp->isEnabled());
  EXPECT_EQ(Case().fyp, 420.0f) << "the typed strength is kept";

  // Entry 0 looks the strength up instead: the field is disabled and `fyp` is replaced. The field
  // then shows the new value formatted as "#000".
  window->cbofyp->setCurrentIndex(0);
  EXPECT_EQ(Case().fypMatIndex, 0);
  EXPECT_FALSE(window->ifyp->isEnabled());
  EXPECT_NE(Case().fyp, 420.0f);
  EXPECT_EQ(window->ifyp->text().toStdString(), platform::FormatNumber(Case().fyp, "#000"));

  // The stiffener list behaves the same way through `matLast[1]`, and entry 1 there is a look-up
  // entry.
  const int16_t lastStiffener = window->state().materials.matLast[1];
  window->cbofys->setCurrentIndex(lastStiffener);
  EXPECT_EQ(Case().fysMatIndex, lastStiffener);
  EXPECT_TRUE(window->ifys->isEnabled());
  window->cbofys->setCurrentIndex(1);
  EXPECT_FALSE(window->ifys->isEnabled());
}

// Key presses need real focus, so the window is shown and must become the active window before any
// key is sent.
TEST_F(ControlsTest, EnterInTheMaterialListsMovesOn) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->cbofyp->setFocus();
  // Return in the plate list moves focus to the stiffener list, and the keypad Enter there moves
  // it on to the E field.
  QTest::keyClick(window->cbofyp, Qt::Key_Return);
  EXPECT_TRUE(window->cbofys->hasFocus());
  QTest::keyClick(window->cbofys, Qt::Key_Enter);
  EXPECT_TRUE(window->ie->hasFocus());
}

// ------------------------------------------------------------------ refresh

TEST_F(ControlsTest, RefreshOfAWsdCaseKeepsItsOwnFactors) {
  // The case is changed directly, so only the refresh can bring the WSD option, its label and its
  // button into view.
  Case().safetyFormat = Wsd;
  Case().gm = 1.2f;
  Case().ufa = 0.8f;
  // The option's handling calculates and refreshes once more.
  EXPECT_EQ(FillsBy([&] { window->RefreshMainForm(); }), 1);
  EXPECT_TRUE(window->opt_wsd->isChecked());
  EXPECT_EQ(window->text_uf->text(), "Basic Usage Factor, n0 =");
  EXPECT_TRUE(Shown(window->cmd_uf));
  // Selecting WSD during a refresh keeps the case's own gm and ufa instead of the option's
  // defaults, and the fields show them with two decimals.
  EXPECT_EQ(Case().gm, 1.2f);
  EXPECT_EQ(Case().ufa, 0.8f);
  EXPECT_EQ(window->igm->text(), "1.20");
  EXPECT_EQ(window->iufa->text(), "0.80");
}

TEST_F(ControlsTest, RefreshOfAnUnchangedCaseChangesNoControlAndCalculatesNothing) {
  // The refresh compares each control with the case and leaves any control that already agrees, so
  // nothing is calculated.
  EXPECT_EQ(FillsBy([&] { window->RefreshMainForm(); }), 0);
  // Checked again after the user has moved to the yield view and the sniped tab. Those choices are
  // already in the case, so the refresh still changes nothing.
  window->optyield->click();
  window->sstabcont->setCurrentIndex(1);
  EXPECT_EQ(FillsBy([&] { window->RefreshMainForm(); }), 0);
  EXPECT_TRUE(window->optyield->isChecked());
  EXPECT_FALSE(window->optbuckling->isChecked());
}

// A refresh runs the handling of each control whose state it changes, once,
// as a click would, but calculates once for them all, when every control
// shows the case; the window starts from the New-file case (LRFD, buckling,
// continuous with recommended values, clamped plate, no shear reduction).
struct RefreshCase {
  // Name used by `PrintTo` and for the test name.
  const char* name;
  // Optional; nullptr means the case is changed straight from the New-file state.
  std::function<void(kiravel&)> before;  // user actions before the case changes
  // Edits the stored state directly, never through a control.
  std::function<void(PanelState&)> change;
  // Checks on the controls and the case after the refresh.
  std::function<void(kiravel&)> expect;
  // Expected result-list fills for the first refresh.
  int calculations;
};

// Prints a failing parameter by its name.
void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

// The window fixture with one `RefreshCase` per instantiated test.
class RefreshTest : public ControlsTest, public ::testing::WithParamInterface<RefreshCase> {};

// Runs `before`, then `change`, then a refresh that must calculate as often as expected. A second
// refresh must calculate nothing, because every control now matches the case.
TEST_P(RefreshTest, RunsTheHandlingOfEachChangedControlOnce) {
  const RefreshCase& c = GetParam();
  // The table uses nullptr for cases that need no earlier user action.
  if (c.before) c.before(*window);
  c.change(window->state());
  EXPECT_EQ(FillsBy([&] { window->RefreshMainForm(); }), c.calculations);
  c.expect(*window);
  EXPECT_EQ(FillsBy([&] { window->RefreshMainForm(); }), 0) << "a second refresh changes nothing";
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join('|').toStdString();
}

const RefreshCase kRefreshCases[] = {
    {"SimplySupportedPlate", nullptr, [](PanelState& s) { s.panel.plateFixation = 1.0f; },
     [](kiravel& w) {
       EXPECT_TRUE(w.optkpp_simple->isChecked());
       EXPECT_EQ(w.state().panel.kpp, 0.5f);
     },
     1},
    {"ConsiderShear", nullptr, [](PanelState& s) { s.panel.considerShear = 1; },
     [](kiravel& w) { EXPECT_TRUE(w.shear_chbox->isChecked()); }, 1},
    {"TypedContinuousValues", nullptr, [](PanelState& s) { s.panel.contUserValues = UserValues; },
     [](kiravel& w) {
       EXPECT_TRUE(w.optcontno->isChecked());
       for (QLineEdit* f : {w.ilkc, w.imcf, w.imcs}) EXPECT_TRUE(f->isEnabled());
     },
     1},
    {"ThreeControlsAtOnce", nullptr,
     [](PanelState& s) {
       // Three controls change in one refresh, yet only one calculation runs.
       s.panel.plateFixation = 1.0f;
       s.panel.considerShear = 1;
       s.panel.contUserValues = UserValues;
     },
     [](kiravel& w) { EXPECT_EQ(w.state().panel.considerShear, 1); }, 1},
    // The tab's handling selects the sniped option before its own.
    {"SnipedCase", nullptr, [](PanelState& s) { s.panel.supportCondition = Sniped; },
     [](kiravel& w) {
       // The sniped case moves the tab to page 1. Stiffness control is still off, so fr24 stays
       // hidden.
       EXPECT_EQ(w.sstabcont->currentIndex(), 1);
       EXPECT_TRUE(w.optsnipedyes->isChecked());
       EXPECT_FALSE(w.fr24->isVisibleTo(&w));
     },
     1},
    // Then the tick selects the web-stiffener option before its own.
    {"SnipedCaseWithStiffnessControl", nullptr,
     [](PanelState& s) {
       // With stiffness control also set, the box is ticked, the transverse option is selected and
       // the stiffness row is listed, all within one calculation.
       s.panel.supportCondition = Sniped;
       s.panel.stiffnessControl = 1;
     },
     [](kiravel& w) {
       EXPECT_TRUE(w.chkStiffness->isChecked());
       EXPECT_TRUE(w.optTrans->isChecked());
       EXPECT_TRUE(w.fr24->isVisibleTo(&w));
       EXPECT_TRUE(Listed(w, "STIFFENER STIFFNESS:"));
     },
     1},
    {"BucklingViewAfterYield", [](kiravel& w) { w.optyield->click(); },
     [](PanelState& s) { s.run.checkMode = Buckling; },
     [](kiravel& w) {
       // The yield view was chosen by a click, so the refresh has to move the option back to
       // buckling and hide fr23.
       EXPECT_TRUE(w.optbuckling->isChecked());
       EXPECT_FALSE(w.optyield->isChecked());
       EXPECT_FALSE(w.fr23->isVisibleTo(&w));
     },
     1},
    // The LRFD handling refreshes once more; the case's own factor wins.
    {"LrfdCaseAfterWsd", [](kiravel& w) { w.opt_wsd->click(); },
     [](PanelState& s) {
       // The case's gm of 1.2 differs from the 1.15 that an LRFD click sets, and the refresh keeps
       // 1.2.
       s.panel.safetyFormat = Lrfd;
       s.panel.gm = 1.2f;
     },
     [](kiravel& w) {
       EXPECT_TRUE(w.opt_lrfd->isChecked());
       EXPECT_FALSE(w.cmd_uf->isVisibleTo(&w));
       EXPECT_EQ(w.state().panel.gm, 1.2f);
       EXPECT_EQ(w.igm->text(), "1.20");
     },
     1},
};

// Test names come from each refresh case's name.
INSTANTIATE_TEST_SUITE_P(ChangedControls, RefreshTest, ::testing::ValuesIn(kRefreshCases),
                         [](const ::testing::TestParamInfo<RefreshCase>& param) { return param.param.name; });

// One value per kind of field format, each checked after a refresh.
TEST_F(ControlsTest, RefreshShowsEveryFieldInItsFormat) {
  Case().fyp = 50;
  Case().e = 210000;
  Case().p1 = 0.03;
  Case().t = 20;
  Case().lks = 3000;
  Case().sigx1 = -100;
  Case().mcs = 12;
  window->RefreshMainForm();
  // Examples of the formats traced: 50 shows as "050" under "#000", 210000 as "2.10E+5", and 0.03
  // with three decimals as "0.030".
  EXPECT_EQ(window->ifyp->text(), "050");
  EXPECT_EQ(window->ie->text(), "2.10E+5");
  EXPECT_EQ(window->ip1->text(), "0.030");
  EXPECT_EQ(window->it->text(), "20.0");
  EXPECT_EQ(window->ilks->text(), "3000");
  EXPECT_EQ(window->isigx1->text(), "-100.0");
  EXPECT_EQ(window->imcs->text(), "12.0");
  // With a comma separator the decimals and the mantissa of the exponent form use a comma, while
  // the exponent sign and digits stay as they were.
  platform::SetDecimalSeparator(',');
  window->RefreshMainForm();
  EXPECT_EQ(window->ip1->text(), "0,030");
  EXPECT_EQ(window->ie->text(), "2,10E+5");
}

// The sniped tab is left with typed values and stiffness control ticked before the case is put
// back to continuous with recommended values.
TEST_F(ControlsTest, RefreshOfAContinuousCaseSetsTheSnipedChoiceBack) {
  window->sstabcont->setCurrentIndex(1);
  window->optsnipedno->click();
  window->chkStiffness->click();
  ASSERT_TRUE(Shown(window->fr24));
  Case().supportCondition = Continuous;
  Case().contUserValues = Recommended;
  // Only the tab's handling calculates, because the continuous recommended option is still
  // selected.
  EXPECT_EQ(FillsBy([&] { window->RefreshMainForm(); }), 1) << "the tab; Optcontyes is still selected";
  EXPECT_EQ(window->sstabcont->currentIndex(), 0);
  // The refresh puts the case's sniped choice back to recommended.
  EXPECT_EQ(Case().snipedUserValues, Recommended);
  EXPECT_FALSE(Shown(window->fr24)) << "a continuous case hides the web-stiffener frame";
  EXPECT_TRUE(window->chkStiffness->isChecked()) << "and leaves the stiffness box alone";
  EXPECT_TRUE(window->ilks->isEnabled()) << "the sniped fields are left as they were";
}

// The whole sniped state is set in the case at once, including the longitudinal direction, and
// then refreshed.
TEST_F(ControlsTest, RefreshOfASnipedCaseWithTypedValues) {
  Case().supportCondition = Sniped;
  Case().snipedUserValues = UserValues;
  Case().stiffnessControl = 1;
  Case().webStiffenerDirection = Longitudinal;
  window->RefreshMainForm();
  EXPECT_EQ(window->sstabcont->currentIndex(), 1);
  EXPECT_TRUE(window->optsnipedno->isChecked());
  EXPECT_TRUE(window->ilks->isEnabled());
  EXPECT_TRUE(window->imsf->isEnabled());
  EXPECT_FALSE(window->ilkc->isEnabled()) << "the continuous fields are left as they were";
  EXPECT_TRUE(window->chkStiffness->isChecked());
  EXPECT_TRUE(Shown(window->fr24));
  EXPECT_TRUE(window->optLong->isChecked());
  // The refresh keeps stiffness control at 1 in the case.
  EXPECT_EQ(Case().stiffnessControl, 1);
}

TEST_F(ControlsTest, RefreshShowsTheCasesDeformationChoiceWithoutCalculating) {
  // A real mouse click needs an active window.
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  QTest::mouseClick(window->def_chbox, Qt::LeftButton);
  ASSERT_EQ(Run().inclDeformation, 1);
  window->optyield->click();
  // Resets the whole state to the New-file case, which has no deformation tick and the buckling
  // view.
  NewFileDefaults(window->state());
  EXPECT_EQ(FillsBy([&] { window->RefreshMainForm(); }), 1) << "the check mode's calculation only";
  EXPECT_FALSE(window->def_chbox->isChecked());
  // The deformation box is unticked and `inclDeformation` goes back to 0, with no calculation of
  // their own.
  EXPECT_EQ(Run().inclDeformation, 0);
  EXPECT_TRUE(window->optbuckling->isChecked());
  EXPECT_EQ(Run().checkMode, Buckling);
}

// A case material index different from the shown one is chosen as a click would choose it, with
// one calculation, and entry 0 disables the typed field.
TEST_F(ControlsTest, RefreshChoosesTheCaseMaterialAsAClickWould) {
  Case().fysMatIndex = 0;
  EXPECT_EQ(FillsBy([&] { window->RefreshMainForm(); }), 1);
  EXPECT_EQ(window->cbofys->currentIndex(), 0);
  EXPECT_FALSE(window->ifys->isEnabled());
}

// ----------------------------------------------------------------- commands

TEST_F(ControlsTest, PressureSignTwiceGivesBackThePressure) {
  // The New-file case has a pressure of 0.03; the rest of the test depends on it.
  ASSERT_EQ(Case().p1, 0.03);
  // Each sign change runs one calculation and rewrites the field with three decimals.
  EXPECT_EQ(FillsBy([&] { window->Command3->click(); }), 1);
  EXPECT_EQ(Case().p1, -0.03);
  EXPECT_EQ(window->ip1->text(), "-0.030");
  window->Command3->click();
  EXPECT_EQ(Case().p1, 0.03);
  EXPECT_EQ(window->ip1->text(), "0.030");

  // With a comma separator the flipped value prints with a comma.
  platform::SetDecimalSeparator(',');
  window->Command3->click();
  EXPECT_EQ(window->ip1->text(), "-0,030");
  // Flipping 0 gives negative zero in floating point, and the field must still print it without a
  // sign.
  Case().p1 = 0;
  window->Command3->click();
  EXPECT_EQ(window->ip1->text(), "0,000") << "no negative zero";
}

TEST_F(ControlsTest, CurveButtonsRefuseThePlateCurveWithoutPressure) {
  Case().p1 = 0;
  // The plate-curve button refuses a zero pressure with a plain message and computes neither
  // curve.
  window->Command6->click();
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text, " No plate capacity curve if psd = 0 ");
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Plain);
  EXPECT_TRUE(window->state().curves.plateCurvePoints.empty());
  EXPECT_TRUE(window->state().curves.stiffCurvePoints.empty());

  messages.clear();
  // Command4 refuses the plate curve too, with its own message for tmin, but then goes on to
  // compute the stiffener curve.
  window->Command4->click();
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text, " No plate capacity curve for tmin if psd = 0 ");
  EXPECT_TRUE(window->state().curves.plateCurvePoints.empty());
  EXPECT_FALSE(window->state().curves.stiffCurvePoints.empty()) << "goes on with the stiffener curve";
}

TEST_F(ControlsTest, PlateCurveOfATensionOnlyCaseSaysWhyThereIsNone) {
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  // Tension in x only, with no y or shear stress, while the pressure is kept above zero.
  Case().sigx1 = 100;
  Case().sigx2 = 100;
  Case().sigy1 = 0;
  Case().sigy3 = 0;
  Case().tau1 = 0;
  Case().p1 = 0.03;
  messages.clear();
  // Clicked with the mouse on the active window, as a user would.
  QTest::mouseClick(window->Command6, Qt::LeftButton);
  // At Sigx = -300 MPa, without shear, the equivalent stress equals the
  // design yield stress: the engine names where.
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text.toStdString(),
            "No plate capacity curve for this case: point A: the equivalent stress Sigj = 300.0 MPa equals "
            "f = 300.0 MPa, no required thickness");
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
  // The curve calculation varies the stresses, then puts the case's own loads back.
  EXPECT_EQ(Case().sigx1, 100) << "the case's loads are given back";
}

TEST_F(ControlsTest, CurveButtonsComputeTheirCurves) {
  Case().p1 = -0.03;  // a negative pressure is a pressure
  // Command6 computes only the plate curve.
  window->Command6->click();
  EXPECT_FALSE(window->state().curves.plateCurvePoints.empty());
  EXPECT_TRUE(window->state().curves.stiffCurvePoints.empty());
  // Command7 adds the stiffener curve.
  window->Command7->click();
  EXPECT_FALSE(window->state().curves.stiffCurvePoints.empty());
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(Case().p1, -0.03) << "the case's loads are given back";
}

// Print commands: the report kind and the refusals for psd = 0.
struct PrintCase {
  const char* name;
  // Pointer to the member holding the menu action, resolved against each test's own window.
  QAction* kiravel::*item;
  // Pressure put into the case before triggering.
  double p1;
  // The report kind the item must store; -1 means the item stores none.
  int16_t reportKind;
  // Expected message text; the empty string means no message is expected.
  const char* message;  // empty: none
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class PrintMenuTest : public ControlsTest, public ::testing::WithParamInterface<PrintCase> {};

// Sets the pressure, triggers the item and checks the stored report kind and any message.
TEST_P(PrintMenuTest, SetsTheReportKind) {
  const PrintCase& c = GetParam();
  Case().p1 = c.p1;
  // The -1 sentinel shows whether an item leaves the report kind untouched.
  Run().reportKind = -1;
  (window.get()->*c.item)->trigger();
  EXPECT_EQ(Run().reportKind, c.reportKind);
  // Tests the first character only, so the empty string stands for "no message".
  if (*c.message == '\0') {
    EXPECT_TRUE(messages.entries().empty()) << messages.texts().join('|').toStdString();
  } else {
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].text, c.message);
  }
}

// Under the File menu, Buckling/Yield with no pressure falls back to the buckling report, and the
// yield item warns. The Print menu items keep their own kind even at zero pressure, and only the
// curve items refuse.
const PrintCase kPrintCases[] = {
    {"FileBuckling", &kiravel::mnuprbu, 0, BucklingReport, ""},
    {"FileYieldWithoutPressure", &kiravel::mnupryi, 0, YieldReport,
     "No lateral pressure ==> No main scantling calculations"},
    {"FileYieldNegativePressure", &kiravel::mnupryi, -0.03, YieldReport, ""},
    {"FileBucklingYieldWithoutPressure", &kiravel::mnuprbuyi, 0, BucklingReport, ""},
    {"FileBucklingYield", &kiravel::mnuprbuyi, 0.03, BucklingAndYieldReport, ""},
    {"FileCapacityCurveDoesNothing", &kiravel::mnuprCapCurve, 0.03, -1, ""},
    {"Buckling", &kiravel::mnuprintbuckling, 0.03, BucklingReport, ""},
    {"YieldWithoutPressure", &kiravel::mnuprintscantling, 0, YieldReport, ""},
    {"BucklingYieldWithoutPressure", &kiravel::mnuprintbucklingscantling, 0, BucklingAndYieldReport, ""},
    {"PlateCurveWithoutPressure", &kiravel::mnuCapCurvePlate, 0, -1, " No plate capacity curve if psd = 0 "},
    {"PlateCurve", &kiravel::mnuCapCurvePlate, 0.03, PlateCapacityCurve, ""},
    {"StiffenerCurve", &kiravel::mnuCapCurveStiff, 0, StiffenerCapacityCurve, ""},
    {"BothCurvesWithoutPressure", &kiravel::mnuCapCurvePlateStiff, 0, PlateStiffenerCapacityCurves,
     " No plate capacity curve if psd = 0 "},
};

// Test names come from each print case's name.
INSTANTIATE_TEST_SUITE_P(EveryItem, PrintMenuTest, ::testing::ValuesIn(kPrintCases),
                         [](const ::testing::TestParamInfo<PrintCase>& param) { return param.param.name; });

// The combined curve item at zero pressure still computes the stiffener curve and skips only the
// plate curve.
TEST_F(ControlsTest, BothCurvesWithoutPressureComputeTheStiffenerCurveOnly) {
  Case().p1 = 0;
  window->mnuCapCurvePlateStiff->trigger();
  EXPECT_TRUE(window->state().curves.plateCurvePoints.empty());
  EXPECT_FALSE(window->state().curves.stiffCurvePoints.empty());
}

TEST_F(ControlsTest, StiffenerProfileItemsSetTheTypeWithoutCalculating) {
  // The items in menu order. Their codes count up from 0 in this order, so reordering the array
  // changes what each code is checked against.
  QAction* const items[] = {window->mnustiffl,  window->mnustifflb,  window->mnustifft,   window->mnustifftb,
                            window->mnustifff,  window->mnustifffb,  window->mnustiffhp,  window->mnustiffrhs,
                            window->mnustiffusp, window->mnustiffib};
  // Expected stiffener type: 0 for the first item, increased once per item.
  int16_t code = 0;
  for (QAction* item : items) {
    // Choosing a profile stores it and calculates nothing.
    EXPECT_EQ(FillsBy([&] { item->trigger(); }), 0) << item->objectName().toStdString();
    EXPECT_EQ(Case().stiffenerType, code) << item->objectName().toStdString();
    ++code;
  }
}

// Opens the manuals through the desktop's handler of file addresses.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  // Each URL handed to `Open`, in the order received.
  QList<QUrl> opened;

 public slots:
  // `QDesktopServices` calls this slot by name, which needs `Q_OBJECT` and the moc file included
  // at the end of this file.
  void Open(const QUrl& url) { opened << url; }
};

TEST_F(ControlsTest, HelpMenuOpensTheManualsOfTheProgramFolder) {
  // Both manuals are expected in the Documentation folder of the program folder.
  const QString theory = folder.path() + "/Documentation/Kiravel Theory Manual.pdf";
  const QString database = folder.path() + "/Documentation/Kiravel Database File.pdf";
  UrlRecorder recorder;
  // Sends every file URL to the recorder, so no real viewer is started.
  QDesktopServices::setUrlHandler("file", &recorder, "Open");
  // A missing manual is reported, not silently ignored.
  window->mnuTheory->trigger();
  window->mnuDatabaseDoc->trigger();
  // Neither manual exists yet, so nothing is opened and each item reports the path it looked for.
  EXPECT_TRUE(recorder.opened.empty());
  EXPECT_EQ(messages.texts(), QStringList({"can't find file - " + theory, "can't find file - " + database}));
  messages.clear();

  // Empty files are enough for the manuals to be found.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Documentation"));
  for (const QString& path : {theory, database}) {
    QFile manual(path);
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
  }
  window->mnuTheory->trigger();
  window->mnuDatabaseDoc->trigger();
  // The handler is removed before the local recorder goes out of scope.
  QDesktopServices::unsetUrlHandler("file");
  // Each manual is opened once, in trigger order, through its local-file URL.
  ASSERT_EQ(recorder.opened.size(), 2);
  EXPECT_EQ(recorder.opened[0].toLocalFile(), theory);
  EXPECT_EQ(recorder.opened[1].toLocalFile(), database);
  EXPECT_TRUE(messages.entries().empty());
}

// ----------------------------------------------------------------- menu tree

QStringList Captions(const QMenu* menu) {
  // Captions in menu order.
  QStringList captions;
  for (const QAction* action : menu->actions()) {
    // A separator is listed as "-", so separator positions are checked along with the texts.
    captions << (action->isSeparator() ? QString("-") : action->text());
  }
  // A menu with no actions gives an empty list.
  return captions;
}

TEST_F(ControlsTest, MenuTreeHasTheCaptionsOfTheForm) {
  QStringList bar;
  // The menu bar's own titles, in order.
  for (const QAction* action : window->menuBar()->actions()) bar << action->text();
  EXPECT_EQ(bar, QStringList({"File", "Stiffener profile", "Database", "Print", "Help"}));
  EXPECT_EQ(Captions(window->mnufile),
            QStringList({"&New", "&Open", "&Save", "Save &As", "-", "Print", "-", "mnurecentfile1",
                         "mnurecentfile2", "mnurecentfile3", "mnurecentfile4", "-", "&Exit"}));
  // The recent-file entry has no text, even though the File menu lists captions at those
  // positions.
  EXPECT_TRUE(window->mnurecentfile[0]->text().isEmpty()) << "a line, without a label";
  EXPECT_EQ(Captions(window->mnuprint1), QStringList({"Buckling", "Yield", "Buckling/Yield", "Capacity Curve"}));
  EXPECT_EQ(Captions(window->mnustiff),
            QStringList({"&L-table", "L-built-up", "&T-table", "T-built-up", "&Flatbar-table", "Flatbar-built-up",
                         "&Bulb Flat", "&RHS", "&Trapez-profile", "I-built-up"}));
  EXPECT_EQ(Captions(window->mnudb), QStringList({"&Open Database"}));
  EXPECT_EQ(Captions(window->mnuprint), QStringList({"Buckling", "Yield", "Buckling/Yield", "Capacity Curve"}));
  EXPECT_EQ(Captions(window->mnuCapCurve), QStringList({"Plate", "Stiffener", "Plate/Stiffener"}));
  EXPECT_EQ(Captions(window->mnuhelp), QStringList({"&Contents", "&Search for Help On . . . ", "Theory Manual",
                                                    "Database File", "-", "&About Kiravel"}));
  // Every recent-file entry is hidden on the New-file start.
  for (QAction* entry : window->mnurecentfile) EXPECT_FALSE(entry->isVisible());
}

// ------------------------------------------------------------------- popup

struct PopupCase {
  // Object name of the control, or "window" for the client area between frames; also used as the
  // test name.
  const char* control;
  // Which tab page the test opens before clicking.
  int tab;  // the tab page shown (1: sniped, with stiffness control on)
  // Whether a right-button release on the control must call the profile menu hook.
  bool pops;
};

// Prints a failing case by its control name.
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.control; }

// Counts calls to the profile menu hook instead of showing the menu, so each click can be counted.
class PopupTest : public ControlsTest, public ::testing::WithParamInterface<PopupCase> {
 protected:
  // Replaces the menu hook, opens the sniped page with stiffness control when the case asks for
  // it, forces fr23 into view and shows the window. Pending events are then processed so the
  // layout and visibility are settled before any click.
  void SetUp() override {
    ControlsTest::SetUp();
    window->profileMenuHook = [this](const QPoint&) { ++popups; };
    if (GetParam().tab == 1) {
      Case().stiffnessControl = 1;
      window->sstabcont->setCurrentIndex(1);
    }
    // fr23 is normally shown only in the yield views; it is shown here so that it and the controls
    // inside it can be clicked in the buckling view.
    window->fr23->show();
    window->show();
    QCoreApplication::processEvents();
  }
  // A point of the control that none of its children covers.
  static QPoint FreePoint(QWidget* w) {
    // Tries the centre first, then points 3 pixels in from the bottom-left and top-right corners.
    // If a child covers all three, it falls back to (2, 2).
    for (const QPoint& p : {w->rect().center(), QPoint(3, w->height() - 3), QPoint(w->width() - 3, 3)}) {
      if (w->childAt(p) == nullptr) return p;
    }
    return {2, 2};
  }
  // Number of times the profile menu hook was called.
  int popups = 0;
};

TEST_P(PopupTest, RightButtonReleasePopsUpTheProfileMenu) {
  const PopupCase& c = GetParam();
  QWidget* target = nullptr;
  QPoint at;
  const QString name = c.control;
  // For "window", the click goes on the central widget at a point the test computes itself.
  if (name == "window") {
    // Between the frames of the client area.
    target = window->centralWidget();
    // Halfway between fr1's right edge and fr2's left edge, at half of fr1's height. The assertion
    // makes sure no child covers that point.
    const int x = (window->fr1->geometry().right() + window->fr2->geometry().left()) / 2;
    at = QPoint(x, window->fr1->height() / 2);
    ASSERT_EQ(target->childAt(at), nullptr);
  } else {
    target = window->findChild<QWidget*>(name);
    ASSERT_NE(target, nullptr) << c.control;
    // A tree widget and a tab widget take mouse events on their viewport and their tab bar, so the
    // release is sent there.
    if (auto* list = qobject_cast<QTreeWidget*>(target)) target = list->viewport();
    if (auto* tabs = qobject_cast<QTabWidget*>(target)) target = tabs->tabBar();
    at = FreePoint(target);
  }
  // A hidden target would receive no events, so this is asserted first.
  ASSERT_TRUE(target->isVisible()) << c.control;
  // A left-button release must not count as a popup.
  QTest::mouseRelease(target, Qt::LeftButton, {}, at);
  EXPECT_EQ(popups, 0) << "the left button pops up nothing";
  // A right-button release calls the hook once on controls that pop the menu, and not at all on
  // the others.
  QTest::mouseRelease(target, Qt::RightButton, {}, at);
  EXPECT_EQ(popups, c.pops ? 1 : 0);
  EXPECT_TRUE(messages.entries().empty());
}

// Frames, pictures, fields, labels, most options and some buttons pop up the menu. The result
// list, the material lists, the tab, the pressure and curve buttons, the combined option, the
// shear box and the stiffness controls do not. Entries marked 1 are tested on the sniped page with
// stiffness control on.
const PopupCase kPopupCases[] = {
    {"window", 0, true},        {"fr1", 0, true},          {"fr12", 0, true},         {"fr11", 0, true},
    {"fr21", 0, true},          {"fr22", 0, true},         {"fr32", 0, true},         {"Frame3", 0, true},
    {"fr1c", 0, true},          {"Frame4", 1, true},       {"fr1s", 1, true},         {"pic1", 0, true},
    {"pic21", 0, true},         {"it", 0, true},           {"iproj", 0, true},        {"ilkc", 0, true},
    {"opt_lrfd", 0, true},      {"optbuckling", 0, true},  {"Optcontyes", 0, true},   {"optsnipedno", 1, true},
    {"optkpp_simple", 0, true}, {"z_chbox", 0, true},      {"def_chbox", 0, true},    {"chart1", 0, true},
    {"cmdpic", 0, true},        {"picfig", 0, true},       {"Command1", 1, true},     {"Command2", 0, true},
    {"glasses2", 0, true},      {"prof", 0, true},         {"stiffprof", 0, true},    {"text_gm", 0, true},
    {"text_uf", 0, true},       {"olk", 0, true},          {"Label1", 0, true},       {"Label11", 0, false},
    {"ListView1", 0, false},    {"cbofyp", 0, false},      {"sstabcont", 0, false},   {"Command3", 0, false},
    {"Command4", 0, false},     {"Command5", 0, false},    {"Command6", 0, false},    {"Command7", 0, false},
    {"glasses5", 0, false},     {"Option1", 0, false},     {"shear_chbox", 0, false}, {"optTrans", 1, false},
    {"optLong", 1, false},      {"chkStiffness", 1, false}, {"fr23", 0, false},       {"fr24", 1, false},
};

// Test names come from each popup case's control name, which must be unique.
INSTANTIATE_TEST_SUITE_P(Controls, PopupTest, ::testing::ValuesIn(kPopupCases),
                         [](const ::testing::TestParamInfo<PopupCase>& param) { return param.param.control; });

}  // namespace
}  // namespace kiravel

#include "main_window_controls_test.moc"
