#pragma once
// A row loaded from the database window replaces the case on screen, but the
// window's current file still names the user's file: File > Save asks for a
// name rather than write the batch row over that file. A row whose
// calculation warns is calculated again by the main window's refresh: the
// choice of the row shows each message once. One case of each for each
// database program, driven through its menus with the dialogs answered.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/text_file.h"
#include "shell/qt/batch_file_dialog.h"
#include "shell/qt/database_window.h"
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
  // row made valid.
  struct Refusal {
    std::string name;
    std::string refusedRow;
    std::string validRow;
  };
  std::vector<Refusal> refusals;
  // A row refused for a built-up section that cannot exist, the section's
  // dimensions as its label, page and file give them ("10x90x14.0x20.0"),
  // and the main window's label of that profile; no row where the program
  // has no profile.
  std::string refusedSectionRow;
  std::string refusedSectionText;
  std::function<QString(QWidget* window)> profileLabel;
};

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
// Every kind of refusal of the program, followed by the same row made valid
// and by another valid row, through both roads of the program whose main
// window loads each row: the start-up batch and the database window's Save
// Result to File. Every line equals the line of its row run alone, and the
// window shows the valid last row's results.
inline void RunRefusedRowPairsCase(const BatchRowProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  const std::string output = ResultFileOf(program.startupInput);
  // The line of a row run alone, by a program started on it.
  std::map<std::string, std::string> alone;
  const auto lineAlone = [&](const std::string& row) -> std::string {
    if (const auto known = alone.find(row); known != alone.end()) return known->second;
    StartupFolder folder;
    folder.Write(program.startupInput, CrLfLines({row, "End"}));
    platform::MessageLog messages;
    const std::shared_ptr<QWidget> window = program.start(folder.path());
    const std::vector<std::string> lines = ResultDataLines(folder.Path(output));
    EXPECT_EQ(lines.size(), 1u) << row;
    return alone[row] = lines.empty() ? std::string() : lines[0];
  };
  struct Pair {
    std::string name;
    std::vector<std::string> rows;
  };
  std::vector<Pair> pairs;
  for (const BatchRowProgram::Refusal& r : program.refusals) {
    pairs.push_back({r.name + ", then the same row made valid", {r.refusedRow, r.validRow}});
    pairs.push_back({r.name + ", then another row", {r.refusedRow, program.goodRow}});
  }
  const auto holdsAlone = [&](const std::vector<std::string>& rows, const std::string& resultFile) {
    const std::vector<std::string> lines = ResultDataLines(resultFile);
    ASSERT_EQ(lines.size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(lines[k], lineAlone(rows[k])) << "row " << k + 1;
    EXPECT_NE(lines[0].find("Calc Error"), std::string::npos) << "the first row is refused";
  };

  // The start-up batch.
  for (const Pair& pair : pairs) {
    SCOPED_TRACE("start-up batch: " + pair.name);
    StartupFolder folder;
    folder.Write(program.startupInput, CrLfLines({pair.rows[0], pair.rows[1], "End"}));
    platform::MessageLog messages;
    const std::shared_ptr<QWidget> window = program.start(folder.path());
    ASSERT_NE(window, nullptr);
    holdsAlone(pair.rows, folder.Path(output));
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    EXPECT_EQ(program.shownFailure(window.get()), "") << "the valid last row";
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
    holdsAlone(pair.rows, folder.Path(ResultFileOf(name)));
    EXPECT_EQ(program.shownFailure(window.get()), "") << "the valid last row";
  }
  database->close();
  SetBatchOpenDialogHook(previousBatch);
}

// A start-up batch that ends with a row refused for a built-up section showed
// that section in the window's label, but Save As wrote pieces of earlier
// rows (a file that opened with every check green) and Print named an earlier
// stiffener. The label, the page and the file name the row's own section, and
// the file opens again as a case that cannot be calculated.
inline void RunRefusedSectionCase(const BatchRowProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  StartupFolder folder;
  platform::MessageLog messages;
  folder.Write(program.startupInput, CrLfLines({"% rows", program.goodRow, program.refusedSectionRow, "End"}));
  const std::shared_ptr<QWidget> window = program.start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  const BatchRowProgram::Actions menu = program.actions(window.get());
  const QString section = QString::fromStdString(program.refusedSectionText);
  EXPECT_NE(program.shownFailure(window.get()), "");
  EXPECT_TRUE(program.profileLabel(window.get()).contains(section)) << program.profileLabel(window.get()).toStdString();
  const QString report = PrintedReport(menu.print);
  EXPECT_TRUE(report.contains(Packed(program.refusedSectionText))) << report.toStdString();

  const std::string path = folder.Path(program.caseFile);
  const platform::FileDialogHook previous = platform::SetFileDialogHook([&](const platform::FileDialogRequest&) {
    return platform::FileDialogResult{QString::fromStdString(path), 1};
  });
  menu.saveAs->trigger();
  menu.fileNew->trigger();
  ASSERT_EQ(program.shownFailure(window.get()), "");
  ASSERT_NE(menu.open, nullptr);
  menu.open->trigger();
  platform::SetFileDialogHook(previous);
  EXPECT_NE(program.shownFailure(window.get()), "") << "the file opens as a case that cannot be calculated";
  EXPECT_TRUE(program.profileLabel(window.get()).contains(section)) << program.profileLabel(window.get()).toStdString();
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

}  // namespace shell::testing
