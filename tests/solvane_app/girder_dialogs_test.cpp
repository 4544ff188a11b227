// The girder program's profile dialogs, driven offscreen over a plain owner
// window: the nine girder dialogs and the ten stiffener dialogs with the
// girder host.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "section/qt/stiffener_dialog.h"
#include "solvane/app/girder_dialogs.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_view.h"

namespace solvane {
namespace {

using section::StiffenerDialog;

// Counts the recalculations: each one lists the results once.
class CountingView : public GirderView {
 public:
  // The argument is ignored, and tests only ever compare the counter before and after a step,
  // because opening and activating a dialog already recalculate on their own.
  void ListResults(int16_t) override { ++recalculations; }
  int recalculations = 0;
};

// One girder profile dialog. code is the type passed to ShowGirderProfileDialog, name and caption
// are the expected objectName and window title, factor is handed to StiffenerDialogPosition to
// work out where the dialog must land, and table says whether the dialog has a row list (cbo)
// rather than typed boxes (isth).
struct GirderDialogCase {
  int16_t code;
  const char* name;
  const char* caption;
  double factor;
  bool table;
};

// Codes run 0 to 8 in order, and -1 and 9 have no dialog. The table cases (L, T, flat bar, bulb
// flat) have cbo; the built-up, RHS and trapezoid cases have isth.
constexpr GirderDialogCase kGirderDialogs[] = {
    {0, "girderl", "Girder: L-table", 0.1, true},
    {1, "girderlb", "Girder: L-built-up", 0.2, false},
    {2, "girdert", "Girder: T-table", 0.3, true},
    {3, "girdertb", "Girder: T-built-up", 0.4, false},
    {4, "girderf", "Girder: Flatbar-table", 0.6, true},
    {5, "girderfb", "Girder: Flatbar-built-up", 0.7, false},
    {6, "girderhp", "Girder: Bulb Flat", 0.8, true},
    {7, "girderrhs", "Girder: RHS", 0.9, false},
    {8, "girderusp", "Girder: Trapez-profile", 1.0, false},
};

// Each test starts from a fresh GirderState with new-file defaults, profile tables read from
// SUITE_DATA_DIR, a CountingView as its view and a plain owner window that every dialog is placed
// against and looked up by.
class GirderDialogTest : public ::testing::Test {
 protected:
  // The decimal point is set before the defaults and tables are read, so that numbers are read and
  // formatted with a point. The failure reporter collects exceptions into failures instead of
  // showing them. The log is cleared last so that nothing from the owner's activation counts.
  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator('.');
    NewGirderFileDefaults(s);
    s.run.appPath = SUITE_DATA_DIR;
    ReadGirderTables(s);
    s.view = &view;
    owner = std::make_unique<QWidget>();
    owner->setWindowTitle("owner");
    owner->setGeometry(100, 100, 1000, 700);
    SetGirderDialogFailureReporter(owner.get(), [this](const std::exception& e) { failures.push_back(e.what()); });
    ASSERT_TRUE(kiravel::testing::ActivateWindow(owner.get()));
    messages.clear();
  }
  // Dialogs are found through their owner, so they are unloaded while the owner still exists.
  void TearDown() override {
    UnloadGirderDialogs(owner.get());
    owner.reset();
  }

  // Returns null for anything that is not a StiffenerDialog, including the null from
  // ShowGirderDialog. Otherwise it waits until the dialog is active and drains events, because
  // activation is what runs the one recalculation that the tests count.
  StiffenerDialog* Wait(QWidget* w) {
    auto* d = qobject_cast<StiffenerDialog*>(w);
    if (d == nullptr) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    QCoreApplication::processEvents();
    return d;
  }
  StiffenerDialog* Open(int16_t code) { return Wait(ShowGirderProfileDialog(owner.get(), s, code)); }
  StiffenerDialog* OpenStiffener(int16_t code) { return Wait(ShowGirderStiffenerDialog(owner.get(), s, code)); }
  // Tests reactivate the owner between dialogs so that the next dialog's activation is a real
  // change of window.
  void Activate(QWidget* w) {
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
  }
  // A tab focus-in, as when a user tabs into the box, without typing anything.
  void Enter(QLineEdit* box) {
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  // Return commits the box as leaving it does, so the value check and any recalculation happen
  // before the events are drained.
  void TypeAndLeave(QLineEdit* box, const QString& text) {
    Enter(box);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  void Close(QWidget* d) {
    d->close();
    QCoreApplication::processEvents();
  }
  // Only the texts of the logged message boxes, in the order they were shown.
  QStringList Messages() const {
    QStringList out;
    for (const auto& e : messages.entries()) out << e.text;
    return out;
  }

  GirderState s;
  CountingView view;
  std::unique_ptr<QWidget> owner;
  platform::MessageLog messages;
  std::vector<std::string> failures;
};

// ------------------------------------------------------------------- opening

TEST_F(GirderDialogTest, EachDialogOpensPlacedMakesItsTypeCurrentAndRecalculatesOnce) {
  for (const GirderDialogCase& c : kGirderDialogs) {
    SCOPED_TRACE(c.name);
    // The counter is cumulative across the loop, so each case measures its own increase.
    const int before = view.recalculations;
    StiffenerDialog* d = Open(c.code);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), c.name);
    EXPECT_EQ(d->windowTitle(), c.caption);
    EXPECT_EQ(s.girder.girderType, c.code);
    EXPECT_EQ(view.recalculations - before, 1) << "one recalculation on activation";
    // The expected position comes from the same placement function with this case's factor, so
    // each dialog sits at its own offset from the owner.
    EXPECT_EQ(d->pos(), section::StiffenerDialogPosition(owner->frameGeometry(), d->frameGeometry().size(), c.factor));
    // A dialog has either a table list or typed boxes, never both.
    EXPECT_EQ(d->cbo != nullptr, c.table);
    EXPECT_EQ(d->isth != nullptr, !c.table);
    EXPECT_EQ(LoadedGirderProfileDialog(owner.get(), c.code), d);
    // Every label the dialog has is filled in its format.
    EXPECT_TRUE(d->sta->text().endsWith(" mm2"));
    EXPECT_TRUE(d->stg->text().endsWith(" kg/m"));
    EXPECT_TRUE(d->zp->text().endsWith(" mm (el)"));
    EXPECT_TRUE(d->ez->text().endsWith(" mm (pl)"));
    EXPECT_TRUE(d->webclassn->text().startsWith("Webclass: "));
    // Codes 0 to 3 are the L and T girders, table and built-up. Only they have the web-class frame
    // and wep1.
    const bool lOrT = c.code <= 3;
    const bool flatBar = c.code == 4 || c.code == 5;
    EXPECT_EQ(d->frameWebClass != nullptr, lOrT);
    EXPECT_EQ(d->wep1 != nullptr, lOrT);
    // Flat bars (4 and 5) and the bulb flat (6) have no flange-class label.
    EXPECT_EQ(d->flangeclass1 != nullptr, !flatBar && c.code != 6);
    if (d->flangeclass1 != nullptr) {
      EXPECT_TRUE(d->flangeclass1->text().startsWith("Flangeclass: "));
    }
    // The stiz label appears for L, T and the bulb flat only.
    EXPECT_EQ(d->stiz != nullptr, lOrT || c.code == 6);
    EXPECT_EQ(d->figtoscale->text(), "Figure not to Scale");
    Close(d);
    Activate(owner.get());
  }
  // The whole loop must pass without a reported failure or a message box.
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(messages.entries().empty());
}

// ShowGirderDialog opens the dialog of the current girder type, and the new-file defaults make
// that the T built-up, 600x200x12x20.
TEST_F(GirderDialogTest, NewFileGirderShowsItsPropertiesInTheirFormats) {
  StiffenerDialog* d = Wait(ShowGirderDialog(owner.get(), s));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->objectName(), "girdertb");
  EXPECT_EQ(d->sta->text(), "10960 mm2");
  EXPECT_EQ(d->stg->text(), "86.0 kg/m");
  EXPECT_EQ(d->stiy->text(), "4.239E+8 mm4");
  EXPECT_EQ(d->stiz->text(), "1.333E+7 mm4");
  // zp, ez and Ie are checked against the same formatter applied to the computed section, not
  // against fixed text. ez is zpl less half the plate thickness.
  EXPECT_EQ(d->zp->text(), QString::fromStdString(platform::FormatNumber(s.section.zp, "##0.0") + " mm (el)"));
  EXPECT_EQ(d->ez->text(),
            QString::fromStdString(platform::FormatNumber(s.section.zpl - s.girder.t / 2, "##0.0") + " mm (pl)"));
  EXPECT_EQ(d->iy->text(), QString::fromStdString(platform::FormatNumber(s.section.Ie, "0.000E+0") + " mm4"));
  EXPECT_EQ(d->isth->text(), "600");
  EXPECT_EQ(d->istb->text(), "200");
  EXPECT_EQ(d->isttw->text(), "12.0");
  EXPECT_EQ(d->isttf->text(), "20.0");
  EXPECT_TRUE(d->oclassyes->isChecked());
}

// Girder codes outside 0..8 throw RunError with IndexOutOfRange, and stiffener code 10 throws as
// well. The Screenshots test opens stiffener codes 0 to 9.
TEST_F(GirderDialogTest, TypeCodesWithoutADialogRaiseTheIndexError) {
  for (int16_t code : {int16_t{-1}, int16_t{9}}) {
    try {
      ShowGirderProfileDialog(owner.get(), s, code);
      ADD_FAILURE() << code;
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.code(), platform::ErrorCode::IndexOutOfRange);
    }
  }
  EXPECT_THROW(ShowGirderStiffenerDialog(owner.get(), s, 10), platform::RunError);
  // ShowGirderDialog with a type without a dialog does nothing.
  s.girder.girderType = 12;
  EXPECT_EQ(ShowGirderDialog(owner.get(), s), nullptr);
}

// ---------------------------------------------------------------- table rows

TEST_F(GirderDialogTest, BulbFlatOpensOnRow16AndARowChoiceRecalculatesOnce) {
  // With the new-file defaults, the bulb-flat table opens on row 16, BF 200x10. Row 0 is BF 80x5.
  StiffenerDialog* d = Open(6);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->cbo->currentIndex(), 16);
  EXPECT_EQ(d->cbo->currentText(), "BF 200x10");
  EXPECT_EQ(d->cbo->itemText(0), "BF 80x5");
  EXPECT_EQ(d->sth->text(), "200 mm");
  EXPECT_EQ(d->stb->text(), "34.4 mm");
  EXPECT_EQ(d->sttf->text(), "23.2 mm");

  // Reactivation refills the list: no choice runs.
  Activate(owner.get());
  int before = view.recalculations;
  // Reactivating the dialog recalculates once and refills the list, but the stored row stays 16.
  Activate(d);
  EXPECT_EQ(view.recalculations - before, 1);
  EXPECT_EQ(s.girder.girderBfRow, 16);

  before = view.recalculations;
  const QString oldArea = d->sta->text();
  // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to act as a
  // user's choice.
  d->cbo->setCurrentIndex(10);
  emit d->cbo->activated(10);
  QCoreApplication::processEvents();
  EXPECT_EQ(s.girder.girderBfRow, 10);
  EXPECT_EQ(view.recalculations - before, 1);
  EXPECT_NE(d->sta->text(), oldArea);
  EXPECT_EQ(d->sth->text(), QString::fromStdString(platform::FormatNumber(s.profile.H, "##0") + " mm"));
}

TEST_F(GirderDialogTest, RowBeyondTheTableIsReportedAndTheListStillOffersEveryRow) {
  // An L row far past the table makes opening report a failure. The list still holds rows 0 to
  // lprofLast and has no current item.
  s.girder.girderLRow = 999;  // from a damaged file
  StiffenerDialog* d = Open(0);
  ASSERT_NE(d, nullptr);
  ASSERT_FALSE(failures.empty());
  EXPECT_EQ(d->cbo->count(), s.tables.lprofLast + 1);
  EXPECT_EQ(d->cbo->currentIndex(), -1);
  failures.clear();
  // A choice from the list clears the fault: it stores row 2 and makes the L table the girder
  // type, with no new failure.
  emit d->cbo->activated(2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(s.girder.girderLRow, 2);
  EXPECT_EQ(s.girder.girderType, 0);
}

TEST_F(GirderDialogTest, FlatBarTableOkRecalculatesOnceMoreOtherTablesCloseQuietly) {
  StiffenerDialog* f = Open(4);
  ASSERT_NE(f, nullptr);
  int before = view.recalculations;
  // OK on the flat-bar table recalculates one more time and unloads the dialog, so it can no
  // longer be found.
  QTest::mouseClick(f->Command1, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(view.recalculations - before, 1);
  EXPECT_EQ(LoadedGirderProfileDialog(owner.get(), 4), nullptr);
  Activate(owner.get());

  StiffenerDialog* t = Open(2);
  ASSERT_NE(t, nullptr);
  before = view.recalculations;
  // Closing the T table does not recalculate, and the T table stays the girder type.
  Close(t);
  EXPECT_EQ(view.recalculations, before);
  EXPECT_EQ(s.girder.girderType, 2);
}

// ------------------------------------------------------------ web-class options

TEST_F(GirderDialogTest, WebClassOptionIsSharedRecalculatesAndRefreshesTheLabels) {
  // The New-file girder's web is in class 4 under axial force: Ae is reduced.
  StiffenerDialog* d = Open(3);
  // The default T built-up web is class 4, so Ae is reduced until class 4 is ignored.
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->webclassn->text(), "Webclass: 4");
  const QString reduced = d->ae->text();
  const int before = view.recalculations;
  QTest::mouseClick(d->oclassno, Qt::LeftButton);
  QCoreApplication::processEvents();
  // Choosing "no" stores ignoreWebClass4 = 1, recalculates once and rewrites Ae from the new
  // section.
  EXPECT_EQ(s.girder.ignoreWebClass4, 1);
  EXPECT_EQ(view.recalculations - before, 1);
  EXPECT_EQ(d->ae->text(), QString::fromStdString(platform::FormatNumber(s.section.Ae, "0.000E+0") + " mm2"));
  EXPECT_NE(d->ae->text(), reduced);
  Close(d);
  Activate(owner.get());

  StiffenerDialog* l = Open(0);
  ASSERT_NE(l, nullptr);
  // The option lives in the girder state, not in one dialog, so the L-table dialog opens with "no"
  // already checked.
  EXPECT_TRUE(l->oclassno->isChecked());
  QTest::mouseClick(l->oclassyes, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(s.girder.ignoreWebClass4, 0);
}

// -------------------------------------------------------------- figure toggle

TEST_F(GirderDialogTest, FigureClickTogglesTheSharedModeAndDrawsToScale) {
  StiffenerDialog* d = Open(3);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->figtoscale->text(), "Figure not to Scale");
  QTest::mouseClick(d->pic1, Qt::LeftButton);
  QCoreApplication::processEvents();
  // Each click on the figure flips figureMode between 1 (not to scale) and 0 (to scale). After
  // flipping back, the label reads "Figure not to scale", a text the test pins apart from the
  // opening "Figure not to Scale".
  EXPECT_EQ(s.run.figureMode, 0);
  EXPECT_EQ(d->figtoscale->text(), "Figure to scale");
  QTest::mouseClick(d->pic1, Qt::LeftButton);
  EXPECT_EQ(s.run.figureMode, 1);
  EXPECT_EQ(d->figtoscale->text(), "Figure not to scale");
}

// The trapezoid's figure is drawn after its type is current and recalculated:
// the first drawing equals a redrawing from the recalculated case.
TEST_F(GirderDialogTest, TrapezoidDrawsItsOwnSectionOnActivation) {
  s.run.figureMode = ToScale;
  ASSERT_EQ(s.girder.girderType, section::TBuiltUp);
  // The T outline is recalculated first, so a trapezoid drawn before its own recalculation would
  // differ from the redrawing after the two clicks.
  RecalculateGirder(s);  // the outline of the T
  StiffenerDialog* d = Open(8);
  ASSERT_NE(d, nullptr);
  const QImage first = d->pic1->grab().toImage();
  QTest::mouseClick(d->pic1, Qt::LeftButton);
  QTest::mouseClick(d->pic1, Qt::LeftButton);
  EXPECT_EQ(s.run.figureMode, ToScale);
  EXPECT_EQ(d->pic1->grab().toImage(), first);
  // A flat-bar table dialog's background is no figure.
  StiffenerDialog* f = Open(4);
  ASSERT_NE(f, nullptr);
  // A click near the bottom-right corner of the flat-bar table dialog hits its background, which
  // leaves the mode as it was.
  QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 5, f->height() - 5));
  EXPECT_EQ(s.run.figureMode, ToScale);
}

// ------------------------------------------------------------------- boxes

TEST_F(GirderDialogTest, BoxChecksKeepOrReplaceTheRefusedValueAndRecalculate) {
  StiffenerDialog* d = Open(3);
  ASSERT_NE(d, nullptr);
  int before = view.recalculations;
  // A tee lower than its 20 mm flange cannot exist: the dialog says so, the
  // value stays stored, and no check is made with it.
  TypeAndLeave(d->isth, "5");
  // H = 5 under a 20 mm flange gives 5 - 20 = -15 mm. The message names this, H stays 5, and
  // exactly one failure is reported.
  EXPECT_EQ(Messages(), QStringList{"built-up T: web height H - tf = -15.0 mm is zero or negative"});
  EXPECT_EQ(s.girder.girderTbDims.H, 5);
  EXPECT_EQ(failures.size(), 1u);
  messages.clear();

  TypeAndLeave(d->isth, "4");
  // 4 is below the box's limit of 5. It is still stored, focus stays in the box and nothing is
  // recalculated.
  EXPECT_EQ(Messages(), QStringList{" H >= 5 "}) << "one slip, one box";
  EXPECT_EQ(s.girder.girderTbDims.H, 4);
  EXPECT_TRUE(d->isth->hasFocus());
  EXPECT_EQ(view.recalculations - before, 0);
  messages.clear();
  failures.clear();

  TypeAndLeave(d->isth, "600");
  TypeAndLeave(d->isttw, "0");
  // A tw of 0 is raised to the limit 0.1 both in the state and in the box.
  EXPECT_EQ(Messages(), QStringList{" tw >= 0.1 "});
  EXPECT_EQ(s.girder.girderTbDims.tw, 0.1);
  EXPECT_EQ(d->isttw->text(), "0.1");
  EXPECT_TRUE(failures.empty());
  messages.clear();

  TypeAndLeave(d->isttf, "0.1");
  EXPECT_TRUE(messages.entries().empty()) << "the stored 0.1 is not below the limit";
}

TEST_F(GirderDialogTest, TrapezoidKeepsANegativeAAndEnterWrapsToTheFirstBox) {
  StiffenerDialog* d = Open(8);
  ASSERT_NE(d, nullptr);
  // On the trapezoid, a negative a is warned about but kept as typed, both in the box and in the
  // state.
  TypeAndLeave(d->ista, "-2");
  EXPECT_EQ(Messages(), QStringList{" a >= 0 "});
  EXPECT_EQ(s.girder.girderUspDims.a, -2);
  EXPECT_EQ(d->ista->text(), "-2");
  messages.clear();

  Enter(d->isth);
  // Return moves focus through H, B, a and tw, then wraps back to H.
  for (QLineEdit* next : {d->istb, d->ista, d->isttw, d->isth}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), next);
  }

  // Closing warns on the box's a, leaves the stored a as the box left it,
  // and recalculates.
  const int before = view.recalculations;
  Close(d);
  EXPECT_EQ(Messages(), QStringList{" a >= 0 "});
  EXPECT_EQ(s.girder.girderUspDims.a, -2);
  EXPECT_EQ(view.recalculations - before, 1);
}

TEST_F(GirderDialogTest, ClosingWithH3WarnsStoresAndRecalculates) {
  StiffenerDialog* d = Open(5);
  ASSERT_NE(d, nullptr);
  d->isth->setText("");
  // The text is typed but the box is never left, so closing must commit it.
  QTest::keyClicks(d->isth, "3");  // typed, not yet left
  const int before = view.recalculations;
  Close(d);
  EXPECT_EQ(Messages(), QStringList{" H >= 5 "}) << "once, though the box and the closing both test it";
  EXPECT_EQ(s.girder.girderFbDims.H, 3);
  EXPECT_EQ(s.profile.H, 3);
  // Both steps run, yet the limit box is shown only once and H = 3 reaches both the girder dims
  // and the profile.
  EXPECT_EQ(view.recalculations - before, 2) << "the box committed as leaving it does, then the closing step";
  EXPECT_TRUE(failures.empty());
}

TEST_F(GirderDialogTest, FocusChangesKeepTheStoredValues) {
  s.girder.girderTbDims.H = 612.4;  // as read from a file
  s.girder.girderTbDims.B = 200.4;
  StiffenerDialog* d = Open(3);
  ASSERT_NE(d, nullptr);
  // The box shows 612.4 rounded to 612. Leaving it untyped must not store that rounded text back.
  EXPECT_EQ(d->isth->text(), "612");
  const int before = view.recalculations;
  Enter(d->isth);
  QTest::keyClick(d->isth, Qt::Key_Return);  // left without typing
  Enter(d->istb);
  Enter(d->isttw);
  EXPECT_EQ(view.recalculations, before);
  EXPECT_EQ(s.girder.girderTbDims.H, 612.4);
  EXPECT_EQ(s.girder.girderTbDims.B, 200.4);
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(GirderDialogTest, CommaLocaleRefusesAnUnreadableTextAndChangesNothing) {
  // The separator is process-wide, so it is set back to '.' at the end. SetUp also sets it for the
  // next test.
  platform::SetDecimalSeparator(',');
  s.run.decimalProbe = 1;
  StiffenerDialog* d = Open(7);
  ASSERT_NE(d, nullptr);
  const double h = s.girder.girderRhsDims.H;
  const int before = view.recalculations;
  TypeAndLeave(d->isth, "abc");
  // Text that cannot be read keeps the stored H and the typed text, holds focus in the box and
  // does not recalculate.
  EXPECT_EQ(Messages(), QStringList{"Input string mismatch "});
  EXPECT_EQ(s.girder.girderRhsDims.H, h);
  EXPECT_EQ(view.recalculations, before);
  EXPECT_EQ(d->isth->text(), "abc");
  EXPECT_TRUE(d->isth->hasFocus());
  messages.clear();
  // Closing is never refused, and it keeps the stored H for the text it
  // cannot read either.
  const QPointer<StiffenerDialog> open(d);
  Close(d);
  EXPECT_TRUE(open.isNull() || !open->isVisible());
  EXPECT_EQ(s.girder.girderRhsDims.H, h);
  EXPECT_TRUE(failures.empty());
  platform::SetDecimalSeparator('.');
}

// A command's unload (File > Open, a recent file) leaves the case it has just
// read alone: nothing stored, no warning, no recalculation.
TEST_F(GirderDialogTest, UnloadByTheProgramLeavesAFreshlyReadCaseUntouched) {
  StiffenerDialog* d = Open(3);
  StiffenerDialog* st = OpenStiffener(3);
  ASSERT_NE(d, nullptr);
  ASSERT_NE(st, nullptr);
  Activate(d);
  // An uncommitted 3 is left in the T dialog's H box before the program's own unload.
  d->isth->setText("");
  QTest::keyClicks(d->isth, "3");
  // The file read.
  s.girder.girderTbDims = {777, 250, 14, 22, 0};
  s.girder.stiffenerTbDims = {150, 80, 8, 10, 0};
  const int before = view.recalculations;
  UnloadGirderDialogs(owner.get());
  QCoreApplication::processEvents();
  EXPECT_EQ(s.girder.girderTbDims.H, 777);
  EXPECT_EQ(s.girder.girderTbDims.B, 250);
  EXPECT_EQ(s.girder.stiffenerTbDims.H, 150);
  EXPECT_EQ(view.recalculations, before);
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(LoadedGirderProfileDialog(owner.get(), 3), nullptr);
  EXPECT_EQ(LoadedGirderStiffenerDialog(owner.get(), 3), nullptr);
}

// A failure inside a handler is reported through the owner's reporter and
// ends that handling only.
TEST_F(GirderDialogTest, FailureInALeftBoxIsReported) {
  StiffenerDialog* d = Open(3);
  ASSERT_NE(d, nullptr);
  // A height of 600800 gives properties past single precision. The handler reports one failure and
  // the dialog stays open.
  TypeAndLeave(d->isth, "600800");  // a section whose properties no single holds
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(d->isVisible());
}

// ---------------------------------------------------------- stiffener dialogs

TEST_F(GirderDialogTest, StiffenerDialogsShowAsAndIsAndTableClosingDoesNotRecalculate) {
  StiffenerDialog* d = OpenStiffener(3);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), "Stiffener: T-built-up");
  EXPECT_EQ(s.girder.stiffenerType, 3);
  EXPECT_EQ(d->sta->text(), "2772 mm2");
  EXPECT_EQ(d->stiy->text(), "5.801E+7 mm4");
  // Stiffener dialogs show the Is box (iis) and have no effective-width frame.
  ASSERT_NE(d->iis, nullptr);
  EXPECT_EQ(d->frameEffective, nullptr);
  int before = view.recalculations;
  TypeAndLeave(d->isth, "4");
  EXPECT_EQ(Messages(), QStringList{" H >= 5 "});
  // H below the flange thickness: a section that cannot exist is not calculated.
  EXPECT_EQ(view.recalculations - before, 0);
  Close(d);
  Activate(owner.get());

  StiffenerDialog* l = OpenStiffener(0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->windowTitle(), "Stiffener: L-table");
  before = view.recalculations;
  // Closing a stiffener table dialog does not recalculate, just as with the girder tables.
  Close(l);
  EXPECT_EQ(view.recalculations, before);
}

// The caption of the web thickness: "tw =" in every girder dialog, "tw=" in
// the stiffener's RHS dialog only.
TEST_F(GirderDialogTest, WebThicknessCaptionOfTheRhsDialogs) {
  const struct {
    bool girder;
    int16_t code;
    const char* caption;
  } cases[] = {{true, 7, "tw ="}, {true, 3, "tw ="}, {false, 7, "tw="}, {false, 3, "tw ="}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.girder ? "girder " : "stiffener ") + std::to_string(c.code));
    StiffenerDialog* d = c.girder ? Open(c.code) : OpenStiffener(c.code);
    ASSERT_NE(d, nullptr);
    QStringList captions;
    // Only labels under frameStiffener whose text starts with "tw" are collected, so each dialog
    // must have exactly one such caption.
    for (const QLabel* label : d->frameStiffener->findChildren<QLabel*>()) {
      if (label->text().startsWith("tw")) captions << label->text();
    }
    EXPECT_EQ(captions, QStringList{c.caption});
    Close(d);
    Activate(owner.get());
  }
}

// Screenshots of every dialog in both figure modes, for a person to look at:
// written when SUITE_SCREENSHOT_DIR names a folder.
TEST_F(GirderDialogTest, Screenshots) {
  const QString shots = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
  // The test is skipped rather than failed when no folder is named.
  if (shots.isEmpty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  for (const GirderDialogCase& c : kGirderDialogs) {
    for (int16_t mode : {int16_t{1}, int16_t{0}}) {
      s.run.figureMode = mode;
      StiffenerDialog* d = Open(c.code);
      ASSERT_NE(d, nullptr);
      // Mode 1 is saved as "_picture" and mode 0 as "_scale".
      d->grab().save(shots + "/" + c.name + (mode == 1 ? "_picture" : "_scale") + ".png");
      Close(d);
      Activate(owner.get());
    }
  }
  // Stiffener codes 0 to 9 each have a dialog, named by its objectName.
  for (int16_t code = 0; code <= 9; ++code) {
    StiffenerDialog* d = OpenStiffener(code);
    ASSERT_NE(d, nullptr);
    d->grab().save(shots + "/girder_" + d->objectName() + ".png");
    Close(d);
    Activate(owner.get());
  }
}

}  // namespace
}  // namespace solvane
