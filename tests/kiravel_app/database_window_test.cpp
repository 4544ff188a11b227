// The database window driven as a user drives it: its menu items, its row
// list and its button, with the file dialog answered by the test.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <utility>

#include "batch_test_support.h"
#include "kiravel/app/main_window.h"
#include "kiravel/app/stiffener_host.h"
#include "section/qt/stiffener_dialog.h"
#include "shell_qt/batch_row_save_case.h"
#include "shell/qt/batch_file_dialog.h"
#include "kiravel/app/panel_database_window.h"
#include "platform/qt/message_box.h"
#include "qt_test_support.h"

namespace kiravel::testing {
namespace {

using shell::BatchOpenDialogHook;
using shell::BatchOpenDialogRequest;
using shell::SetBatchOpenDialogHook;

QString Q(const std::string& text) { return QString::fromStdString(text); }

class DatabaseWindowTest : public BatchTest {
 protected:
  void SetUp() override {
    BatchTest::SetUp();
    TestApplication();
    owner = std::make_unique<QWidget>();
    s.run.currentFile = "New File";
    s.run.lastDir = folder.path();
    previousHook = SetBatchOpenDialogHook([this](const BatchOpenDialogRequest& request) {
      requests.push_back(request);
      return answer;
    });
  }
  void TearDown() override {
    SetBatchOpenDialogHook(previousHook);
    owner.reset();
    BatchTest::TearDown();
  }

  DatabaseWindow* Show() { return ShowDatabaseWindow(s, db, owner.get()); }

  // Opens the file through the window's menu, the dialog answering with path.
  void Open(DatabaseWindow* window, const std::string& path) {
    answer = Q(path);
    window->mnfileopen->trigger();
  }

  // Moves the row list one entry down as the arrow key does.
  static void ChooseNextRow(DatabaseWindow* window) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(window->cbodatabase, &press);
  }

  static QStringList Entries(const QComboBox* list) {
    QStringList entries;
    for (int k = 0; k < list->count(); ++k) entries << list->itemText(k);
    return entries;
  }

  // Writes a batch file of a comment and three data rows.
  std::string WriteDeckFile(const std::string& name = "deck.kirvi") {
    WriteBytes(folder.File(name), CrLfLines({"% Deck 3", Row({{1, "L1"}}), Row({{1, "L2"}, {9, "1"}}),
                                             Row({{1, "L3"}}), "End"}));
    return folder.File(name);
  }

  std::unique_ptr<QWidget> owner;
  QString answer;
  std::vector<BatchOpenDialogRequest> requests;
  BatchOpenDialogHook previousHook;
  platform::MessageLog messages;
};

TEST_F(DatabaseWindowTest, FreshWindowShowsABlankDisabledList) {
  DatabaseWindow* window = Show();
  EXPECT_EQ(window->windowTitle(), "Database ");
  EXPECT_EQ(window->mnfileopen->text(), "&Open Database File");
  EXPECT_EQ(window->mnufilesave->text(), "&Save Result to File");
  EXPECT_EQ(window->Label1->text(), "Show reults for stiffener:");
  // The captions of the paths show whole, colon included, before their boxes.
  for (const auto& [caption, box] : {std::pair{window->Label2, window->databasefile},
                                     std::pair{window->Label4, window->outputfile}}) {
    SCOPED_TRACE(caption->text().toStdString());
    EXPECT_TRUE(caption->text().endsWith(':'));
    EXPECT_GE(caption->width(), caption->sizeHint().width());
    EXPECT_LT(caption->geometry().right(), box->x());
  }
  EXPECT_EQ(Entries(window->cbodatabase), QStringList({" "}));
  EXPECT_FALSE(window->cbodatabase->isEnabled());
  EXPECT_EQ(window->databasefile->text(), " ");
  EXPECT_EQ(window->outputfile->text(), " ");
  EXPECT_FALSE(window->isModal());
}

TEST_F(DatabaseWindowTest, OpeningListsTheRowsAndLoadsTheFirstDataRow) {
  DatabaseWindow* window = Show();
  const std::string path = WriteDeckFile();
  Open(window, path);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].fileName, "*.kirvi");
  EXPECT_EQ(requests[0].defaultSuffix, "kirvi");
  EXPECT_EQ(requests[0].filter, "*.kirvi");
  EXPECT_EQ(requests[0].initialDir, Q(folder.path()));
  // List index and row index are equal; the comment is entry 0 and shown.
  EXPECT_EQ(Entries(window->cbodatabase), QStringList({"% Deck 3", "L1", "L2", "L3"}));
  EXPECT_EQ(window->cbodatabase->currentText(), "% Deck 3");
  EXPECT_TRUE(window->cbodatabase->isEnabled());
  EXPECT_EQ(window->databasefile->text(), Q(path));
  EXPECT_EQ(s.panel.ident, "L1");
  EXPECT_EQ(s.run.lastDir, folder.path());
  // The batch path never becomes the case's file.
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(DatabaseWindowTest, ChoosingARowLoadsDataRowsOnly) {
  DatabaseWindow* window = Show();
  Open(window, WriteDeckFile());
  window->cbodatabase->setCurrentIndex(0);
  s.panel.ident = "typed in the main window";
  ChooseNextRow(window);  // entry 1, row L1
  EXPECT_EQ(db.dbSelected, 1);
  EXPECT_EQ(s.panel.ident, "L1");
  ChooseNextRow(window);  // entry 2, the sniped row L2
  EXPECT_EQ(db.dbSelected, 2);
  EXPECT_EQ(s.panel.ident, "L2");
  EXPECT_EQ(s.panel.supportCondition, Sniped);
  // A comment entry changes the choice and loads nothing.
  s.panel.ident = "unchanged";
  window->cbodatabase->setCurrentIndex(1);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(window->cbodatabase, &up);
  EXPECT_EQ(db.dbSelected, 0);
  EXPECT_EQ(s.panel.ident, "unchanged");
}

TEST_F(DatabaseWindowTest, CancelledDialogChangesNothing) {
  DatabaseWindow* window = Show();
  Open(window, "");
  EXPECT_EQ(Entries(window->cbodatabase), QStringList({" "}));
  EXPECT_FALSE(window->cbodatabase->isEnabled());
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(s.run.lastDir, folder.path());
}

TEST_F(DatabaseWindowTest, MissingFileNamesThePathTyped) {
  DatabaseWindow* window = Show();
  Open(window, folder.File("typo.kirvi"));
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text, Q("can't find file - " + folder.File("typo.kirvi")));
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
  EXPECT_FALSE(window->cbodatabase->isEnabled());
  EXPECT_EQ(s.run.currentFile, "New File");
}

TEST_F(DatabaseWindowTest, UnreadableFileIsToldAndKeepsTheListAndTheRowsOfTheEarlierOne) {
  DatabaseWindow* window = Show();
  const std::string deck = WriteDeckFile();
  Open(window, deck);
  WriteBytes(folder.File("broken.kirvi"), CrLfLines({"% other", Row({{1, "X1"}}), "no End row"}));
  Open(window, folder.File("broken.kirvi"));
  // Told with where and why, as the girder and plate windows tell it.
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_TRUE(messages.entries()[0].text.startsWith("Error in databasefile\nline 3")) << messages.entries()[0].text.toStdString();
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Plain);
  EXPECT_EQ(Entries(window->cbodatabase), QStringList({"% Deck 3", "L1", "L2", "L3"}));
  EXPECT_EQ(window->databasefile->text(), Q(deck));
  // The list and the rows it loads still agree.
  window->cbodatabase->setCurrentIndex(0);
  ChooseNextRow(window);
  EXPECT_EQ(s.panel.ident, "L1");
  EXPECT_EQ(db.dbProject[0], "% Deck 3");
}

TEST_F(DatabaseWindowTest, SavingWritesTheResultFileBesideTheBatchFile) {
  DatabaseWindow* window = Show();
  Open(window, WriteDeckFile());
  db.dbSelected = 3;
  // What a run that was killed while it wrote left goes with the next one.
  const std::string leftover = folder.File("deck.kirvo") + ".~tmp0123456789";
  WriteBytes(leftover, "cut");
  window->mnufilesave->trigger();
  EXPECT_FALSE(std::filesystem::exists(leftover));
  const std::string result = folder.File("deck.kirvo");
  EXPECT_EQ(window->outputfile->text(), Q(result));
  const std::string first = ReadBytes(result);
  EXPECT_EQ(LineCount(first), 5u) << first;  // header, comment and three rows
  EXPECT_EQ(db.dbSelected, 0);
  // The case holds the last data row; the batch never names the case's file.
  EXPECT_EQ(s.panel.ident, "L3");
  EXPECT_EQ(s.run.currentFile, "New File");
  // Writing again gives the same name and the same bytes.
  std::filesystem::remove(result);
  window->mnufilesave->trigger();
  EXPECT_EQ(ReadBytes(result), first);
  EXPECT_EQ(window->outputfile->text(), Q(result));
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(DatabaseWindowTest, SavingWithoutAFileOpenedInTheWindowSaysSoAndChangesNothing) {
  // As after the start-up batch: the rows of dummy.kirvi held, its result file
  // named; and as before any batch file was read.
  WriteBytes(folder.File("dummy.kirvi"), CrLfLines({"% from start-up", Row({{1, "Startup row"}}), "End"}));
  for (const bool startUpRowsHeld : {true, false}) {
    SCOPED_TRACE(startUpRowsHeld ? "start-up rows held" : "no rows");
    if (startUpRowsHeld) {
      ReadPanelDatabase(s, db, folder.File("dummy.kirvi"));
      db.dbFile = folder.File("dummy.kirvo");
    }
    s.panel.ident = "the user's case";
    s.run.currentFile = folder.File("case.kirv");
    messages.clear();
    DatabaseWindow* window = Show();
    ASSERT_TRUE(ActivateWindow(window));
    // A click on the menu bar's item, as the user chooses it.
    QTest::mouseClick(window->menuBar, Qt::LeftButton, {},
                      window->menuBar->actionGeometry(window->mnufilesave).center());
    EXPECT_EQ(messages.texts(), QStringList({"No database file is open. Open one with Open Database File first."}));
    EXPECT_EQ(window->outputfile->text(), " ");
    EXPECT_FALSE(std::filesystem::exists(folder.File("dummy.kirvo")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("case.kirvo")));
    EXPECT_EQ(s.panel.ident, "the user's case");
    window->close();
  }
}

TEST_F(DatabaseWindowTest, ResultFileThatCannotBeCreatedIsReported) {
  DatabaseWindow* window = Show();
  Open(window, WriteDeckFile());
  db.dbFile = folder.File("gone/deck.kirvi");
  window->mnufilesave->trigger();
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text, Q("can't save file - " + folder.File("gone/deck.kirvo") +
                                          "\nPath not found: " + folder.File("gone/deck.kirvo")));
  EXPECT_EQ(window->outputfile->text(), " ");
}

TEST_F(DatabaseWindowTest, FileWithoutDataRowsLoadsNothing) {
  DatabaseWindow* window = Show();
  WriteBytes(folder.File("notes.kirvi"), CrLfLines({"% a", "% b", "END"}));
  s.panel.ident = "unchanged";
  Open(window, folder.File("notes.kirvi"));
  EXPECT_EQ(Entries(window->cbodatabase), QStringList({"% a", "% b"}));
  EXPECT_TRUE(window->cbodatabase->isEnabled());
  EXPECT_EQ(s.panel.ident, "unchanged");
  EXPECT_TRUE(messages.entries().empty());
}

// A failing row ended the run there, and the message named no row.
TEST_F(DatabaseWindowTest, RowThatCannotBeLoadedIsReportedAndTheProgramGoesOn) {
  DatabaseWindow* window = Show();
  WriteBytes(folder.File("bad.kirvi"), CrLfLines({Row({{1, "B1"}, {28, "9000"}}), Row({{1, "after"}}), "End"}));
  Open(window, folder.File("bad.kirvi"));
  const std::string comment =
      "Calc Error, the shear stress Tau = 9000.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa";
  const QString failure = Q("line 1, B1: " + comment);
  // The file was read: the row failed, told as its result line tells it.
  EXPECT_EQ(messages.texts(), QStringList({failure}));
  // The file is listed all the same; its run writes every row and lists the
  // failed one in one box after it.
  EXPECT_EQ(Entries(window->cbodatabase), QStringList({"B1", "after"}));
  messages.clear();
  window->mnufilesave->trigger();
  EXPECT_EQ(messages.texts(), QStringList({failure}));
  const std::string written = ReadBytes(folder.File("bad.kirvo"));
  EXPECT_EQ(LineCount(written), 3u);
  EXPECT_NE(written.find("\t" + comment + "\r\n"), std::string::npos);
  EXPECT_NE(written.find("\tafter\t"), std::string::npos);
  EXPECT_EQ(window->outputfile->text(), Q(folder.File("bad.kirvo")));
}

TEST_F(DatabaseWindowTest, BackToProgramUnloadsAndTheNextOpeningStartsBlank) {
  DatabaseWindow* window = Show();
  Open(window, WriteDeckFile());
  window->cbodatabase->setCurrentIndex(0);
  ChooseNextRow(window);
  window->Command1->click();
  EXPECT_FALSE(window->isVisible());
  DatabaseWindow* again = Show();
  EXPECT_NE(again, window);
  EXPECT_EQ(db.dbSelected, 0);
  EXPECT_EQ(Entries(again->cbodatabase), QStringList({" "}));
  EXPECT_FALSE(again->cbodatabase->isEnabled());
  EXPECT_EQ(again->databasefile->text(), " ");
  EXPECT_EQ(db.dbRowCount, 4);  // the database keeps its rows
}

TEST_F(DatabaseWindowTest, MenuCommandWhileOpenShowsTheSameWindow) {
  DatabaseWindow* window = Show();
  Open(window, WriteDeckFile());
  db.dbSelected = 2;
  EXPECT_EQ(Show(), window);
  EXPECT_EQ(db.dbSelected, 0);
  EXPECT_EQ(window->cbodatabase->count(), 4);
}

shell::testing::BatchRowProgram PanelBatchRowProgram() {
  shell::testing::BatchRowProgram p;
  p.caseFile = "case.kirv";
  p.batchFile = "deck.kirvi";
  p.batchBytes = CrLfLines({Row({{0, "Batch deck"}, {1, "B-7"}}), "End"});
  p.start = [](const QString& folder) { return std::shared_ptr<QWidget>(StartPanelProgram(folder)); };
  p.actions = [](QWidget* w) {
    auto* window = static_cast<kiravel*>(w);
    return shell::testing::BatchRowProgram::Actions{window->mnusave, window->mnusaveas, window->mnuDatabase,
                                                    window->mnunew, window->mnuprintbuckling, window->mnuopen};
  };
  // s1 longer than the span, and Sigy beyond the plate's resistance.
  p.warningRow = Row({{1, "B-8"}, {21, "5000"}, {26, "-900"}, {27, "-900"}});
  p.warningBoxes = {" s1 <= l, Program corrects the value  ", " Lg >= (s1 + s2), Program corrects the value ",
                    "Error:  Neg root for plate 2 , ref eq 5.3 "};
  p.resultsShown = [](QWidget* w) { return static_cast<kiravel*>(w)->ListView1->grab().toImage(); };
  p.goodRow = Row({{1, "B-1"}});
  // A material factor of -1: calculated anyway, its usage factors were negative and green.
  p.refusedRow = Row({{1, "B-2"}, {7, "-1"}});
  p.shownFailure = [](QWidget* w) { return shell::testing::ListedFailure(*static_cast<kiravel*>(w)->ListView1); };
  p.refusedComment = "Calc Error, input out of range: Materialfactor";
  p.refusedIdent = "B-2";
  p.refusedField = "igm";
  p.correctedValue = "1.15";
  p.otherField = "isigx1";
  p.otherValue = "-110";
  p.failureAfterOtherChange = "Calculation failed, no results - the material factor gm = -1.00 is zero or negative";
  p.startupInput = "dummy.kirvi";
  p.readFailureLead = "Error in databasefile";
  p.captionPrefix = "Kiravel: ";
  p.openSideWindow = [](QWidget* w) -> QWidget* {
    static_cast<kiravel*>(w)->Command5->click();  // More Results
    return w->findChild<QWidget*>("detailedresult");
  };
  p.failingRow = Row({{1, "L-102"}, {28, "9000"}});
  p.failingBox = "line 3, L-102: Calc Error, the shear stress Tau = 9000.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa";
  const std::string flatBar = Row({{1, "B-10"}, {16, "FB"}, {17, "250x15"}});
  const std::string nothingSaved = " is in no profile table, and a case file holds only a stiffener of a table or a "
                                   "built-up one. Choose the stiffener, then save.";
  p.refusedSections = {
      {"a built-up T lower than its flange", "", Row({{1, "B-9"}, {16, "TG"}, {17, "10x90x14x20"}}),
       "10x90x14.0x20.0", "", "",
       "Calculation failed, no results - built-up T: web height H - tf = -10.0 mm is zero or negative"},
      // Its file held the area of the flat bar before it.
      {"a built-up T refused for its material factor", flatBar,
       Row({{1, "B-11"}, {7, "-1"}, {16, "TG"}, {17, "250x90x14x20"}}), "T 250x90x14.0x20.0", "Fb 250x15.0", ""},
      {"a profile code that the program does not know", flatBar, Row({{1, "B-12"}, {16, "ZZ"}, {17, "400x30"}}),
       "ZZ 400x30", "Fb 250x15.0", "Nothing was saved: the stiffener ZZ 400x30" + nothingSaved},
      {"an L that no table row holds", Row({{1, "B-13"}, {16, "LR"}, {17, "250x90x10.5x15"}}),
       Row({{1, "B-14"}, {16, "LR"}, {17, "251x90x10.5x15"}}), "LR 251x90x10.5x15", "L 250x90x10.5x15.0",
       "Nothing was saved: the stiffener LR 251x90x10.5x15" + nothingSaved},
      {"a bulb flat that no table row holds", Row({{1, "B-15"}, {16, "BF"}, {17, "240x10"}}),
       Row({{1, "B-16"}, {16, "BF"}, {17, "241x10"}}), "BF 241x10", "BF 240x10.0",
       "Nothing was saved: the stiffener BF 241x10" + nothingSaved},
  };
  p.sectionFileLines = {36, 37, 38, 39, 40, 41, 42, 43};  // As, H, B, tw, tf, r, c, a
  p.profileLabel = [](QWidget* w) { return static_cast<kiravel*>(w)->stiffprof->text(); };
  // The pressure on the stiffener side, Sigy in tension, z* optimised.
  p.otherLoadsRow = Row({{1, "B-3"}, {8, "1"}, {26, "30"}, {27, "30"}, {29, "-0.05"}});
  p.sketchShown = [](QWidget* w) { return static_cast<kiravel*>(w)->pic21->image(); };
  p.redrawSketch = [](QWidget* w) { static_cast<kiravel*>(w)->RedrawPanelSketch(); };
  p.refusedRowRecommendedLk = "";  // a result of the stiffener's check
  p.refusedRowBucklingBoxes = {{"ilkc", ""}, {"imcf", ""}, {"imcs", ""}};
  p.refusedRowPageLk = "Buckling length Lk = - mm";
  p.chooseStiffener = [](QWidget* w) {
    auto* window = static_cast<kiravel*>(w);
    // The profile button: the dialog of the row's type, the profile menu for
    // a code the program does not know.
    bool menu = false;
    window->profileMenuHook = [&](const QPoint&) { menu = true; };
    window->cmdpic->click();
    window->profileMenuHook = nullptr;
    for (int16_t type = 0; type <= section::IBuiltUp; ++type) {
      if (section::StiffenerDialog* shown = window->stiffenerHost().dialogs().Loaded(type)) {
        EXPECT_FALSE(menu);
        EXPECT_EQ(type, window->state().panel.stiffenerType);
        shown->close();
        QCoreApplication::processEvents();
        menu = true;
      }
    }
    EXPECT_TRUE(menu) << "the button showed nothing";
    window->mnustiff->actions()[section::FlatbarBuiltUp]->trigger();
    section::StiffenerDialog* dialog = window->stiffenerHost().dialogs().Loaded(section::FlatbarBuiltUp);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->close();
    QCoreApplication::processEvents();
  };
  // The shipped row L-101 with each kind of refusal.
  const std::string l101 = shell::testing::ShippedRow("dummy.kirvi", "L-101");
  const auto with = [&](const std::map<size_t, std::string>& fields) { return shell::testing::WithFields(l101, fields); };
  p.refusals = {
      {"an L of the table with tf 0", with({{17, "250x90x10.5x0"}}), l101},
      {"a built-up T lower than its flange", with({{16, "TG"}, {17, "10x90x14x20"}}),
       with({{16, "TG"}, {17, "250x90x14x20"}})},
      {"a profile no code gives", with({{16, "XX"}}), l101},
      {"a code in small letters", with({{16, "lr"}}), l101},
      {"an L that no table row holds", with({{17, "251x90x10.5x15"}}), l101},
      {"a bulb flat that no table row holds", with({{16, "BF"}, {17, "241x10"}}), with({{16, "BF"}, {17, "240x10"}})},
      {"usage factor 3.0", with({{3, "3"}}), l101},
      {"E 0", with({{6, "0"}}), l101},
      {"material factor -1", with({{7, "-1"}}), l101},
      {"typed buckling length 10", with({{10, "1"}, {11, "10"}, {12, "12"}, {13, "12"}}),
       with({{10, "1"}, {11, "3000"}, {12, "12"}, {13, "12"}}), "Calc Error, input out of range: Lk",
       {{11, "10"}, {12, "12.0"}, {13, "12.0"}}},
      {"plate thickness 0", with({{20, "0"}}), l101},
      {"a profile dimension that is no number", with({{16, "TG"}, {17, "250x90xabcx15"}}),
       with({{16, "TG"}, {17, "250x90x14x15"}}), "Calc Error, input out of range: Profile",
       {{16, "TG250x90xabcx15", false}}},
      // Written "profile not found", where a TG with the same cell is out of range.
      {"an L dimension that is no number", with({{17, "250xabcx10.5x15"}}), l101,
       "Calc Error, input out of range: Profile", {{16, "LR250xabcx10.5x15", false}}},
      // An empty dimension (read 0) of an L or a bulb flat: its last one was
      // "input out of range: Profile", its first one "profile not found".
      {"an L whose first dimension is empty", with({{17, "x90x10.5x15"}}), l101,
       "Calc Error, input out of range: Profile", {{16, "LRx90x10.5x15", false}}},
      {"an L whose last dimension is empty", with({{17, "250x90x10.5x"}}), l101,
       "Calc Error, input out of range: Profile", {{16, "LR250x90x10.5x", false}}},
      {"a bulb flat whose thickness is empty", with({{16, "BF"}, {17, "240x"}}), with({{16, "BF"}, {17, "240x10"}}),
       "Calc Error, input out of range: Profile", {{16, "BF240x", false}}},
      // The refusal for the profile named the row's other refused cells not.
      {"an L that no table row holds, and t no number", with({{17, "251x90x10.5x15"}, {20, "abc"}, {3, "3"}}), l101,
       "Calc Error, profile not found; input out of range: t, Allow/Basic Usage Factor", {{19, "abc", false}}},
      // ms was written " - " although the row gives it.
      {"support 2 with its typed values", with({{9, "2"}, {10, "1"}, {11, "3000"}, {12, "12"}, {13, "12"}}), l101,
       "Calc Error, input out of range: Cont Stiffener", {{9, "2"}, {11, "3000"}, {12, "12.0"}, {13, "12.0"}}},
      // Named "input out of range: Profile", where a file names its cause.
      {"a built-up T lower than its flange, and SigxA no number", with({{16, "TG"}, {17, "10x90x14x20"}, {24, "x"}}),
       l101, "Calc Error, built-up T: web height H - tf = -10.0 mm is zero or negative; input out of range: SigxA"},
  };
  using shell::testing::RowColumn;
  const std::vector<RowColumn> choices = {{2, 2, "Design-method"},   {8, 8, "z*-optimize"},
                                          {9, 9, "Cont Stiffener"},  {10, 10, "Rec lk/m-values"},
                                          {14, 14, "kpp"},           {15, 15, "Webreduction Vsd>0.5*Vrd"}};
  const std::vector<RowColumn> numbers = {{3, 3, "Allow/Basic Usage Factor"}, {20, 19, "t"}, {24, 23, "SigxA"}};
  for (auto& r : shell::testing::ChoiceRefusals(l101, choices)) p.refusals.push_back(std::move(r));
  for (auto& r : shell::testing::TextCellRefusals(l101, choices, {"abc"})) p.refusals.push_back(std::move(r));
  for (auto& r : shell::testing::TextCellRefusals(l101, numbers)) p.refusals.push_back(std::move(r));

  // L-101 (continuous, recommended buckling values, z* optimised, clamped
  // edges, no web reduction) with a cell that no control shows.
  const auto window = [](QWidget* w) -> kiravel& { return *static_cast<kiravel*>(w); };
  const auto held = [&](const std::string& name, const std::map<size_t, std::string>& fields,
                        const std::string& column, std::function<void(QWidget*)> shown, const std::string& printed,
                        std::function<void(QWidget*)> set, const char* field = nullptr) {
    return shell::testing::BatchRowProgram::HeldCell{name,     with(fields), "Calc Error, input out of range: " + column,
                                                     std::move(shown), printed, std::move(set), field};
  };
  const auto noOption = [window](QRadioButton* kiravel::*a, QRadioButton* kiravel::*b) {
    return [window, a, b](QWidget* w) {
      EXPECT_FALSE((window(w).*a)->isChecked());
      EXPECT_FALSE((window(w).*b)->isChecked());
    };
  };
  const auto halfTicked = [window](QCheckBox* kiravel::*box) {
    return [window, box](QWidget* w) { EXPECT_EQ((window(w).*box)->checkState(), Qt::PartiallyChecked); };
  };
  const auto text = [window](const char* field, const char* cell) {
    return [window, field, cell](QWidget* w) {
      EXPECT_EQ(window(w).findChild<QLineEdit*>(field)->text().toStdString(), cell) << field;
    };
  };
  const auto typed = [window](const char* field, const char* value, double PanelCase::*member) {
    return [window, field, value, member](QWidget* w) {
      // Left as shown, the field keeps the cell, and the case its refusal.
      auto* box = window(w).findChild<QLineEdit*>(field);
      const QString cell = box->text();
      platform::MessageLog boxes;
      TypeAndLeave(box, "");
      EXPECT_EQ(box->text(), cell);
      EXPECT_TRUE(window(w).calculationFailed());
      EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
      TypeAndLeave(box, value);
      EXPECT_EQ(window(w).state().panel.*member, std::stod(value));
    };
  };
  const auto profileLabel = [window](const char* cell) {
    return [window, cell](QWidget* w) { EXPECT_TRUE(window(w).stiffprof->text().contains(cell)); };
  };
  p.heldCells = {
      // The usage factor was named allowable, as in the case before, and
      // printed as basic (n0).
      held("design method 2", {{2, "2"}}, "Design-method",
           [window, noOption](QWidget* w) {
             noOption(&kiravel::opt_lrfd, &kiravel::opt_wsd)(w);
             EXPECT_EQ(window(w).text_uf->text(), "Usage Factor, UF/n0 =");
             EXPECT_FALSE(window(w).cmd_uf->isVisible());
           },
           // (the right column's first line stands between them)
           "Design Condition: 2 Buckling length Lk = - mm Usage Factor: UF/n0 = 1.00",
           [window](QWidget* w) {
             window(w).opt_wsd->click();
             EXPECT_EQ(window(w).state().panel.safetyFormat, Wsd);
           }),
      held("z* choice 0.4", {{8, "0.4"}}, "z*-optimize", halfTicked(&kiravel::z_chbox), "",
           [window](QWidget* w) {
             shell::testing::ChooseOnHalfTick(window(w).z_chbox, true);
             EXPECT_EQ(window(w).state().panel.optimizeZstar, 1);
             EXPECT_EQ(window(w).z_chbox->checkState(), Qt::Checked);
           }),
      // A click ticked the box, which a sniped stiffener then closed: "not
      // ticked" could not be chosen.
      held("z* choice 0.4 of a sniped stiffener", {{8, "0.4"}, {9, "1"}}, "z*-optimize",
           halfTicked(&kiravel::z_chbox), "",
           [window](QWidget* w) {
             shell::testing::ChooseOnHalfTick(window(w).z_chbox, false);
             EXPECT_EQ(window(w).state().panel.optimizeZstar, 0);
           }),
      held("support 2", {{9, "2"}}, "Cont Stiffener",
           [window](QWidget* w) {
             QTabWidget* tabs = window(w).sstabcont;
             EXPECT_FALSE(tabs->isTabVisible(tabs->currentIndex())) << "no tab chosen";
           },
           "Cont Stiffener = 2",
           [window](QWidget* w) {
             QTabBar* tabs = window(w).sstabcont->tabBar();
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
             EXPECT_EQ(window(w).state().panel.supportCondition, Sniped);
           }),
      held("recommended values 0.6", {{10, "0.6"}}, "Rec lk/m-values",
           [window, noOption](QWidget* w) {
             noOption(&kiravel::Optcontyes, &kiravel::optcontno)(w);
             EXPECT_EQ(window(w).ilkc->text(), "");
             EXPECT_FALSE(window(w).ilkc->isEnabled());
           },
           "Buckling length Lk = - mm",
           [window](QWidget* w) {
             window(w).Optcontyes->click();
             EXPECT_EQ(window(w).state().panel.contUserValues, Recommended);
           }),
      held("kpp 2", {{14, "2"}}, "kpp", noOption(&kiravel::optkpp_simple, &kiravel::optkpp_clamped), "",
           [window](QWidget* w) {
             window(w).Option1->click();  // the view that shows the plate fixation
             window(w).optkpp_simple->click();
             EXPECT_EQ(window(w).state().panel.plateFixation, 1.0f);
             window(w).optbuckling->click();
           }),
      // Below its limit (Vsd/Vrd <= 0.5) the case closes the box once chosen.
      held("web reduction 1.5", {{15, "1.5"}}, "Webreduction Vsd>0.5*Vrd", halfTicked(&kiravel::shear_chbox), "",
           [window](QWidget* w) {
             shell::testing::ChooseOnHalfTick(window(w).shear_chbox, false);
             EXPECT_EQ(window(w).state().panel.considerShear, 0);
             EXPECT_FALSE(window(w).shear_chbox->isEnabled());
           }),
      held("SigxA x1", {{24, "x1"}}, "SigxA", text("isigx1", "x1"), "SigxA = x1 MPa",
           typed("isigx1", "-110", &PanelCase::sigx1), "isigx1"),
      held("t abc", {{20, "abc"}}, "t", text("it", "abc"), "Plate thickness t = abc mm",
           typed("it", "16", &PanelCase::t), "it"),
      held("a profile dimension that is no number", {{16, "TG"}, {17, "250x90xabcx15"}}, "Profile",
           profileLabel("TG250x90xabcx15"), "Stiffener: TG250x90xabcx15", p.chooseStiffener),
  };
  // A typed yield strength with no number: only a typed value or a grade of
  // the table lets it go.
  p.heldCells.push_back(held("fyp x1", {{4, "x1"}}, "Material-plate", text("ifyp", "x1"), "",
                             [window](QWidget* w) {
                               TypeAndLeave(window(w).ifyp, "355");
                               EXPECT_EQ(window(w).state().panel.fyp, 355.0f);
                             },
                             "ifyp"));
  p.heldCells.back().materialList = "cbofyp";
  // An L that no table holds: refused for its profile on every road, never
  // calculated with the L of the row before (a recalculation without the
  // guard of its chain did).
  p.heldCells.push_back({"an L that no table row holds", with({{17, "251x90x10.5x15"}}),
                         "Calc Error, profile not found", profileLabel("LR 251x90x10.5x15"), "LR 251x90x10.5x15",
                         p.chooseStiffener});
  // Refused as out of range on every road until a profile is chosen; typing
  // another field calculated the L of the table with tf 0.
  p.heldCells.push_back({"an L whose last dimension is empty", with({{17, "250x90x10.5x"}}),
                         "Calc Error, input out of range: Profile", profileLabel("LR 250x90x10.5x"),
                         "LR 250x90x10.5x", p.chooseStiffener});
  p.heldOtherField = "is1";
  p.heldOtherValue = "650";
  p.switchView = [window](QWidget* w) {
    window(w).optyield->click();
    window(w).optbuckling->click();
  };
  // Loads that a spreadsheet leaves empty where they are 0, and values with units.
  const std::vector<RowColumn> loads = {{24, 23, "SigxA"}, {28, 27, "Tau"}, {29, 28, "pd"}};
  const std::vector<RowColumn> sizes = {{4, 4, "Material-plate"}, {20, 19, "t"}};
  for (const auto& [columns, empty] : {std::pair{choices, true}, std::pair{loads, true}, std::pair{sizes, false}}) {
    for (auto& r : shell::testing::LeadingNumberReadings(l101, columns, empty)) p.readings.push_back(std::move(r));
  }

  p.otherTypedValue = "0.9";
  p.rowFields = {{"iufa", 3},  {"ifyp", 4},    {"ifys", 5},    {"ie", 6},      {"igm", 7},     {"il", 18},
                 {"ilg", 19},  {"it", 20},     {"is1", 21},    {"is2", 22},    {"ilt", 23},    {"isigx1", 24},
                 {"isigx2", 25}, {"isigy1", 26}, {"isigy3", 27}, {"itau1", 28}, {"ip1", 29}};
  p.usageColumns = {52, 53, 54, 55, 56, 57, 58};  // the buckling page's
  // The shipped row L-101 as it stands, and with a value beyond its member's
  // type: a choice beyond a 16-bit whole number, a number beyond a single;
  // and each kind of refusal.
  const std::string refusedFor = "Calc Error, input out of range: ";
  const std::string lowFlange = "built-up T: web height H - tf = -10.0 mm is zero or negative";
  p.ownCases = {
      {"L-101 as shipped", l101, {}, "", ""},
      {"an L that no table row holds", with({{17, "251x90x10.5x15"}}), {16, 17}, "Calc Error, profile not found",
       "Calc Error, profile not found", "", "LR251x90x10.5x15"},
      // Named alike by the line and the window, before and after a field is typed.
      {"an L that no table row holds and a t that is no number", with({{17, "251x90x10.5x15"}, {20, "abc"}}),
       {16, 17, 20}, "Calc Error, profile not found; input out of range: t",
       "Calc Error, profile not found; input out of range: t", "", "LR251x90x10.5x15",
       "Calc Error, profile not found; input out of range: t"},
      {"a built-up T lower than its flange", with({{16, "TG"}, {17, "10x90x14x20"}}), {16, 17},
       "Calc Error, " + lowFlange, lowFlange},
      {"a profile dimension that is no number", with({{16, "TG"}, {17, "250x90xabcx15"}}), {16, 17},
       refusedFor + "Profile", refusedFor + "Profile", "", "TG250x90xabcx15"},
  };
  shell::testing::AddOwnCellCases(p.ownCases, l101, choices, {"40000", "-1E10"});
  // Every number column beyond a single.
  const std::vector<RowColumn> singles = {
      {3, 3, "Allow/Basic Usage Factor"}, {4, 4, "Material-plate"}, {5, 5, "Material-stiff"}, {6, 6, "E-modulus"},
      {7, 7, "Materialfactor"}, {18, 17, "L"}, {19, 18, "Lg"}, {20, 19, "t"}, {21, 20, "s1"}, {22, 21, "s2"},
      {23, 22, "Lt"}, {24, 23, "SigxA"}, {25, 24, "SigxB"}, {26, 25, "SigyA"}, {27, 26, "SigyC"}, {28, 27, "Tau"},
      {29, 28, "pd"}};
  shell::testing::AddOwnCellCases(p.ownCases, l101, singles, {"1E39"});
  // Typed buckling values: the window names mf and ms by their fields.
  const std::string typedValues = with({{10, "1"}, {11, "3000"}, {12, "12"}, {13, "12"}});
  shell::testing::AddOwnCellCases(p.ownCases, typedValues, {{11, 11, "Lk"}, {12, 12, "mf"}, {13, 13, "ms"}},
                                  {"1E39"}, {{"mf", "km2"}, {"ms", "km1"}});
  shell::testing::AddOwnCellCases(p.ownCases, l101, {{3, 3, "Allow/Basic Usage Factor"}}, {"3"});
  shell::testing::AddOwnCellCases(p.ownCases, l101, {{6, 6, "E-modulus"}, {20, 19, "t"}}, {"0"});
  shell::testing::AddOwnCellCases(p.ownCases, l101, {{7, 7, "Materialfactor"}}, {"-1"});
  shell::testing::AddOwnCellCases(p.ownCases, l101, numbers, {"abc"});
  return p;
}

// A row loaded from the database window was written over the user's file by
// the next File > Save, unasked.
TEST(PanelBatchRow, SaveAsksBeforeItWritesABatchRowOverTheCurrentFile) {
  shell::testing::RunBatchRowSaveCase(PanelBatchRowProgram());
}

// Choosing a row whose calculation warns showed each warning two to six times.
TEST(PanelBatchRow, ChoosingARowShowsEachOfItsMessagesOnce) {
  shell::testing::RunBatchRowLoadCase(PanelBatchRowProgram());
}

TEST(PanelBatchRow, AFileThatExistsButCannotBeReadIsToldByItsCause) {
  shell::testing::RunUnreadableFileCase(PanelBatchRowProgram());
}

TEST(PanelBatchRow, ARefusedRowStaysRefusedUntilAnInputChanges) {
  shell::testing::RunRefusedRowCase(PanelBatchRowProgram());
}

TEST(PanelBatchRow, ARowAfterARefusedRowIsCalculatedAsItsOwnCase) {
  shell::testing::RunRefusedRowPairsCase(PanelBatchRowProgram());
}

TEST(PanelBatchRow, ARefusedRowsSectionIsNamedSavedAndPrintedAsItsRowGivesIt) {
  shell::testing::RunRefusedSectionCase(PanelBatchRowProgram());
}

TEST(PanelBatchRow, ARowsCellThatNoControlShowsStaysRefusedUntilItsControlIsSet) {
  shell::testing::RunHeldCellCase(PanelBatchRowProgram());
}

TEST(PanelBatchRow, ARefusedRowShowsItsOwnSketchRecommendedLengthAndZstarChoice) {
  shell::testing::RunRefusedRowShowsItsOwnInputCase(PanelBatchRowProgram());
}

// The recommended buckling length beside "Recommended values: Lk = " as the
// window shows it ("2735 mm").
std::string ShownRecommendedLk(const kiravel& w) { return w.olk->text().toStdString(); }
std::string RecommendedLkOf(kiravel& w) {
  return platform::FormatNumber(w.state().buckling.lkRec, "#00") + " mm";
}

// After a refused row the recommended-value boxes are empty. A switch to
// typed values showed the buckling length the case held, another row's
// recommended one, and the case was calculated with it once mended: typed
// values start from the recommended values of the case as it stands, the
// buckling length from the first one its check gives. A calculated row
// chosen after a refused row showed no recommended length until the main
// window was activated again.
TEST(PanelBatchRow, TypedValuesAfterARefusedRowAreTheValuesTheBoxesShow) {
  const shell::testing::BatchRowProgram p = PanelBatchRowProgram();
  const std::string longer = Row({{1, "B-L"}, {18, "6000"}, {19, "6000"}});
  shell::testing::WithDatabaseWindow(
      p, {"% rows", p.goodRow, p.refusedRow, longer, "End"},
      [&](QWidget& window, shell::DatabaseWindow& database, platform::MessageLog&) {
        auto& w = static_cast<kiravel&>(window);
        database.mnfileopen->trigger();  // loads the first data row
        const std::string firstLk = ShownRecommendedLk(w);
        ASSERT_NE(firstLk, "");
        database.ChooseRow(2);
        ASSERT_EQ(ShownRecommendedLk(w), "");
        database.ChooseRow(3);
        ASSERT_FALSE(w.calculationFailed());
        EXPECT_EQ(ShownRecommendedLk(w), RecommendedLkOf(w)) << "without an activation";
        EXPECT_NE(ShownRecommendedLk(w), firstLk);

        database.ChooseRow(2);
        ASSERT_EQ(w.ilkc->text(), "");
        w.optcontno->click();
        const PanelCase& c = w.state().panel;
        EXPECT_EQ(w.ilkc->text(), "") << "no recommended length yet";
        EXPECT_FALSE(w.ilkc->isEnabled());
        EXPECT_EQ(w.imcf->text(), "24.0");
        EXPECT_EQ(w.imcs->text(), "12.0");
        const QString report = shell::testing::PrintedReport(w.mnuprintbuckling);
        EXPECT_TRUE(report.contains(shell::testing::Packed("Buckling length Lk = - mm"))) << report.toStdString();

        ASSERT_TRUE(testing::ActivateWindow(&w));
        testing::TypeAndLeave(w.findChild<QLineEdit*>(p.refusedField), p.correctedValue);
        ASSERT_FALSE(w.calculationFailed());
        EXPECT_TRUE(w.ilkc->isEnabled());
        EXPECT_EQ(w.ilkc->text().toStdString() + " mm", ShownRecommendedLk(w));
        EXPECT_EQ(ShownRecommendedLk(w), RecommendedLkOf(w));
        EXPECT_EQ(c.lkc, w.state().buckling.lkRec);
        EXPECT_EQ(w.state().buckling.Lk, c.lkc) << "calculated with the length the box shows";
      });
}

TEST(PanelBatchRow, ARowBecomesTheCaseWholeOnEveryRoad) {
  shell::testing::RunRowBecomesTheCaseCase(PanelBatchRowProgram());
}

TEST(PanelBatchRow, CaptionAndReportNameTheFileThatHoldsTheCase) {
  shell::testing::RunCaseFileNameCase(PanelBatchRowProgram());
}

TEST(PanelBatchRow, ChoosingAFailingRowSaysItsCauseAsItsResultLine) {
  shell::testing::RunFailingRowCase(PanelBatchRowProgram());
}

}  // namespace
}  // namespace kiravel::testing
