#pragma once
// A row loaded from the database window replaces the case on screen, but the
// window's current file still names the user's file: File > Save asks for a
// name rather than write the batch row over that file. A row whose
// calculation warns is calculated again by the main window's refresh: the
// choice of the row shows each message once. One case of each for each
// database program, driven through its menus with the dialogs answered.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QString>
#include <QTest>
#include <QWidget>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/text_file.h"
#include "shell/batch_lines.h"
#include "shell/batch_run.h"
#include "shell/qt/batch_file_dialog.h"
#include "shell/qt/database_window.h"
#include "shell/qt/held_cell_controls.h"
#include "shell/qt/print_driver.h"
#include "shell_qt/startup_batch_cases.h"

namespace shell::testing {

struct BatchRowProgram {
  std::string caseFile;    // the user's case file, "case.kirv"
  std::string batchFile;   // a batch file, "deck.kirvi"
  std::string batchBytes;  // its rows
  std::function<std::shared_ptr<QWidget>(const QString& folder)> start;
  struct Actions {
    QAction* save;
    QAction* saveAs;
    QAction* database;
    QAction* fileNew = nullptr;
    QAction* print = nullptr;  // a report of the case
    QAction* open = nullptr;
  };
  std::function<Actions(QWidget* window)> actions;
  // A data row whose calculation warns, and the boxes its choice shows.
  std::string warningRow;
  std::vector<std::string> warningBoxes;
  // What the main window shows of the results (its list, its output), as drawn.
  std::function<QImage(QWidget* window)> resultsShown;
  // A data row that calculates, one that the range check refuses, and the
  // failure line the window shows in place of results (empty while it shows
  // results).
  std::string goodRow;
  std::string refusedRow;
  std::function<std::string(QWidget* window)> shownFailure;
  // The refused row's comment ("Calc Error, input out of range: t") and its
  // identification.
  std::string refusedComment;
  std::string refusedIdent;
  // The main window's field of the refused input ("it") and a value in its
  // range ("15").
  const char* refusedField = "";
  QString correctedValue;
  // A field without a range and a value for it; the failure listed once that
  // value is calculated ("": the refusal, which a field that refuses the
  // value keeps; a value the field keeps is calculated and its failure named).
  const char* otherField = "";
  QString otherValue;
  std::string failureAfterOtherChange;
  // The input file of the start-up batch ("dummy.kirvi").
  std::string startupInput;
  // What the database window shows above the cause of a batch file it could
  // not read ("Error in databasefile").
  std::string readFailureLead;
  // The caption's lead ("Kiravel: ").
  std::string captionPrefix;
  // Opens a side window of the results ("More Results") and hands it back;
  // nothing where the program has none.
  std::function<QWidget*(QWidget* window)> openSideWindow;
  // A data row whose calculation fails, and the one box its choice shows
  // when it stands on line 3 of a file ("" for a window that tells the
  // failure in place of its results only).
  std::string failingRow;
  std::string failingBox;
  // A row refused for each kind of refusal the program knows, with the same
  // row made valid; where given, the refused row's comment and cells of its
  // line that hold the values as the row gives them.
  struct Written {
    size_t column;     // of the result line, 0 for the first
    std::string text;  // where the decimal separator is "."
    bool number = true;  // written with the locale's separator; else as typed
  };
  struct Refusal {
    std::string name;
    std::string refusedRow;
    std::string validRow;
    std::string comment = {};
    std::vector<Written> written = {};
  };
  std::vector<Refusal> refusals;
  // Cells that the row reads by their leading number, an empty one as 0 (a
  // spreadsheet leaves a zero cell empty), whatever the locale: a row that
  // calculates with the cell as typed, and the same row with the number it
  // reads. The two are one case and write the same line.
  struct Reading {
    std::string name;
    std::string row;
    std::string plainRow;
  };
  std::vector<Reading> readings;
  // Rows refused with their own section, each the last row of a start-up
  // batch after another row: a built-up section that cannot exist, and where
  // the program loads it, a profile that no table or code gives. The label
  // and the page name the section as text gives it ("10x90x14.0x20.0", "ZZ
  // 400x30"), never as the row before gives its own (beforeText). A case file
  // holds the section, and opens again as a case that cannot be calculated,
  // the same as the row alone saves; or, where no case file can hold it,
  // Save and Save As show saveBox in place of their dialog and write nothing.
  // None where the program has no profile.
  struct RefusedSection {
    std::string name;
    std::string before;  // the row before ("": goodRow)
    std::string row;
    std::string text;
    std::string beforeText;  // "" when the row before's label holds text
    std::string saveBox;
    // The failure line the window shows on every road (the start-up batch,
    // the database window, the case file saved and opened again); "" for
    // any.
    std::string failure = {};
  };
  std::vector<RefusedSection> refusedSections;
  // The lines of a case file that hold the section (1 for the first), as the
  // row alone saves them whatever row came before; none: the whole file.
  std::vector<size_t> sectionFileLines;
  // The main window's label of the profile.
  std::function<QString(QWidget* window)> profileLabel;
  // The panel and the girder: a valid row with other loads, another span
  // and the other z* choice than refusedRow; the sketch as shown and drawn
  // afresh from the case; the recommended buckling length that refusedRow
  // shows ("" where it is a result, which a refused row has none of). No
  // sketch where the program has none.
  std::string otherLoadsRow;
  std::function<QImage(QWidget* window)> sketchShown;
  std::function<void(QWidget* window)> redrawSketch;
  std::string refusedRowRecommendedLk;
  // The boxes of the buckling length and moment factors as refusedRow shows
  // them (empty where the check sets them, as it sets the panel's), and its
  // page's line of the buckling length without blanks (" - " for no value).
  std::vector<std::pair<std::string, std::string>> refusedRowBucklingBoxes;
  std::string refusedRowPageLk;
  // Chooses a stiffener in its dialog and closes the dialog (where a row's
  // section can be one that no case file holds).
  std::function<void(QWidget* window)> chooseStiffener;
  // Rows refused for a cell that no control can show as the row gives it (a
  // choice column holding no choice, a cell with no number), each with the
  // comment the window shows, what its control shows (no choice made, the
  // cell's text: checked by shown), what the page prints of it (packed: no
  // blanks; "" where the page prints no such input), and the user's setting
  // of that control, after which the case calculates with what was set
  // (checked by set).
  // A yield strength's cell also has the material list whose last row, the
  // typed material, opens its field: chosen again, the row leaves the cell
  // held (it let the cell go, and the strength under it was calculated: "fy
  // = 0 MPa is zero or negative").
  struct HeldCell {
    std::string name;
    std::string row;
    std::string comment;
    std::function<void(QWidget* window)> shown;
    std::string printed;
    std::function<void(QWidget* window)> set;
    // The field that shows the cell (none where a choice's control shows
    // it), and a number that no member of that field can hold.
    const char* field = nullptr;
    const char* unheld = "1E39";
    // The material list whose typed-material row, chosen again, keeps a
    // held yield strength (none where the cell is no yield strength).
    const char* materialList = nullptr;
  };
  std::vector<HeldCell> heldCells;
  // A field that none of heldCells names and a value for it (the panel's
  // otherField is SigxA's).
  const char* heldOtherField = "";
  QString heldOtherValue;
  // Switches the window's view of the results (a check mode) and back.
  std::function<void(QWidget* window)> switchView;
  // The main window's number fields that show a data row's cells, each with
  // the row's field (0 for the first) it shows.
  struct RowField {
    const char* field;
    size_t rowField;
  };
  std::vector<RowField> rowFields;
  // Rows that each become the case whole (RunRowBecomesTheCaseCase): the row,
  // the fields (0 for the first) in which it differs from a row that
  // calculates (no field of theirs is typed), the comment of its line ("":
  // calculated), the refusal the window names (a window names some columns
  // by its fields), that refusal once another field is typed where the
  // window's calculation then names the value itself ("": the same), and
  // what the page prints of the row's own input, packed ("": nothing to
  // look for).
  struct OwnCase {
    std::string name;
    std::string row;
    std::vector<size_t> cells;
    std::string comment;
    std::string shown;
    std::string shownOnceTyped = {};
    std::string printed = {};
    // The refusal once the first of rowFields is typed with another value
    // (otherTypedValue), so that the case is calculated anew ("": not typed).
    std::string shownOnceChanged = {};
  };
  std::vector<OwnCase> ownCases;
  // Another value that the first of rowFields takes ("0.9" for a usage
  // factor), for the rows that give what the window shows once it is typed
  // (OwnCase::shownOnceChanged).
  QString otherTypedValue;
  // The columns of a result line (0 for the first) that hold usage factors.
  std::vector<size_t> usageColumns;
};

// The user's click on a half-ticked check box (a batch row's cell that is no
// choice), and the choice made in the menu it offers: either state can be
// reached, also where the case closes the box once it is chosen.
inline void ChooseOnHalfTick(QCheckBox* box, bool ticked) {
  ASSERT_EQ(box->checkState(), Qt::PartiallyChecked) << box->objectName().toStdString();
  QTest::mouseClick(box, Qt::LeftButton);
  auto* menu = box->findChild<QMenu*>(kNoChoiceMenu);
  ASSERT_NE(menu, nullptr) << "no choice offered: the click chose for the user";
  for (QAction* action : menu->actions()) {
    if (action->text() == (ticked ? kTickedChoice : kNotTickedChoice)) {
      action->trigger();
      menu->close();
      EXPECT_EQ(box->checkState(), ticked ? Qt::Checked : Qt::Unchecked);
      return;
    }
  }
  FAIL() << "no such choice";
}

// The text of the report that print prints, read back from a PDF file,
// without blanks and line ends (pdftotext spaces words by their places);
// empty when nothing was printed.
inline QString PrintedReport(QAction* print) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  const PrintDialogHook previous = SetPrintDialogHook([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  print->trigger();
  SetPrintDialogHook(previous);
  if (!QFile::exists(pdf)) return {};
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput()).remove(' ').remove('\n');
}

inline QString Packed(const std::string& text) { return QString::fromStdString(text).remove(' ').remove('\n'); }

// The identification of a data row, its second field.
inline std::string IdentOf(const std::string& row) {
  const size_t from = row.find('\t') + 1;
  return row.substr(from, row.find('\t', from) - from);
}

// A data row with field k (0 for the first) replaced by text.
inline std::string WithField(const std::string& row, size_t k, const std::string& text) {
  std::vector<std::string> fields(1);
  for (const char c : row) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  fields.at(k) = text;
  std::string joined;
  for (size_t i = 0; i < fields.size(); ++i) joined += (i == 0 ? "" : "\t") + fields[i];
  return joined;
}

// The data row of a shipped start-up batch file ("dummy.kirvi") whose
// identification is ident, without its line end.
inline std::string ShippedRow(const std::string& file, const std::string& ident) {
  const std::string bytes = platform::ReadFileBytes(std::string(SUITE_DATA_DIR) + "/" + file);
  for (size_t from = 0; from < bytes.size();) {
    size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IdentOf(line) == ident && line[0] != '%') return line;
    from = end + 1;
  }
  ADD_FAILURE() << ident << " is not in " << file;
  return {};
}

// A column of a program's data rows: its field, its column in the result line
// (none for a field that the result file does not hold) and its name there.
struct RowColumn {
  size_t field;
  std::optional<size_t> resultColumn;
  std::string name;
};

// A row refused for each value of each column: the valid row with that value
// in the column's field, refused for that column alone, whose line holds the
// value as the row gives it (number: a number, written with the locale's
// separator; else a text written as typed).
inline std::vector<BatchRowProgram::Refusal> ColumnRefusals(const std::string& validRow,
                                                            const std::vector<RowColumn>& columns,
                                                            const std::vector<std::string>& values, bool number) {
  std::vector<BatchRowProgram::Refusal> refusals;
  for (const RowColumn& column : columns) {
    for (const std::string& value : values) {
      BatchRowProgram::Refusal r{column.name + " \"" + value + "\"", WithField(validRow, column.field, value), validRow,
                                 "Calc Error, input out of range: " + column.name};
      if (column.resultColumn) r.written.push_back({*column.resultColumn, value, number});
      refusals.push_back(std::move(r));
    }
  }
  return refusals;
}

// A choice column holding a value that is no choice: a fraction that rounds to
// either choice, 2, 3 and -1.
inline std::vector<BatchRowProgram::Refusal> ChoiceRefusals(const std::string& validRow,
                                                            const std::vector<RowColumn>& columns) {
  return ColumnRefusals(validRow, columns, {"0.4", "1.4", "2", "3", "-1"}, true);
}

// A number or choice column whose cell holds no number at all: no leading
// number, whatever follows.
inline std::vector<BatchRowProgram::Refusal> TextCellRefusals(const std::string& validRow,
                                                              const std::vector<RowColumn>& columns,
                                                              const std::vector<std::string>& cells = {"abc", "x1",
                                                                                                       "-"}) {
  return ColumnRefusals(validRow, columns, cells, false);
}

// Adds to cases rows refused for one cell each: validRow with each value in
// each column's field. The line names the column, the window its field
// (fieldNames, where the two differ: the plate's "Material" is the window's
// "fy").
inline void AddOwnCellCases(std::vector<BatchRowProgram::OwnCase>& cases, const std::string& validRow,
                            const std::vector<RowColumn>& columns, const std::vector<std::string>& values,
                            const std::map<std::string, std::string>& fieldNames = {}) {
  for (const RowColumn& column : columns) {
    const auto named = fieldNames.find(column.name);
    const std::string field = named == fieldNames.end() ? column.name : named->second;
    for (const std::string& value : values) {
      cases.push_back({column.name + " \"" + value + "\"", WithField(validRow, column.field, value), {column.field},
                       "Calc Error, input out of range: " + column.name, "Calc Error, input out of range: " + field});
    }
  }
}

// Field k (0 for the first) of a data row.
inline std::string FieldOf(const std::string& row, size_t k) {
  size_t from = 0;
  for (size_t i = 0; i < k; ++i) from = row.find('\t', from) + 1;
  return row.substr(from, row.find('\t', from) - from);
}

// Cells of number and choice columns that read as the number they begin
// with: the row's value followed by a unit or a word, and with blanks around
// and within it; and, where empty is true (columns in which 0 calculates),
// an empty cell.
inline std::vector<BatchRowProgram::Reading> LeadingNumberReadings(const std::string& validRow,
                                                                   const std::vector<RowColumn>& columns,
                                                                   bool empty = true) {
  std::vector<BatchRowProgram::Reading> readings;
  for (const RowColumn& column : columns) {
    const std::string value = FieldOf(validRow, column.field);
    std::vector<std::pair<std::string, std::string>> cells = {
        {value + " MPa", value}, {" " + value.substr(0, 1) + " " + value.substr(1) + " ", value}};
    if (empty) cells.push_back({"", "0"});
    for (const auto& [typed, plain] : cells) {
      readings.push_back({column.name + " \"" + typed + "\"", WithField(validRow, column.field, typed),
                          WithField(validRow, column.field, plain)});
    }
  }
  return readings;
}

// The result file of an input file's name ("deck.kirvi" gives "deck.kirvo").
inline std::string ResultFileOf(const std::string& input) { return input.substr(0, input.size() - 1) + "o"; }

// The data lines of a result file (no header, no comment row).
inline std::vector<std::string> ResultDataLines(const std::string& path) {
  std::vector<std::string> lines;
  const std::string bytes = platform::ReadFileBytes(path);
  size_t from = bytes.find("\r\n");  // after the header
  while (from != std::string::npos && from + 2 < bytes.size()) {
    const size_t end = bytes.find("\r\n", from + 2);
    const std::string line = bytes.substr(from + 2, end - from - 2);
    if (!line.empty() && line[0] != '%') lines.push_back(line);
    from = end;
  }
  return lines;
}

// A data row with fields replaced, field number (0 for the first) and text.
inline std::string WithFields(std::string row, const std::map<size_t, std::string>& fields) {
  for (const auto& [k, text] : fields) row = WithField(row, k, text);
  return row;
}

// A data row with another identification.
inline std::string WithIdent(const std::string& row, const std::string& ident) { return WithField(row, 1, ident); }

inline void RunBatchRowSaveCase(const BatchRowProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  StartupFolder folder;
  platform::MessageLog messages;
  std::vector<platform::FileDialogRequest> requests;
  std::deque<std::string> answers;
  const platform::FileDialogHook previous = platform::SetFileDialogHook([&](const platform::FileDialogRequest& r) {
    requests.push_back(r);
    platform::FileDialogResult result;  // a cancel unless an answer waits
    if (!answers.empty()) {
      result.path = QString::fromStdString(answers.front());
      result.filterIndex = 1;
      answers.pop_front();
    }
    return result;
  });
  const std::string batch = folder.Path(program.batchFile);
  folder.Write(program.batchFile, program.batchBytes);
  const BatchOpenDialogHook previousBatch =
      SetBatchOpenDialogHook([&](const BatchOpenDialogRequest&) { return QString::fromStdString(batch); });

  const std::shared_ptr<QWidget> window = program.start(folder.path());
  ASSERT_NE(window, nullptr);
  const BatchRowProgram::Actions menu = program.actions(window.get());
  // The user's case, saved under its own name.
  const std::string path = folder.Path(program.caseFile);
  answers.push_back(path);
  menu.saveAs->trigger();
  const std::string saved = platform::ReadFileBytes(path);
  ASSERT_FALSE(saved.empty());

  // A row of a batch file, loaded through the database window.
  menu.database->trigger();
  auto* database = window->findChild<DatabaseWindow*>();
  ASSERT_NE(database, nullptr);
  database->mnfileopen->trigger();
  const QString caption = window->windowTitle();

  requests.clear();
  menu.save->trigger();  // the dialog is cancelled
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(platform::ReadFileBytes(path), saved);
  EXPECT_EQ(window->windowTitle(), caption);

  // Saved under a name the user chose (here the same), the case is that
  // file's again and Save writes it unasked.
  answers.push_back(path);
  menu.save->trigger();
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_NE(platform::ReadFileBytes(path), saved);
  menu.save->trigger();
  EXPECT_EQ(requests.size(), 2u);

  database->close();
  SetBatchOpenDialogHook(previousBatch);
  platform::SetFileDialogHook(previous);
}

// Starts the program in a folder that holds a batch file of the given lines
// (named batchFile, else the program's), opens its database window (the file
// not yet read, the file dialog answering with it) and hands the main window,
// the database window and the message log to check.
template <typename Check>
void WithDatabaseWindow(const BatchRowProgram& program, const std::vector<std::string>& lines, Check check,
                        const std::string& batchFile = "") {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  StartupFolder folder;
  platform::MessageLog messages;
  const std::string name = batchFile.empty() ? program.batchFile : batchFile;
  const std::string batch = folder.Path(name);
  folder.Write(name, CrLfLines(lines));
  const BatchOpenDialogHook previousBatch =
      SetBatchOpenDialogHook([&](const BatchOpenDialogRequest&) { return QString::fromStdString(batch); });

  const std::shared_ptr<QWidget> window = program.start(folder.path());
  ASSERT_NE(window, nullptr);
  program.actions(window.get()).database->trigger();
  auto* database = window->findChild<DatabaseWindow*>();
  ASSERT_NE(database, nullptr);
  check(*window, *database, messages);

  database->close();
  SetBatchOpenDialogHook(previousBatch);
}

// A batch file chosen in Open Database File that exists but cannot be read
// (a pipe, a link to a device, a file the user may not read) was told "can't
// find file - " and its name: it is told by the reader's cause after the
// program's read-failure message, as the start-up batch tells it. A name
// under which nothing exists is still a file not found. The list and the
// path keep the file read before.
inline void RunUnreadableFileCase(const BatchRowProgram& program) {
  enum class Kind { Missing, Pipe, Device, NoPermission };
  struct Case {
    const char* name;
    Kind kind;
    std::string cause;  // before the path; "" for a file not found
  };
  const std::vector<Case> cases = {
      {"missing", Kind::Missing, ""},
      {"pipe", Kind::Pipe, "Is a pipe: "},
      {"device", Kind::Device, "Is a device: "},
      {"no permission", Kind::NoPermission, "Permission denied: "},
  };
  const std::string extension = program.batchFile.substr(program.batchFile.rfind('.'));
  WithDatabaseWindow(program, {program.goodRow, "End"},
                     [&](QWidget&, DatabaseWindow& database, platform::MessageLog& messages) {
                       database.mnfileopen->trigger();
                       const QString read = database.databasefile->text();
                       ASSERT_TRUE(read.endsWith(QString::fromStdString(program.batchFile)));
                       const QString folder = read.left(read.size() - static_cast<int>(program.batchFile.size()));
                       QStringList entries;
                       for (int k = 0; k < database.cbodatabase->count(); ++k) {
                         entries << database.cbodatabase->itemText(k);
                       }
                       for (const Case& c : cases) {
                         SCOPED_TRACE(c.name);
                         // Root reads a file of mode 000: it has no such cause to be told.
                         // (Said without gtest's skip mark, which would take the
                         // whole test for skipped.)
                         if (c.kind == Kind::NoPermission && ::geteuid() == 0) {
                           std::cout << "Not checked: " << c.name << " (" << program.batchFile
                                     << "), as the test runs as root, who may read every file\n";
                           continue;
                         }
                         const std::string path = (folder + c.name + QString::fromStdString(extension)).toStdString();
                         switch (c.kind) {
                           case Kind::Missing: break;
                           case Kind::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
                           case Kind::Device: std::filesystem::create_symlink("/dev/zero", path); break;
                           case Kind::NoPermission:
                             std::ofstream(path, std::ios::binary) << CrLfLines({program.goodRow, "End"});
                             std::filesystem::permissions(path, std::filesystem::perms::none);
                             break;
                         }
                         messages.clear();
                         const BatchOpenDialogHook previous =
                             SetBatchOpenDialogHook([&](const BatchOpenDialogRequest&) { return QString::fromStdString(path); });
                         database.mnfileopen->trigger();
                         SetBatchOpenDialogHook(previous);
                         ASSERT_EQ(messages.entries().size(), 1u);
                         const platform::MessageLog::Entry& box = messages.entries()[0];
                         if (c.kind == Kind::Missing) {
                           EXPECT_EQ(box.text.toStdString(), "can't find file - " + path);
                           EXPECT_EQ(box.style, platform::MessageStyle::Exclamation);
                         } else {
                           EXPECT_EQ(box.text.toStdString(), program.readFailureLead + "\n" + c.cause + path);
                           EXPECT_EQ(box.style, platform::MessageStyle::Plain);
                         }
                         QStringList shown;
                         for (int k = 0; k < database.cbodatabase->count(); ++k) {
                           shown << database.cbodatabase->itemText(k);
                         }
                         EXPECT_EQ(shown, entries);
                         EXPECT_EQ(database.databasefile->text(), read);
                       }
                     });
}

// The database window loads its first data row when it opens a file, and a
// row when it is chosen: the loader calculates it, and the refresh of the
// main window that shows it calculates again.
inline void RunBatchRowLoadCase(const BatchRowProgram& program) {
  WithDatabaseWindow(program, {"% a row that warns", program.warningRow, "End"},
                     [&](QWidget& window, DatabaseWindow& database, platform::MessageLog& messages) {
                       const auto shown = [&] {
                         std::vector<std::string> texts;
                         for (const QString& text : messages.texts()) texts.push_back(text.toStdString());
                         messages.clear();
                         return texts;
                       };
                       shown();  // the start's
                       // Each box comes over the results of the row, whole.
                       std::vector<QImage> behindBoxes;
                       platform::MessageInterceptor log;
                       log = platform::SetMessageInterceptor([&](const QString& text, platform::MessageStyle style) {
                         behindBoxes.push_back(program.resultsShown(&window));
                         log(text, style);
                       });
                       database.mnfileopen->trigger();
                       platform::SetMessageInterceptor(log);
                       EXPECT_EQ(shown(), program.warningBoxes) << "opened";
                       const QImage results = program.resultsShown(&window);
                       for (size_t k = 0; k < behindBoxes.size(); ++k) {
                         EXPECT_TRUE(behindBoxes[k] == results) << "the results behind box " << k << " are the row's";
                       }
                       // Chosen again, the refresh finds its options set already.
                       database.ChooseRow(1);
                       std::vector<std::string> again = shown();
                       const size_t boxes = again.size();
                       std::sort(again.begin(), again.end());
                       again.erase(std::unique(again.begin(), again.end()), again.end());
                       EXPECT_EQ(again.size(), boxes) << "chosen";
                     });
}

// A refused row stays the case's outcome, with the row's own cause, until an
// input of the case changes: neither the main window's activation (back from
// the database window or a side window) nor Print calculates it away, as the
// last row of a start-up batch or as a row chosen in the database window.
// Before, the activation's recalculation listed the row's results, negative
// usage factors in green, and the report printed them. A change of another
// field calculates no value that its field refuses (all green against a
// usage factor of 3.00 before); the refused input typed right in its field is
// calculated.
inline void RunRefusedRowCase(const BatchRowProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  StartupFolder folder;
  platform::MessageLog messages;
  const std::string refused = "Calculation failed, no results - " + program.refusedComment;
  const std::vector<std::string> rows = {"% rows", program.goodRow, program.refusedRow, "End"};
  folder.Write(program.startupInput, CrLfLines(rows));
  const std::string batch = folder.Path(program.batchFile);
  folder.Write(program.batchFile, CrLfLines(rows));
  const BatchOpenDialogHook previousBatch =
      SetBatchOpenDialogHook([&](const BatchOpenDialogRequest&) { return QString::fromStdString(batch); });

  const std::shared_ptr<QWidget> window = program.start(folder.path());
  ASSERT_NE(window, nullptr);
  const BatchRowProgram::Actions menu = program.actions(window.get());
  // Each road back to the main window, and the report.
  const auto stays = [&](const char* where) {
    SCOPED_TRACE(where);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    EXPECT_EQ(program.shownFailure(window.get()), refused);
    if (program.openSideWindow) {
      QWidget* side = program.openSideWindow(window.get());
      ASSERT_NE(side, nullptr);
      ASSERT_TRUE(kiravel::testing::ActivateWindow(side));
      side->close();
      ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
      EXPECT_EQ(program.shownFailure(window.get()), refused) << "back from a side window";
    }
    const QString report = PrintedReport(menu.print);
    EXPECT_TRUE(report.contains(Packed(refused))) << report.toStdString();
    EXPECT_EQ(program.shownFailure(window.get()), refused) << "after Print";
  };
  stays("the last row of the start-up batch");

  menu.database->trigger();
  auto* database = window->findChild<DatabaseWindow*>();
  ASSERT_NE(database, nullptr);
  database->mnfileopen->trigger();  // loads the first data row
  EXPECT_EQ(program.shownFailure(window.get()), "");
  database->ChooseRow(2);
  EXPECT_EQ(program.shownFailure(window.get()), refused);
  database->ChooseRow(1);
  EXPECT_EQ(program.shownFailure(window.get()), "") << "a row that calculates";
  database->ChooseRow(2);
  EXPECT_EQ(program.shownFailure(window.get()), refused);
  database->Command1->click();  // Back to Program
  stays("a row chosen in the database window");

  // Another field changes: the refused value is not calculated with.
  auto* other = window->findChild<QLineEdit*>(program.otherField);
  ASSERT_NE(other, nullptr) << program.otherField;
  kiravel::testing::TypeAndLeave(other, program.otherValue);
  EXPECT_EQ(program.shownFailure(window.get()),
            program.failureAfterOtherChange.empty() ? refused : program.failureAfterOtherChange)
      << "after a change of " << program.otherField;
  EXPECT_FALSE(PrintedReport(menu.print).contains(QRegularExpression("\\d\\.\\d\\d[<>]-?\\d")))
      << "no usage factor against its limit";

  // The user corrects the input in its field: the case is calculated, its
  // results listed and printed.
  auto* field = window->findChild<QLineEdit*>(program.refusedField);
  ASSERT_NE(field, nullptr) << program.refusedField;
  kiravel::testing::TypeAndLeave(field, program.correctedValue);
  EXPECT_EQ(program.shownFailure(window.get()), "") << "corrected";
  const QString report = PrintedReport(menu.print);
  EXPECT_FALSE(report.contains("Calculationfailed")) << report.toStdString();
  EXPECT_TRUE(report.contains(QRegularExpression("\\d\\.\\d\\d[<>]-?\\d")))
      << "a usage factor against its limit: " << report.toStdString();

  SetBatchOpenDialogHook(previousBatch);
}

// A batch row is a case of its own. A refused row followed by the same row
// made valid (whose case record the refusal left as it is: an L-table look-up
// does not read the flange thickness) was written "Calc OK" with another
// case's numbers, and the main window listed the valid last row as refused.
// A bulb flat that no table holds, after the same row made valid, was written
// "Calc OK" with that row's bulb flat. Every kind of refusal of the program,
// followed by the same row made valid and by another valid row, and after
// the same row made valid, through both roads of the program whose main
// window loads each row: the start-up batch and the database window's Save
// Result to File, where the locale writes decimals with "." and with ",".
// Every line equals the line of its row run alone, the refused line names
// its columns and holds them as the row gives them, and the window shows a
// valid last row's results. Before, a choice that is none was rounded and
// calculated (a z* choice of 1.4 "Calc OK", a design method of 1.6 written
// "2"), and a cell that is no number stopped the whole run in the one locale
// and read as 0 in the other. Then every cell was read as one whole number:
// an empty stress cell (0 to a spreadsheet) or "10 MPa" refused its row.
// Each cell that reads as its leading number, followed by the row with that
// number, writes the line of that row; and the result files of the two
// locales are equal but for the decimal separator.
inline void RunRefusedRowPairsCase(const BatchRowProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  const std::string output = ResultFileOf(program.startupInput);
  // The line of a row run alone, by a program started on it, in each locale.
  std::map<std::pair<std::string, char>, std::string> alone;
  const auto lineAlone = [&](const std::string& row, char separator) -> std::string {
    if (const auto known = alone.find({row, separator}); known != alone.end()) return known->second;
    StartupFolder folder;
    folder.Write(program.startupInput, CrLfLines({row, "End"}));
    platform::MessageLog messages;
    const std::shared_ptr<QWidget> window = program.start(folder.path());
    const std::vector<std::string> lines = ResultDataLines(folder.Path(output));
    EXPECT_EQ(lines.size(), 1u) << row;
    return alone[{row, separator}] = lines.empty() ? std::string() : lines[0];
  };
  struct Pair {
    std::string name;
    std::vector<std::string> rows;
    // The rows whose lines alone the lines equal (rows where empty).
    std::vector<std::string> plainRows;
    const BatchRowProgram::Refusal* refusal;  // of row 0 or 1 (refused), or none
    size_t refused = 0;
  };
  std::vector<Pair> pairs;
  for (const BatchRowProgram::Refusal& r : program.refusals) {
    pairs.push_back({r.name + ", then the same row made valid", {r.refusedRow, r.validRow}, {}, &r, 0});
    pairs.push_back({r.name + ", then another row", {r.refusedRow, program.goodRow}, {}, &r, 0});
    pairs.push_back({r.name + ", after the same row made valid", {r.validRow, r.refusedRow}, {}, &r, 1});
  }
  for (const BatchRowProgram::Reading& r : program.readings) {
    pairs.push_back({r.name + ", then the row with its number", {r.row, r.plainRow}, {r.plainRow, r.plainRow}, nullptr});
  }
  const auto holdsAlone = [&](const Pair& pair, const std::string& resultFile, char separator) {
    const std::vector<std::string> lines = ResultDataLines(resultFile);
    ASSERT_EQ(lines.size(), pair.rows.size());
    for (size_t k = 0; k < pair.rows.size(); ++k) {
      EXPECT_EQ(lines[k], lineAlone(pair.rows[k], separator)) << "row " << k + 1;
      if (!pair.plainRows.empty()) {
        EXPECT_EQ(lines[k], lineAlone(pair.plainRows[k], separator)) << "row " << k + 1 << " read plainly";
      }
    }
    if (pair.refusal == nullptr) return;
    const std::string& refusedLine = lines[pair.refused];
    EXPECT_NE(refusedLine.find("Calc Error"), std::string::npos) << "row " << pair.refused + 1 << " is refused";
    const BatchRowProgram::Refusal& r = *pair.refusal;
    const std::vector<std::string> cells = Columns(refusedLine);
    if (!r.comment.empty()) {
      // The comment's column (the plate program writes it after a blank).
      const auto comment = std::find_if(cells.begin(), cells.end(), [](const std::string& cell) {
        return TrimBlanks(cell).rfind("Calc Error", 0) == 0;
      });
      ASSERT_NE(comment, cells.end()) << refusedLine;
      // The values that causes name are written with the locale's separator,
      // the columns after them as the header names them.
      std::string expected = r.comment;
      const size_t columns = expected.find("input out of range: ");
      if (separator == ',') std::replace(expected.begin(), expected.begin() + std::min(columns, expected.size()), '.', ',');
      EXPECT_EQ(std::string(TrimBlanks(*comment)), expected) << refusedLine;
    }
    for (const BatchRowProgram::Written& w : r.written) {
      std::string text = w.text;
      if (w.number && separator == ',') std::replace(text.begin(), text.end(), '.', ',');
      ASSERT_LT(w.column, cells.size());
      EXPECT_EQ(cells[w.column], text) << "column " << w.column << " of " << refusedLine;
    }
  };
  // The result file of each pair on each road in each locale, its decimal
  // separators made points.
  std::map<std::pair<std::string, char>, std::string> written;
  const auto keep = [&](const std::string& road, const std::string& resultFile, char separator) {
    std::string bytes = platform::ReadFileBytes(resultFile);
    std::replace(bytes.begin(), bytes.end(), ',', '.');
    written[{road, separator}] = std::move(bytes);
  };

  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(std::string("decimal separator ") + separator);
    platform::SetDecimalSeparator(separator);
    // The start-up batch.
    for (const Pair& pair : pairs) {
      SCOPED_TRACE("start-up batch: " + pair.name);
      StartupFolder folder;
      folder.Write(program.startupInput, CrLfLines({pair.rows[0], pair.rows[1], "End"}));
      platform::MessageLog messages;
      const std::shared_ptr<QWidget> window = program.start(folder.path());
      ASSERT_NE(window, nullptr);
      holdsAlone(pair, folder.Path(output), separator);
      keep("start-up batch: " + pair.name, folder.Path(output), separator);
      ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
      if (pair.refusal == nullptr || pair.refused == 0) {
        EXPECT_EQ(program.shownFailure(window.get()), "") << "the valid last row";
      }
    }

    // The database window of one program, file after file.
    StartupFolder folder;
    platform::MessageLog messages;
    std::string batch;
    const BatchOpenDialogHook previousBatch =
        SetBatchOpenDialogHook([&](const BatchOpenDialogRequest&) { return QString::fromStdString(batch); });
    const std::shared_ptr<QWidget> window = program.start(folder.path());
    ASSERT_NE(window, nullptr);
    program.actions(window.get()).database->trigger();
    auto* database = window->findChild<DatabaseWindow*>();
    ASSERT_NE(database, nullptr);
    for (size_t k = 0; k < pairs.size(); ++k) {
      const Pair& pair = pairs[k];
      SCOPED_TRACE("database window: " + pair.name);
      const std::string name = "pair" + std::to_string(k) + program.batchFile.substr(program.batchFile.find('.'));
      batch = folder.Path(name);
      folder.Write(name, CrLfLines({"% a pair of rows", pair.rows[0], pair.rows[1], "End"}));
      database->mnfileopen->trigger();
      database->mnufilesave->trigger();
      holdsAlone(pair, folder.Path(ResultFileOf(name)), separator);
      keep("database window: " + pair.name, folder.Path(ResultFileOf(name)), separator);
      if (pair.refusal == nullptr || pair.refused == 0) {
        EXPECT_EQ(program.shownFailure(window.get()), "") << "the valid last row";
      }
    }
    database->close();
    SetBatchOpenDialogHook(previousBatch);
  }
  platform::SetDecimalSeparator('.');
  for (const auto& [key, bytes] : written) {
    if (key.second != '.') continue;
    const std::string comma = written[std::pair{key.first, ','}];
    EXPECT_EQ(comma, bytes) << key.first << ": the two locales' result files";
  }
}

// The given lines of a file's bytes (1 for the first), each with its line
// end; all of them when none are given.
inline std::string FileLines(const std::string& bytes, const std::vector<size_t>& numbers) {
  if (numbers.empty()) return bytes;
  std::vector<std::string> lines(1);
  for (const char c : bytes) {
    lines.back() += c;
    if (c == '\n') lines.emplace_back();
  }
  std::string chosen;
  for (const size_t k : numbers) chosen += k - 1 < lines.size() ? lines[k - 1] : "(no line " + std::to_string(k) + ")";
  return chosen;
}

// A start-up batch that ends with a row refused for a built-up section showed
// that section in the window's label, but Save As wrote pieces of earlier
// rows (a file that opened with every check green, then one with the area of
// the stiffener before) and Print named an earlier stiffener. A row whose
// profile code is unknown, or whose L or bulb flat no table holds, showed,
// printed and saved the stiffener of the row before. The label and the page
// name the row's own section, and the file holds it and opens again as a
// case that cannot be calculated, or, where no case file can hold it, the
// save says so and writes nothing. Each as the last row of a start-up batch
// and as the row chosen in the database window after the row before. A
// girder that cannot exist was named by its cause from a file, but "input out
// of range: Girder" from a batch row: one failure line on every road.
inline void RunRefusedSectionCase(const BatchRowProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  // The file Save As writes of the last row of a start-up batch of rows.
  const auto savedAfter = [&](const std::vector<std::string>& rows) {
    StartupFolder folder;
    platform::MessageLog messages;
    std::vector<std::string> lines = rows;
    lines.push_back("End");
    folder.Write(program.startupInput, CrLfLines(lines));
    const std::shared_ptr<QWidget> window = program.start(folder.path());
    const std::string path = folder.Path(program.caseFile);
    const platform::FileDialogHook previous = platform::SetFileDialogHook([&](const platform::FileDialogRequest&) {
      return platform::FileDialogResult{QString::fromStdString(path), 1};
    });
    program.actions(window.get()).saveAs->trigger();
    platform::SetFileDialogHook(previous);
    return platform::ReadFileBytes(path);
  };
  for (const BatchRowProgram::RefusedSection& r : program.refusedSections) {
    SCOPED_TRACE(r.name);
    StartupFolder folder;
    platform::MessageLog messages;
    const std::string before = r.before.empty() ? program.goodRow : r.before;
    folder.Write(program.startupInput, CrLfLines({"% rows", before, r.row, "End"}));
    const std::shared_ptr<QWidget> window = program.start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    messages.clear();
    const BatchRowProgram::Actions menu = program.actions(window.get());
    const QString section = QString::fromStdString(r.text);
    const auto failed = [&] {
      if (r.failure.empty()) {
        EXPECT_NE(program.shownFailure(window.get()), "");
      } else {
        EXPECT_EQ(program.shownFailure(window.get()), r.failure);
      }
    };
    const auto named = [&](const char* where) {
      SCOPED_TRACE(where);
      failed();
      const QString label = program.profileLabel(window.get());
      EXPECT_TRUE(label.contains(section)) << label.toStdString();
      if (!r.beforeText.empty()) {
        EXPECT_FALSE(label.contains(QString::fromStdString(r.beforeText))) << label.toStdString();
      }
    };
    const auto printed = [&] {
      const QString report = PrintedReport(menu.print);
      EXPECT_TRUE(report.contains(Packed(r.text))) << report.toStdString();
      if (!r.beforeText.empty()) {
        EXPECT_FALSE(report.contains(Packed(r.beforeText))) << report.toStdString();
      }
    };
    named("the last row of the start-up batch");
    printed();
    // The same rows in the database window: the row before, then the row chosen.
    const std::string batch = folder.Path(program.batchFile);
    folder.Write(program.batchFile, CrLfLines({"% rows", before, r.row, "End"}));
    const BatchOpenDialogHook previousBatch =
        SetBatchOpenDialogHook([&](const BatchOpenDialogRequest&) { return QString::fromStdString(batch); });
    menu.database->trigger();
    auto* database = window->findChild<DatabaseWindow*>();
    ASSERT_NE(database, nullptr);
    database->mnfileopen->trigger();
    database->ChooseRow(2);
    database->close();
    SetBatchOpenDialogHook(previousBatch);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    named("the row chosen in the database window");
    printed();
    messages.clear();

    const std::string path = folder.Path(program.caseFile);
    int dialogs = 0;
    const platform::FileDialogHook previous = platform::SetFileDialogHook([&](const platform::FileDialogRequest&) {
      ++dialogs;
      return platform::FileDialogResult{QString::fromStdString(path), 1};
    });
    const QString caption = window->windowTitle();
    menu.saveAs->trigger();
    if (!r.saveBox.empty()) {
      // Nothing saved, and no dialog asked for a name to save it under.
      menu.save->trigger();
      platform::SetFileDialogHook(previous);
      EXPECT_EQ(messages.texts(), QStringList({QString::fromStdString(r.saveBox), QString::fromStdString(r.saveBox)}));
      EXPECT_EQ(dialogs, 0);
      EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
      EXPECT_EQ(window->windowTitle(), caption);
      named("after the saves");
      // A stiffener chosen in its dialog is the case's, and calculated.
      ASSERT_TRUE(program.chooseStiffener);
      program.chooseStiffener(window.get());
      ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
      EXPECT_EQ(program.shownFailure(window.get()), "") << "a stiffener chosen";
      EXPECT_FALSE(program.profileLabel(window.get()).contains(section));
      continue;
    }
    EXPECT_EQ(FileLines(platform::ReadFileBytes(path), program.sectionFileLines),
              FileLines(savedAfter({r.row}), program.sectionFileLines))
        << "the section as the row alone saves it";
    menu.fileNew->trigger();
    ASSERT_EQ(program.shownFailure(window.get()), "");
    ASSERT_NE(menu.open, nullptr);
    menu.open->trigger();
    platform::SetFileDialogHook(previous);
    {
      SCOPED_TRACE("the file opens as a case that cannot be calculated");
      failed();
    }
    EXPECT_TRUE(program.profileLabel(window.get()).contains(section)) << program.profileLabel(window.get()).toStdString();
  }
}

// A refused row showed the row before it in what is no result: the sketch its
// pressure side, the recommended buckling length its span, the z* box its
// choice. Each is the refused row's own.
inline void RunRefusedRowShowsItsOwnInputCase(const BatchRowProgram& program) {
  WithDatabaseWindow(
      program, {"% rows", program.goodRow, program.otherLoadsRow, program.refusedRow, "End"},
      [&](QWidget& window, DatabaseWindow& database, platform::MessageLog&) {
        auto* zstar = window.findChild<QCheckBox*>("z_chbox");
        auto* recommendedLk = window.findChild<QLabel*>("olk");
        ASSERT_NE(zstar, nullptr);
        ASSERT_NE(recommendedLk, nullptr);
        database.mnfileopen->trigger();  // loads the first data row
        database.ChooseRow(2);
        ASSERT_EQ(program.shownFailure(&window), "") << "the other row calculates";
        const QImage otherSketch = program.sketchShown(&window);
        const bool otherTick = zstar->isChecked();
        database.ChooseRow(3);
        ASSERT_NE(program.shownFailure(&window), "");
        const QImage sketch = program.sketchShown(&window);
        EXPECT_NE(sketch, otherSketch);
        program.redrawSketch(&window);
        EXPECT_EQ(sketch, program.sketchShown(&window)) << "the sketch is the refused row's";
        EXPECT_EQ(recommendedLk->text().toStdString(), program.refusedRowRecommendedLk);
        EXPECT_NE(zstar->isChecked(), otherTick) << "the refused row's z* choice";
        // Neither the boxes nor the page give the other row's buckling values.
        for (const auto& [name, text] : program.refusedRowBucklingBoxes) {
          auto* box = window.findChild<QLineEdit*>(QString::fromStdString(name));
          ASSERT_NE(box, nullptr) << name;
          EXPECT_EQ(box->text().toStdString(), text) << name;
        }
        const QString report = PrintedReport(program.actions(&window).print);
        EXPECT_TRUE(report.contains(Packed(program.refusedRowPageLk))) << report.toStdString();
      });
}

// A row refused for a choice that is none (a design method of 2, kpp 2) or a
// cell that holds no number (SigxA "x1") was shown refused, but the next
// recalculation (another field typed, a view switched, a side window, Print)
// calculated it with the choice rounded or with 0, and Save As wrote that
// choice or 0 into a case file that opened as a calculated case. The case
// holds such a cell as the row gives it, on both roads of the program's main
// window (the last row of a start-up batch, a row chosen in the database
// window): its control shows no choice made or its field the cell, the page
// prints it, every road lists the refusal, and Save and Save As say that
// nothing was saved and save nothing, until the user sets that control or
// types that field; then the case is calculated with what was set, and saved.
inline void RunHeldCellCase(const BatchRowProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  for (const BatchRowProgram::HeldCell& h : program.heldCells) {
    SCOPED_TRACE(h.name);
    const std::string refused = "Calculation failed, no results - " + h.comment;
    StartupFolder folder;
    platform::MessageLog messages;
    const std::vector<std::string> rows = {"% rows", program.goodRow, h.row, "End"};
    folder.Write(program.startupInput, CrLfLines(rows));
    const std::string batch = folder.Path(program.batchFile);
    folder.Write(program.batchFile, CrLfLines(rows));
    const BatchOpenDialogHook previousBatch =
        SetBatchOpenDialogHook([&](const BatchOpenDialogRequest&) { return QString::fromStdString(batch); });
    const std::string path = folder.Path(program.caseFile);
    int dialogs = 0;
    const platform::FileDialogHook previous = platform::SetFileDialogHook([&](const platform::FileDialogRequest&) {
      ++dialogs;
      return platform::FileDialogResult{QString::fromStdString(path), 1};
    });

    const std::shared_ptr<QWidget> window = program.start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    const BatchRowProgram::Actions menu = program.actions(window.get());
    const auto stays = [&](const std::string& after) {
      SCOPED_TRACE(after);
      EXPECT_EQ(program.shownFailure(window.get()), refused);
      h.shown(window.get());
    };
    const auto everyRoad = [&](const std::string& road) {
      stays(road);
      auto* other = window->findChild<QLineEdit*>(program.heldOtherField);
      ASSERT_NE(other, nullptr) << program.heldOtherField;
      kiravel::testing::TypeAndLeave(other, program.heldOtherValue);
      stays(road + ", then another field typed");
      if (h.field != nullptr) {
        // Put back, the field shows the cell again, not the number under it.
        auto* field = window->findChild<QLineEdit*>(h.field);
        ASSERT_NE(field, nullptr) << h.field;
        messages.clear();
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        QTest::keyClicks(field, h.unheld);
        QTest::keyClick(field, Qt::Key_Tab);  // the focus comes back
        EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
        stays(road + ", then a number its field cannot hold typed");
      }
      program.switchView(window.get());
      stays(road + ", then a view switched and back");
      QWidget* side = program.openSideWindow ? program.openSideWindow(window.get()) : nullptr;
      if (side != nullptr) {
        ASSERT_TRUE(kiravel::testing::ActivateWindow(side));
        side->close();
        ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
        stays(road + ", then a side window");
      }
      const QString report = PrintedReport(menu.print);
      EXPECT_TRUE(report.contains(Packed(refused))) << report.toStdString();
      if (!h.printed.empty()) {
        EXPECT_TRUE(report.contains(Packed(h.printed))) << report.toStdString();
      }
      stays(road + ", then Print");
      messages.clear();
      dialogs = 0;
      menu.saveAs->trigger();
      menu.save->trigger();
      EXPECT_EQ(dialogs, 0) << road;
      ASSERT_EQ(messages.texts().size(), 2) << messages.texts().join(" | ").toStdString();
      // The box names the cell as the window's refusal does (the plate's fy
      // was named by the result file's column, "Material").
      const std::string lead = "Calc Error, input out of range: ";
      const QString named =
          h.comment.rfind(lead, 0) == 0 ? QString::fromStdString(h.comment.substr(lead.size()) + " \"") : QString();
      for (const QString& box : messages.texts()) {
        EXPECT_TRUE(box.startsWith("Nothing was saved: ")) << box.toStdString();
        EXPECT_TRUE(box.contains(named)) << box.toStdString();
      }
      EXPECT_FALSE(QFile::exists(QString::fromStdString(path))) << road;
      stays(road + ", then Save and Save As");
      if (h.materialList != nullptr) {
        auto* list = window->findChild<QComboBox*>(h.materialList);
        ASSERT_NE(list, nullptr) << h.materialList;
        const int typed = list->count() - 1;
        list->setCurrentIndex(typed);
        emit list->activated(typed);
        stays(road + ", then the typed material chosen again");
      }
    };
    everyRoad("the last row of the start-up batch");

    menu.database->trigger();
    auto* database = window->findChild<DatabaseWindow*>();
    ASSERT_NE(database, nullptr);
    database->mnfileopen->trigger();  // loads the first data row
    ASSERT_EQ(program.shownFailure(window.get()), "");
    database->ChooseRow(2);
    database->Command1->click();  // Back to Program
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    everyRoad("the row chosen in the database window");

    // The user sets the control: the case is calculated with what was set,
    // and saved; the file opens as that case.
    h.set(window.get());
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    EXPECT_EQ(program.shownFailure(window.get()), "") << "set";
    messages.clear();
    menu.saveAs->trigger();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    menu.fileNew->trigger();
    menu.open->trigger();
    EXPECT_EQ(program.shownFailure(window.get()), "") << "saved and opened";
    platform::SetFileDialogHook(previous);
    SetBatchOpenDialogHook(previousBatch);
  }
}

// The caption and the report's file line name the file that holds the case:
// after a row of the database window replaced it, the database file and the
// row; after Save Result to File, its last row; after File > New, no file. In
// each of these cases File > Save asks for a name. Before, they named the
// user's file (the caption even after File > New), over a case it did not hold.
// The file line printed the name in lower case, with "?" for a letter of the
// path that code page 1252 lacks: both name the file and the row's
// identification as they are.
inline void RunCaseFileNameCase(const BatchRowProgram& program) {
  // A row identification of the code page's letters (ø, the euro sign), a
  // file name of capitals and letters it lacks.
  const std::string goodRow = WithIdent(program.goodRow, "Bj\xF8rn \x80 1");
  const std::string goodIdent = "Bj\xC3\xB8rn \xE2\x82\xAC 1";
  WithDatabaseWindow(
      program, {"% rows", goodRow, program.refusedRow, "End"},
      [&](QWidget& window, DatabaseWindow& database, platform::MessageLog&) {
        const BatchRowProgram::Actions menu = program.actions(&window);
        database.mnfileopen->trigger();
        const std::string file = database.databasefile->text().toStdString();
        const auto names = [&](const std::string& name) {
          SCOPED_TRACE(name);
          EXPECT_EQ(window.windowTitle().toStdString(), program.captionPrefix + name);
          const QString report = PrintedReport(menu.print);
          EXPECT_TRUE(report.contains(Packed("File: " + name))) << report.toStdString();
        };
        EXPECT_NE(file.find("/\xC5\x81\xC3\xB3" "d\xC5\xBA Deck."), std::string::npos) << file;
        names(file + ", line 2, " + goodIdent);
        database.ChooseRow(2);
        names(file + ", line 3, " + program.refusedIdent);
        database.ChooseRow(1);
        database.mnufilesave->trigger();
        names(file + ", line 3, " + program.refusedIdent);
        menu.fileNew->trigger();
        names("New File");
      },
      "\xC5\x81\xC3\xB3" "d\xC5\xBA Deck." + program.batchFile.substr(program.batchFile.rfind('.') + 1));
}

// Choosing a row whose calculation fails said "Error in databasefile", as a
// file that cannot be read does: the file is fine, the row failed. The box
// says the row's cause in the words of its result line.
inline void RunFailingRowCase(const BatchRowProgram& program) {
  WithDatabaseWindow(program, {"% rows", program.goodRow, program.failingRow, "End"},
                     [&](QWidget&, DatabaseWindow& database, platform::MessageLog& messages) {
                       database.mnfileopen->trigger();  // loads the first data row
                       messages.clear();
                       database.ChooseRow(2);
                       EXPECT_EQ(messages.texts(), program.failingBox.empty()
                                                       ? QStringList()
                                                       : QStringList{QString::fromStdString(program.failingBox)})
                           << messages.texts().join(" | ").toStdString();
                     });
}

// Whether a field's text shows a data row's cell: the cell's text, or its
// number as the field's format rounds it (within half a unit of the last
// digit shown: "2.10E+5" shows 210000, "12.0" shows 12).
inline bool ShowsCell(const std::string& shown, const std::string& cell) {
  if (shown == cell) return true;
  char* end = nullptr;
  const double value = std::strtod(cell.c_str(), &end);
  if (end == cell.c_str()) return false;
  const double shownValue = std::strtod(shown.c_str(), &end);
  if (end == shown.c_str() || !std::isfinite(value) || !std::isfinite(shownValue)) return false;
  const size_t exponent = shown.find_first_of("Ee");
  const std::string mantissa = shown.substr(0, exponent);
  const size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int power = exponent == std::string::npos ? 0 : std::atoi(shown.c_str() + exponent + 1);
  const double halfUnit = 0.5 * std::pow(10.0, power - decimals);
  return std::fabs(shownValue - value) <= halfUnit * (1 + 1e-6);
}

// A row that the range check lets through but whose value the case cannot
// hold (a plate row's E of 2.1E11, E given in Pa, beyond the case's 32-bit
// whole number) overflowed after the row check, part-way into the case: the
// window showed one row's caption over another row's input (the row before,
// or the New-file defaults of a file's first row), Print printed the row
// before's results under the refused row's name, typing a field calculated
// them again, and the last row of a start-up batch left the row before
// calculated. Each row of the program's table (values beyond each member's
// type and each kind of refusal) is the case whole on every road: the last
// row of a start-up batch, a row chosen in the database window after another
// row, the first row of a file opened there after another row; then with a
// field typed with its own text, then printed. The caption's row, the
// identification, the fields, the outcome in the window and on the page are
// the row's own, and the outcome is the row's line's: refused for the same
// cause, or calculated with its usage factors.
inline void RunRowBecomesTheCaseCase(const BatchRowProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  const std::string extension = program.batchFile.substr(program.batchFile.rfind('.'));
  for (size_t k = 0; k < program.ownCases.size(); ++k) {
    const BatchRowProgram::OwnCase& c = program.ownCases[k];
    SCOPED_TRACE(c.name);
    const std::string ident = "own " + std::to_string(k + 1);
    const std::string row = WithIdent(c.row, ident);
    StartupFolder folder;
    platform::MessageLog messages;
    const std::vector<std::string> rows = {"% rows", program.goodRow, row, "End"};
    folder.Write(program.startupInput, CrLfLines(rows));
    const std::string after = folder.Path("after" + extension);
    folder.Write("after" + extension, CrLfLines(rows));
    const std::string first = folder.Path("first" + extension);
    folder.Write("first" + extension, CrLfLines({row, program.goodRow, "End"}));
    std::string answer;
    const BatchOpenDialogHook previousBatch =
        SetBatchOpenDialogHook([&](const BatchOpenDialogRequest&) { return QString::fromStdString(answer); });

    const std::shared_ptr<QWidget> window = program.start(folder.path());
    ASSERT_NE(window, nullptr);
    const BatchRowProgram::Actions menu = program.actions(window.get());
    // The row's line: its comment, and its usage factors where it calculates.
    const std::vector<std::string> lines = ResultDataLines(folder.Path(ResultFileOf(program.startupInput)));
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::string> line = Columns(lines[1]);
    const auto comment = std::find_if(line.begin(), line.end(), [](const std::string& cell) {
      return TrimBlanks(cell).rfind("Calc Error", 0) == 0;
    });
    if (c.comment.empty()) {
      EXPECT_EQ(comment, line.end()) << lines[1];
    } else {
      ASSERT_NE(comment, line.end()) << lines[1];
      EXPECT_EQ(std::string(TrimBlanks(*comment)), c.comment) << lines[1];
    }
    const std::string refused = c.shown.empty() ? "" : "Calculation failed, no results - " + c.shown;
    const std::string refusedOnceTyped =
        c.shownOnceTyped.empty() ? refused : "Calculation failed, no results - " + c.shownOnceTyped;
    // A field that the row does not set apart.
    const auto typed = std::find_if(program.rowFields.begin(), program.rowFields.end(), [&c](const auto& f) {
      return std::find(c.cells.begin(), c.cells.end(), f.rowField) == c.cells.end();
    });
    ASSERT_NE(typed, program.rowFields.end());

    const auto own = [&](const std::string& road, const std::string& file) {
      SCOPED_TRACE(road);
      const auto shows = [&](const std::string& failure, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(window->windowTitle().toStdString(), program.captionPrefix + file);
        auto* identification = window->findChild<QLineEdit*>("iident");
        ASSERT_NE(identification, nullptr);
        EXPECT_EQ(identification->text().toStdString(), ident);
        for (const BatchRowProgram::RowField& f : program.rowFields) {
          auto* box = window->findChild<QLineEdit*>(f.field);
          ASSERT_NE(box, nullptr) << f.field;
          EXPECT_TRUE(ShowsCell(box->text().toStdString(), FieldOf(row, f.rowField)))
              << f.field << " shows \"" << box->text().toStdString() << "\" for the cell \""
              << FieldOf(row, f.rowField) << "\"";
        }
        EXPECT_EQ(program.shownFailure(window.get()), failure);
      };
      shows(refused, "shown");
      auto* box = window->findChild<QLineEdit*>(typed->field);
      kiravel::testing::TypeAndLeave(box, box->text());
      shows(refusedOnceTyped, "then a field typed with its own text");
      const QString report = PrintedReport(menu.print);
      EXPECT_TRUE(report.contains(Packed("Identification: " + ident))) << report.toStdString();
      EXPECT_TRUE(report.contains(Packed("File: " + file))) << report.toStdString();
      if (refusedOnceTyped.empty()) {
        EXPECT_FALSE(report.contains("Calculationfailed")) << report.toStdString();
        for (const size_t column : program.usageColumns) {
          ASSERT_LT(column, line.size());
          const std::string usage = line[column];
          if (usage.find_first_not_of("0.") == std::string::npos || usage == shell::kNoValue) continue;
          EXPECT_TRUE(report.contains(QString::fromStdString(usage))) << "column " << column << " " << usage;
        }
      } else {
        EXPECT_TRUE(report.contains(Packed(refusedOnceTyped))) << report.toStdString();
      }
      if (!c.printed.empty()) {
        EXPECT_TRUE(report.contains(Packed(c.printed))) << report.toStdString();
      }
      shows(refusedOnceTyped, "then printed");
      // A changed input is calculated anew: the row stays refused as its
      // line names it.
      if (!c.shownOnceChanged.empty()) {
        SCOPED_TRACE("then the field typed with another value");
        ASSERT_TRUE(typed == program.rowFields.begin());
        kiravel::testing::TypeAndLeave(box, program.otherTypedValue);
        EXPECT_EQ(program.shownFailure(window.get()), "Calculation failed, no results - " + c.shownOnceChanged);
      }
    };
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    own("the last row of the start-up batch", "New File");

    // The database window of the window shown, opened anew.
    const auto database = [&]() -> DatabaseWindow* {
      menu.database->trigger();
      for (DatabaseWindow* open : window->findChildren<DatabaseWindow*>()) {
        if (open->isVisible()) return open;
      }
      return nullptr;
    };
    const auto back = [&](DatabaseWindow* opened) {
      opened->Command1->click();  // Back to Program
      ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    };
    DatabaseWindow* opened = database();
    ASSERT_NE(opened, nullptr);
    answer = after;
    opened->mnfileopen->trigger();  // loads the row before
    ASSERT_EQ(program.shownFailure(window.get()), "");
    opened->ChooseRow(2);
    back(opened);
    own("chosen in the database window after another row", after + ", line 3, " + ident);

    opened = database();
    ASSERT_NE(opened, nullptr);
    opened->mnfileopen->trigger();
    ASSERT_EQ(program.shownFailure(window.get()), "");
    answer = first;
    opened->mnfileopen->trigger();  // loads the row, the file's first
    back(opened);
    own("the first row of a file opened in the database window after another row", first + ", line 1, " + ident);
    SetBatchOpenDialogHook(previousBatch);
  }
}

}  // namespace shell::testing
