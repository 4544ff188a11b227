// The plate program's database window driven through its menu items and row
// list, the open dialog answered by the test.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture_box.h"
#include "platform/text_file.h"
#include "section/material_table.h"
#include "section/table_files.h"
#include "shell_qt/batch_row_save_case.h"
#include "ulmeno/app/main_window.h"
#include "shell/qt/batch_file_dialog.h"
#include "ulmeno/app/plate_database_window.h"
#include "ulmeno/engine/plate_engine.h"
#include "ulmeno/engine/plate_view.h"

namespace ulmeno {
namespace {

using shell::DatabaseWindow;

// The number columns of a batch row after its ident, each led by a tab so a test can write
// "Deck\tP-1" + kRow; by the field numbers in rowFields below they give usage factor 1, fy 355, E
// 210000, material factor 1.15, L 2000, s 1000, t 10, SigxA and SigxB -30, and zero for the other
// stresses and p. The row ends in CRLF.
const std::string kRow = "\t1\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\n";

// A view that shows nothing: it keeps each message text in order and counts main-form refreshes,
// so tests can check how often a load or a save redrew the case.
class ShownView : public PlateView {
 public:
  void ShowMessage(const std::string& text, MessageIcon) override { messages.push_back(text); }
  void RefreshPlateMainForm() override { ++refreshes; }
  std::vector<std::string> messages;
  int refreshes = 0;
};

// All texts of a combo box in list order, so a test can compare the whole list in one expectation.
QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int k = 0; k < list->count(); ++k) entries << list->itemText(k);
  return entries;
}

// Each test gets a plate state with new-file defaults and the material table, a scratch folder as
// its last directory, and a hook in place of the batch open dialog. The hook records each request
// and returns whatever answer holds at that moment; an empty answer is a cancel.
class PlateDatabaseWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kiravel::testing::TestApplication();
    // With the point as separator, row values such as "1.15" and displayed texts such as "1.00"
    // are read and compared with a point.
    platform::SetDecimalSeparator('.');
    NewPlateFileDefaults(s);
    // The material table must be loaded before any row is read, because a loaded row's fy is
    // matched against it (see fykMatIndex below).
    section::ReadFykMaterialTable(s.materials, SUITE_DATA_DIR);
    s.run.lastDir = folder.path();
    s.view = &view;
    owner = std::make_unique<QWidget>();
    previous = shell::SetBatchOpenDialogHook([this](const shell::BatchOpenDialogRequest& request) {
      requests.push_back(request);
      return answer;
    });
  }
  void TearDown() override {
    // The earlier hook goes back before the owner widget is destroyed, so no later test is
    // answered by this fixture's lambda.
    shell::SetBatchOpenDialogHook(previous);
    owner.reset();
  }

  // While the window is open, a second call returns the same window instead of making another.
  DatabaseWindow* Show() { return ShowPlateDatabaseWindow(s, db, owner.get()); }
  // The answer must be set before the menu item fires, because the hook hands it back during the
  // trigger.
  void Open(DatabaseWindow* window, const std::string& path) {
    answer = QString::fromStdString(path);
    window->mnfileopen->trigger();
  }
  // Writes a batch file of two comment lines starting with "%" and two data rows, P-1 and P-2,
  // closed by an End row. The window lists the text before the first tab, so "% Deck 3\tmore"
  // appears as "% Deck 3".
  std::string Deck() {
    folder.Write("deck.ulmodi", "% Deck 3\tmore\r\n% aft\r\nDeck\tP-1" + kRow + "Deck\tP-2" + kRow + "End\r\n");
    return folder.path() + "/deck.ulmodi";
  }

  section::testing::ScratchFolder folder;
  PlateState s;
  BatchDatabase db;
  ShownView view;
  std::unique_ptr<QWidget> owner;
  QString answer;
  std::vector<shell::BatchOpenDialogRequest> requests;
  shell::BatchOpenDialogHook previous;
  // Collects the message boxes with their styles for the tests to check by text and style.
  platform::MessageLog messages;
};

TEST_F(PlateDatabaseWindowTest, FreshWindowWithThePlateTexts) {
  DatabaseWindow* window = Show();
  EXPECT_EQ(window->windowTitle(), "Database ");
  EXPECT_EQ(window->Label1->text(), "Show reults for plate:");
  EXPECT_EQ(window->databasefile->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_TRUE(window->outputfile->autoFillBackground());
  // Until a file is opened the row list holds a single space and cannot be used.
  EXPECT_EQ(Entries(window->cbodatabase), QStringList({" "}));
  EXPECT_FALSE(window->cbodatabase->isEnabled());
  // Shown again while open: the same window.
  EXPECT_EQ(Show(), window);
}

// Opening selects entry 0, which is a comment, yet loads the first data row into the case. The
// case's current file stays "New File", so the batch file does not become the case's file.
TEST_F(PlateDatabaseWindowTest, OpenListsRowsLoadsTheFirstDataRowAndShowsEntryZero) {
  DatabaseWindow* window = Show();
  const std::string path = Deck();
  Open(window, path);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].fileName, "*.ulmodi");
  EXPECT_EQ(requests[0].defaultSuffix, "ulmodi");
  EXPECT_EQ(requests[0].filter, "*.ulmodi");
  EXPECT_EQ(Entries(window->cbodatabase), QStringList({"% Deck 3", "% aft", "P-1", "P-2"}));
  EXPECT_EQ(window->cbodatabase->currentIndex(), 0);
  EXPECT_TRUE(window->cbodatabase->isEnabled());
  EXPECT_EQ(window->databasefile->text(), QString::fromStdString(path));
  EXPECT_EQ(s.plate.ident, "P-1");
  // A row's fy of 355 is held as the last entry of the material table.
  EXPECT_EQ(s.plate.fykMatIndex, s.materials.matLast);
  EXPECT_EQ(view.refreshes, 1);
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_TRUE(messages.entries().empty());

  // A comment entry loads nothing, a data entry loads its row.
  s.plate.ident = "typed";
  // Entry 1 is the comment "% aft" and leaves the typed ident alone; entry 3 is P-2 and replaces
  // it.
  window->ChooseRow(1);
  EXPECT_EQ(s.plate.ident, "typed");
  window->ChooseRow(3);
  EXPECT_EQ(s.plate.ident, "P-2");
}

// A file without an End row is refused with its line number as a plain message, and the list, the
// shown file name and db.dbFile keep the deck that was already open. A missing file gives an
// exclamation message, and a cancel gives none.
TEST_F(PlateDatabaseWindowTest, FailedReadsAreReportedAndChangeNothing) {
  DatabaseWindow* window = Show();
  const std::string path = Deck();
  Open(window, path);
  folder.Write("broken.ulmodi", "Other\tX" + kRow);  // no End row
  Open(window, folder.path() + "/broken.ulmodi");
  EXPECT_EQ(messages.texts(), QStringList({"Error in databasefile\nline 2: Input past end of file (no End row)"}));
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Plain);
  EXPECT_EQ(Entries(window->cbodatabase), QStringList({"% Deck 3", "% aft", "P-1", "P-2"}));
  EXPECT_EQ(window->databasefile->text(), QString::fromStdString(path));
  EXPECT_EQ(db.dbFile, path);

  messages.clear();
  Open(window, folder.path() + "/typo.ulmodi");
  EXPECT_EQ(messages.texts(), QStringList({QString::fromStdString("can't find file - " + folder.path() + "/typo.ulmodi")}));
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);

  messages.clear();
  Open(window, "");  // cancelled
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(db.dbFile, path);
}

// The result name is the input name with its extension replaced by ".ulmodo". Every data row is
// run, so the case is left holding the last one, P-2, and the main form is redrawn once at the
// end. Comment lines are written back without their text after the tab.
TEST_F(PlateDatabaseWindowTest, SaveWritesTheResultFileOnceShownAndNeverOverTheInput) {
  DatabaseWindow* window = Show();
  Open(window, Deck());
  view.refreshes = 0;
  window->mnufilesave->trigger();
  const std::string result = folder.path() + "/deck.ulmodo";
  EXPECT_EQ(window->outputfile->text(), QString::fromStdString(result));
  EXPECT_EQ(view.refreshes, 1);  // shown once, at the end
  EXPECT_EQ(s.plate.ident, "P-2");
  const std::string bytes = platform::ReadFileBytes(result);
  EXPECT_NE(bytes.find("% Deck 3\r\n% aft\r\nDeck\tP-1\t"), std::string::npos);
  // Saving again writes the same name.
  window->mnufilesave->trigger();
  EXPECT_EQ(platform::ReadFileBytes(result), bytes);
  EXPECT_TRUE(messages.entries().empty());

  // A batch file of another name gets the result extension appended.
  folder.Write("deck.txt", "Deck\tP-9" + kRow + "End\r\n");
  // For an input that does not end in ".ulmodi", the result extension is appended to the full name
  // ("deck.txt.ulmodo") and the input bytes stay as written.
  Open(window, folder.path() + "/deck.txt");
  window->mnufilesave->trigger();
  EXPECT_TRUE(platform::FileExists(folder.path() + "/deck.txt.ulmodo"));
  EXPECT_EQ(platform::ReadFileBytes(folder.path() + "/deck.txt"), "Deck\tP-9" + kRow + "End\r\n");
}

// Save Result to File with no file opened in the window ran the start-up
// rows again and left their last row in the case under the user's caption.
TEST_F(PlateDatabaseWindowTest, SaveWithoutAFileOpenedInTheWindowSaysSoAndChangesNothing) {
  folder.Write("dummy.ulmodi", "Deck\tP-9" + kRow + "End\r\n");
  // Runs once with the start-up rows loaded by DummyBatchFiles and once with no rows. Both must
  // refuse the save, leave the result file unwritten and keep the user's ident.
  for (const bool startUpRowsHeld : {true, false}) {
    SCOPED_TRACE(startUpRowsHeld ? "start-up rows held" : "no rows");
    if (startUpRowsHeld) DummyBatchFiles(s, db);
    // The result from an earlier pass is removed so the check below sees only what this pass
    // wrote.
    std::filesystem::remove(folder.path() + "/dummy.ulmodo");
    s.plate.ident = "the user's case";
    messages.clear();
    DatabaseWindow* window = Show();
    window->mnufilesave->trigger();
    EXPECT_EQ(messages.texts(), QStringList({"No database file is open. Open one with Open Database File first."}));
    EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
    EXPECT_EQ(window->outputfile->text(), " ");
    EXPECT_FALSE(platform::FileExists(folder.path() + "/dummy.ulmodo"));
    EXPECT_EQ(s.plate.ident, "the user's case");
    // Closing the window at the end of each pass means the next Show does not hand back the window
    // from the pass before.
    window->close();
  }
}

// Describes the plate program to the shared batch-row cases: how to start it, its menu actions,
// the rows to feed it and the texts it must show. Every PlateBatchRow test below runs one shared
// case with this description.
shell::testing::BatchRowProgram PlateBatchRowProgram() {
  shell::testing::BatchRowProgram p;
  p.caseFile = "case.ulmo";
  p.batchFile = "deck.ulmodi";
  p.batchBytes = "Batch deck\tP-7" + kRow + "End\r\n";
  p.start = [](const QString& folder) { return std::shared_ptr<QWidget>(StartPlateProgram(folder)); };
  p.actions = [](QWidget* w) {
    auto* window = static_cast<ulmeno*>(w);
    return shell::testing::BatchRowProgram::Actions{window->mnusave, window->mnusaveas, window->mnuDatabase,
                                                    window->mnunew, window->mnuprint1, window->mnuopen};
  };
  // A plate field wider than it is long.
  p.warningRow = "Batch deck\tP-8\t1\t355\t210000\t1.15\t1000\t2000\t10\t-30\t-30\t0\t0\t0\t0";
  p.warningBoxes = {" l >= s "};
  p.resultsShown = [](QWidget* w) { return static_cast<ulmeno*>(w)->pic3->grab().toImage(); };
  // The good row is kRow without its trailing CRLF (size - 2), so fields can be appended to it or
  // replaced in it.
  p.goodRow = "Batch deck\tP-1" + kRow.substr(0, kRow.size() - 2);
  // An allowable usage factor of -1: calculated anyway, "0.10 < -1.00".
  p.refusedRow = "Batch deck\tP-2\t-1\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0";
  p.shownFailure = [](QWidget* w) { return static_cast<ulmeno*>(w)->calculationFailure(); };
  p.refusedComment = "Calc Error, input out of range: Allow/Basic Usage Factor";
  p.refusedIdent = "P-2";
  p.refusedField = "iuf";
  p.correctedValue = "1";
  p.otherField = "itau";
  p.otherValue = "5";
  p.startupInput = "dummy.ulmodi";
  p.readFailureLead = "Error in databasefile";
  p.captionPrefix = "ULMENO: ";
  // SigxA and SigxB are 0, SigyA and SigyC are -30 and p is 90. The empty failingBox means no
  // message box is expected for this row.
  p.failingRow = "Batch deck\tkp zero\t1\t355\t210000\t1.15\t2000\t1000\t10\t0\t0\t-30\t-30\t0\t90";
  p.failingBox = "";  // the window lists the failure in place of its results
  // The shipped row P-2 with each kind of refusal.
  const std::string p2 = shell::testing::ShippedRow("dummy.ulmodi", "P-2");
  const auto with = [&](const std::map<size_t, std::string>& fields) { return shell::testing::WithFields(p2, fields); };
  // Each refusal has a name, the changed row and the row it starts from. The two L cases also give
  // the expected message and the text the program writes in fields 6 and 7.
  p.refusals = {
      {"usage factor 3.0", with({{2, "3"}}), p2},
      {"fy 20", with({{3, "20"}}), p2},
      {"E 500", with({{4, "500"}}), p2},
      {"material factor -1", with({{5, "-1"}}), p2},
      {"L = s = 30", with({{6, "30"}, {7, "30"}}), p2},
      {"t 0.05", with({{8, "0.05"}}), p2},
      {"p -0.05", with({{14, "-0.05"}}), p2},
      // s was written as L ("00", "-05"), not as the row gives it.
      {"L 0", with({{6, "0"}}), p2, "Calc Error, input out of range: L", {{6, "00"}, {7, "800"}}},
      {"L -5", with({{6, "-5"}}), p2, "Calc Error, input out of range: L", {{6, "-05"}, {7, "800"}}},
  };
  // Columns whose text cell must be refused, each given as a field and the name the message uses;
  // TextCellRefusals makes one refusal per column from P-2.
  const std::vector<shell::testing::RowColumn> numbers = {
      {2, 2, "Allow/Basic Usage Factor"}, {8, 8, "t"}, {9, 9, "SigxA"}};
  for (auto& r : shell::testing::TextCellRefusals(p2, numbers)) p.refusals.push_back(std::move(r));

  // The good row with a cell that holds no number; fy is named as the window
  // names it.
  const auto held = [&](const std::string& name, size_t field, const char* fieldName, const std::string& column,
                        const std::string& printed, const char* value, float PlateCase::*member,
                        const char* unheld = "1E39") {
    // The control is found by object name, so fieldName must match the line edit's name in the
    // plate window.
    const auto box = [fieldName](QWidget* w) { return static_cast<ulmeno*>(w)->findChild<QLineEdit*>(fieldName); };
    return shell::testing::BatchRowProgram::HeldCell{
        name, shell::testing::WithFields(p.goodRow, {{1, "held"}, {field, "x1"}}),
        "Calc Error, input out of range: " + column, [box](QWidget* w) { EXPECT_EQ(box(w)->text(), "x1"); }, printed,
        [box, value, member](QWidget* w) {
          kiravel::testing::TypeAndLeave(box(w), value);
          // fy has no member to check (nullptr) because its value goes through the material list
          // "cbofyk", which is set on that case below.
          if (member != nullptr) {
            EXPECT_EQ(static_cast<ulmeno*>(w)->state().plate.*member, std::stof(value));
          }
        },
        fieldName, unheld};
  };
  p.heldCells = {
      held("SigxA x1", 9, "isigx1", "SigxA", "SigxA = x1 MPa", "-30", &PlateCase::sigx1),
      held("L x1", 6, "ia", "L", "L = x1 mm", "2000", &PlateCase::a),
      held("fy x1", 3, "ifyk", "fy", "fyk = x1 MPa", "355", nullptr, "40000"),
  };
  p.heldCells.back().materialList = "cbofyk";
  // A number that the case's whole number cannot hold, shown as the row
  // gives it: E given in Pa, fy beyond 16 bits.
  const auto beyond = [&](const std::string& name, size_t field, const char* fieldName, const std::string& cell,
                          const std::string& column, const std::string& shown, const std::string& printed,
                          const char* value, auto PlateCase::*member, const char* unheld) {
    // Like held, but the cell holds a number too large for the member. The check compares the
    // shown text exactly and the typed value as a whole number (stoi).
    const auto box = [fieldName](QWidget* w) { return static_cast<ulmeno*>(w)->findChild<QLineEdit*>(fieldName); };
    return shell::testing::BatchRowProgram::HeldCell{
        name, shell::testing::WithFields(p.goodRow, {{1, "held"}, {field, cell}}),
        "Calc Error, input out of range: " + column,
        [box, shown](QWidget* w) { EXPECT_EQ(box(w)->text().toStdString(), shown); }, printed,
        [box, value, member](QWidget* w) {
          kiravel::testing::TypeAndLeave(box(w), value);
          EXPECT_EQ(static_cast<ulmeno*>(w)->state().plate.*member, std::stoi(value));
        },
        fieldName, unheld};
  };
  // 2.1E11 is shown as "2.10E+11"; the unheld value for E is 3E9, which is beyond a signed 32-bit
  // int (about 2.1E9).
  p.heldCells.push_back(
      beyond("E 2.1E11", 4, "ie", "2.1E11", "E-modulus", "2.10E+11", "E = 2.10E+11 MPa", "210000", &PlateCase::e,
             "3E9"));
  p.heldCells.push_back(
      beyond("fy 40000", 3, "ifyk", "40000", "fy", "40000", "fyk = 40000 MPa", "355", &PlateCase::fyk,
             "1E39"));
  p.heldCells.back().materialList = "cbofyk";
  p.heldOtherField = "itau";
  p.heldOtherValue = "5";
  // Two clicks leave the buckling check box as it was, so only the switch of view and the switch
  // back are exercised.
  p.switchView = [](QWidget* w) {
    QCheckBox* box = static_cast<ulmeno*>(w)->buckling_chbox;
    box->click();
    box->click();
  };
  // Loads that a spreadsheet leaves empty where they are 0, and values with units.
  const std::vector<shell::testing::RowColumn> loads = {{9, 9, "SigxA"}, {13, 13, "Tau"}, {14, 14, "p"}};
  const std::vector<shell::testing::RowColumn> sizes = {{3, 3, "Material"}, {8, 8, "t"}};
  // true lets a load cell be empty, read as 0; false requires a number in the size cells.
  for (const auto& [columns, empty] : {std::pair{loads, true}, std::pair{sizes, false}}) {
    for (auto& r : shell::testing::LeadingNumberReadings(p2, columns, empty)) p.readings.push_back(std::move(r));
  }

  // Maps each input line edit to its row field; usageColumns 15 to 17 are the result columns after
  // the inputs.
  p.rowFields = {{"iuf", 2},     {"ifyk", 3},    {"ie", 4},      {"igm", 5},      {"ia", 6},
                 {"ib", 7},      {"it", 8},      {"isigx1", 9},  {"isigx2", 10},  {"isigy1", 11},
                 {"isigy3", 12}, {"itau", 13},   {"ip", 14}};
  p.usageColumns = {15, 16, 17};
  // The shipped row P-2 as it stands, and with a value beyond its member's
  // type: fy beyond the case's 16-bit and E beyond its 32-bit whole number
  // (2.1E11: E given in Pa), held as the row gives them; every number column
  // beyond a single; each kind of refusal.
  const std::string refusedFor = "Calc Error, input out of range: ";
  p.ownCases = {
      {"P-2 as shipped", p2, {}, "", ""},
      {"fy 40000", with({{3, "40000"}}), {3}, refusedFor + "Material", refusedFor + "fy", "", "fyk = 40000 MPa"},
      {"fy -40000", with({{3, "-40000"}}), {3}, refusedFor + "Material", refusedFor + "fy", "", "fyk = -40000 MPa"},
      {"E 2.1E11", with({{4, "2.1E11"}}), {4}, refusedFor + "E-modulus", refusedFor + "E-modulus", "",
       "E = 2.10E+11 MPa"},
      {"E -3E9", with({{4, "-3E9"}}), {4}, refusedFor + "E-modulus", refusedFor + "E-modulus", "", "E = -3.00E+9 MPa"},
  };
  // The table column "Material" appears as "fy" in the window's messages.
  const std::map<std::string, std::string> fyField{{"Material", "fy"}};
  // Every number column beyond a single.
  const std::vector<shell::testing::RowColumn> singles = {
      {2, 2, "Allow/Basic Usage Factor"}, {5, 5, "Materialfactor"}, {6, 6, "L"}, {7, 7, "s"}, {8, 8, "t"},
      {9, 9, "SigxA"}, {10, 10, "SigxB"}, {11, 11, "SigyA"}, {12, 12, "SigyC"}, {13, 13, "Tau"}, {14, 14, "p"}};
  // 1E39 is larger than the largest float (about 3.4E38), so every single-precision column must
  // refuse it.
  shell::testing::AddOwnCellCases(p.ownCases, p2, singles, {"1E39"});
  shell::testing::AddOwnCellCases(p.ownCases, p2, {{2, 2, "Allow/Basic Usage Factor"}}, {"3"});
  shell::testing::AddOwnCellCases(p.ownCases, p2, {{3, 3, "Material"}}, {"20"}, fyField);
  shell::testing::AddOwnCellCases(p.ownCases, p2, {{4, 4, "E-modulus"}}, {"500"});
  shell::testing::AddOwnCellCases(p.ownCases, p2, {{5, 5, "Materialfactor"}}, {"-1"});
  shell::testing::AddOwnCellCases(p.ownCases, p2, {{6, 6, "L"}}, {"30"});
  shell::testing::AddOwnCellCases(p.ownCases, p2, {{8, 8, "t"}}, {"0.05"});
  shell::testing::AddOwnCellCases(p.ownCases, p2, {{14, 14, "p"}}, {"-0.05"});
  shell::testing::AddOwnCellCases(p.ownCases, p2, numbers, {"abc"});
  shell::testing::AddOwnCellCases(p.ownCases, p2, {{3, 3, "Material"}}, {"x1"}, fyField);
  return p;
}

// A row loaded from the database window was written over the user's file by
// the next File > Save, unasked.
TEST(PlateBatchRow, SaveAsksBeforeItWritesABatchRowOverTheCurrentFile) {
  shell::testing::RunBatchRowSaveCase(PlateBatchRowProgram());
}

// The correction of a chosen row is told once.
TEST(PlateBatchRow, ChoosingARowShowsEachOfItsMessagesOnce) {
  shell::testing::RunBatchRowLoadCase(PlateBatchRowProgram());
}

// A file that exists but cannot be read must be reported with the cause of the failure.
TEST(PlateBatchRow, AFileThatExistsButCannotBeReadIsToldByItsCause) {
  shell::testing::RunUnreadableFileCase(PlateBatchRowProgram());
}

TEST(PlateBatchRow, ARefusedRowStaysRefusedUntilAnInputChanges) {
  shell::testing::RunRefusedRowCase(PlateBatchRowProgram());
}

TEST(PlateBatchRow, ARowAfterARefusedRowIsCalculatedAsItsOwnCase) {
  shell::testing::RunRefusedRowPairsCase(PlateBatchRowProgram());
}

// A held cell stays refused until its own field is typed; typing another field (heldOtherField)
// does not clear it.
TEST(PlateBatchRow, ARowsCellThatNoControlShowsStaysRefusedUntilItsFieldIsTyped) {
  shell::testing::RunHeldCellCase(PlateBatchRowProgram());
}

TEST(PlateBatchRow, ARowBecomesTheCaseWholeOnEveryRoad) {
  shell::testing::RunRowBecomesTheCaseCase(PlateBatchRowProgram());
}

TEST(PlateBatchRow, CaptionAndReportNameTheFileThatHoldsTheCase) {
  shell::testing::RunCaseFileNameCase(PlateBatchRowProgram());
}

// The failing row's cause is shown in place of its results, as its result line.
TEST(PlateBatchRow, ChoosingAFailingRowSaysItsCauseAsItsResultLine) {
  shell::testing::RunFailingRowCase(PlateBatchRowProgram());
}

}  // namespace
}  // namespace ulmeno
