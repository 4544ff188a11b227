#pragma once
// The start-up batch as each database program runs it, one table of cases for
// the three: a spreadsheet writes dummy.<in>, starts the program unattended
// and reads dummy.<out>. No box may come before the result file is written;
// afterwards at most one, the window's first activation included, and it
// comes over the window shown with the case the batch left. A failed start
// names where and why, and leaves neither the results of an earlier start nor
// temporary files of a start that was killed. Whatever the batch did, the
// caption names the New-file case.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/text_file.h"
#include "shell/text_lines.h"

namespace shell::testing {

// What the table needs of a program.
struct StartupProgram {
  std::string input;   // "dummy.kirvi"
  std::string output;  // "dummy.kirvo"
  // Starts the program on a folder; its window, or nothing when the start stopped.
  std::function<std::shared_ptr<QWidget>(const QString& folder)> start;
  // The caption after a start ("Kiravel: New File").
  std::string caption;
  // What the window shows of the results (its list, its output), as drawn.
  std::function<QImage(QWidget& window)> resultsShown;
  // The failure line the window shows in place of its results; empty while it
  // shows results.
  std::function<std::string(QWidget& window)> listedFailure;
  // A row that checks cleanly; rows that fail in the program's own ways (an
  // arithmetic failure, impossible input), with the box after a file of a
  // comment, the good row, these rows and the good row again; a row of
  // impossible input with the box after a file of it alone.
  std::string goodRow;
  std::vector<std::string> badRows;
  std::string badRowsBox;
  std::string impossibleRow;
  std::string impossibleBox;
  // A row whose calculation warns in a box of the window (a failure the
  // calculation traps, a warning of the result list), and its note in the box
  // after a file of a comment, the good row, the first bad row and this one
  // ("" when the run notes none); no row when the program has none.
  std::string warningRow;
  std::string warningNote;
  // The cause of a failed start on the good row and "End" in UTF-16 (after
  // "Error in databasefile\n"), alike where the decimal separator is "." and
  // ",": its first line, read as a row of cells that hold no number, stopped
  // the start there in the one and was refused in the other.
  std::string utf16Cause;
  // A row whose input the calculation corrects: a note of its own. The
  // label of the result file's comment column.
  std::string correctedRow;
  std::string commentColumn = "Comment";
  // The program keeps fy as a 16-bit whole number (the plate programs).
  bool wholeYieldStrength = false;
};

// The failure line a result list shows in place of its results, or "".
inline std::string ListedFailure(const QTreeWidget& list) {
  const QTreeWidgetItem* first = list.topLevelItem(0);
  const std::string text = first == nullptr ? std::string() : first->text(0).toStdString();
  return text.rfind("Calculation failed, no results - ", 0) == 0 ? text : std::string();
}

// Every box shown while it lives, whether the result file was there then and,
// once the program's window is known, whether the window was shown and what
// it showed of the results behind the box.
class BoxLog {
 public:
  struct Box {
    std::string text;
    bool resultThere = false;
    bool windowShown = false;
    QImage resultsBehind;
  };
  explicit BoxLog(std::string result, const StartupProgram* program = nullptr)
      : result_(std::move(result)), program_(program) {
    previous_ = platform::SetMessageInterceptor([this](const QString& text, platform::MessageStyle) {
      Box box;
      box.text = text.toStdString();
      box.resultThere = platform::FileExists(result_);
      if (window != nullptr) {
        box.windowShown = window->isVisible();
        if (program_ != nullptr && program_->resultsShown) box.resultsBehind = program_->resultsShown(*window);
      }
      boxes.push_back(std::move(box));
    });
  }
  BoxLog(const BoxLog&) = delete;
  BoxLog& operator=(const BoxLog&) = delete;
  ~BoxLog() { platform::SetMessageInterceptor(previous_); }
  std::vector<Box> boxes;
  QWidget* window = nullptr;  // the program's, once started

 private:
  std::string result_;
  const StartupProgram* program_;
  platform::MessageInterceptor previous_;
};

// The start ends with the window shown and active for the first time: only
// then, over the window showing the case the batch left, comes the box after
// the batch, the one box of the start.
inline void ShowStartedWindow(const StartupProgram& program, QWidget& window, BoxLog& log) {
  log.window = &window;
  EXPECT_TRUE(log.boxes.empty()) << "a box before the window was shown: " << log.boxes.front().text;
  EXPECT_TRUE(kiravel::testing::ActivateWindow(&window));
  EXPECT_EQ(window.windowTitle().toStdString(), program.caption);
  if (log.boxes.empty()) return;
  EXPECT_TRUE(log.boxes[0].windowShown);
  if (program.resultsShown) {
    EXPECT_TRUE(log.boxes[0].resultsBehind == program.resultsShown(window))
        << "the results behind the box are not those of the case shown";
  }
}

class StartupFolder {
 public:
  StartupFolder() {
    for (const char* name : {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat", "DNVmat.dat"}) {
      QFile::copy(QString(SUITE_DATA_DIR) + "/" + name, dir_.filePath(name));
    }
  }
  std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  QString path() const { return dir_.path(); }
  // The names in the folder that are no table.
  std::vector<std::string> Others() const {
    std::vector<std::string> names;
    for (const QString& name : QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
      if (!name.endsWith(".dat")) names.push_back(name.toStdString());
    }
    return names;
  }

 private:
  QTemporaryDir dir_;
};


// A start whose batch fails: "Error in databasefile" with where and why in one
// box, the window opens all the same, and dummy.<out> is gone with the
// temporary files of an earlier start that was killed; a dummy.<out> that the
// user write-protected stays, and the box names it.
inline void RunStartupFailureCases(const StartupProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  enum class Input { Bytes, Missing, Folder, Pipe, Device };
  struct Case {
    const char* name;
    Input input;
    std::string bytes;
    std::string cause;  // after "Error in databasefile\n"; "@" stands for the input's path, "#" for the output's
    std::optional<size_t> diskFullAfter;
    char separator = '.';  // the locale's decimal separator
    // dummy.<out> of the earlier start write-protected (mode 444) by the user:
    // it was removed and replaced by a new, writable one without a word.
    // The refusal rests on the file's permission bits, the superuser's too.
    bool outputWriteProtected = false;
  };
  std::string tooMany;
  for (int k = 0; k < 10001; ++k) tooMany += "% c\r\n";
  // A spreadsheet saving "Unicode text" writes UTF-16: a NUL after every character.
  std::string utf16 = "\xFF\xFE";
  for (const char c : CrLfLines({program.goodRow, "End"})) {
    utf16 += c;
    utf16 += '\0';
  }
  const std::vector<Case> cases = {
      {"missing", Input::Missing, "", "File not found: @", std::nullopt},
      {"empty", Input::Bytes, "", "line 1: Input past end of file (no End row)", std::nullopt},
      {"no End row", Input::Bytes, CrLfLines({"% c", program.goodRow}), "line 3: Input past end of file (no End row)",
       std::nullopt},
      {"folder", Input::Folder, "", "Is a folder: @", std::nullopt},
      {"pipe", Input::Pipe, "", "Is a pipe: @", std::nullopt},
      {"device", Input::Device, "", "Is a device: @", std::nullopt},
      {"10 001 rows", Input::Bytes, tooMany + "End\r\n",
       "line 10002: Subscript out of range (more than 10000 lines before the End row)", std::nullopt},
      {"full disk", Input::Bytes, CrLfLines({program.goodRow, "End"}), "Disk full: #", size_t{100}},
      // Its cause was cut at the first NUL: "line 1, " and nothing more.
      {"UTF-16", Input::Bytes, utf16, program.utf16Cause, std::nullopt},
      {"UTF-16, decimal comma", Input::Bytes, utf16, program.utf16Cause, std::nullopt, ','},
      {"write-protected result", Input::Bytes, CrLfLines({program.goodRow, "End"}),
       "Permission denied, the file is write-protected: #", std::nullopt, '.', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartupFolder folder;
    const std::string input = folder.Path(program.input);
    const std::string output = folder.Path(program.output);
    folder.Write(program.output, "results of an earlier start\r\n");
    folder.Write(program.output + ".~tmp0123456789", "left by a start that was killed");
    if (c.outputWriteProtected) {
      ASSERT_EQ(::chmod(output.c_str(), 0444), 0);
    }
    switch (c.input) {
      case Input::Bytes: folder.Write(program.input, c.bytes); break;
      case Input::Missing: break;
      case Input::Folder: std::filesystem::create_directory(input); break;
      case Input::Pipe: ASSERT_EQ(mkfifo(input.c_str(), 0600), 0); break;
      case Input::Device: std::filesystem::create_symlink("/dev/zero", input); break;
    }
    std::string cause = c.cause;
    if (const size_t at = cause.find('@'); at != std::string::npos) cause.replace(at, 1, input);
    if (const size_t at = cause.find('#'); at != std::string::npos) cause.replace(at, 1, output);
    BoxLog log(output, &program);
    platform::FailOutputFilesAfter(c.diskFullAfter);
    platform::SetDecimalSeparator(c.separator);
    const std::shared_ptr<QWidget> window = program.start(folder.path());
    platform::SetDecimalSeparator('.');
    platform::FailOutputFilesAfter(std::nullopt);
    ASSERT_NE(window, nullptr);
    ShowStartedWindow(program, *window, log);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].text, "Error in databasefile\n" + cause);
    std::vector<std::string> expected;
    if (c.input != Input::Missing) expected.push_back(program.input);
    if (c.outputWriteProtected) {
      // Kept as the user left it, and nothing written beside it.
      expected.push_back(program.output);
      EXPECT_EQ(platform::ReadFileBytes(output), "results of an earlier start\r\n");
      struct stat info {};
      ASSERT_EQ(::stat(output.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 0777, 0444u);
      ::chmod(output.c_str(), 0644);
    }
    EXPECT_EQ(folder.Others(), expected);
  }
}

// A start whose rows fail: every row is written, the failing ones with their
// cause, and the one box listing them comes after the result file. The
// window's first activation recalculates the last row: a failure there is
// listed in place of the results, and boxed no second time.
inline void RunStartupRowCases(const StartupProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::string box;  // "" for none
    std::optional<bool> failureListed;  // after the first activation; no matter when none
  };
  std::vector<std::string> bad = {"% rows that fail", program.goodRow};
  for (const std::string& row : program.badRows) bad.push_back(row);
  bad.push_back(program.goodRow);
  bad.push_back("End");
  const std::string firstBadNote = program.badRowsBox.substr(0, program.badRowsBox.find('\n'));
  std::vector<Case> cases = {
      {"clean rows", {program.goodRow, "End"}, "", false},
      // A spreadsheet saving UTF-8 text begins the file with a byte-order mark.
      {"byte-order mark", {"\xEF\xBB\xBF" + program.goodRow, "End"}, "", false},
      {"rows that fail", bad, program.badRowsBox, false},
      {"failing row last", {"% rows that fail", program.goodRow, program.badRows.front(), "End"}, firstBadNote, true},
      // The window's refresh with that row after the run would show boxes of its own.
      {"impossible row first and last", {program.impossibleRow, "End"}, program.impossibleBox, std::nullopt},
  };
  if (!program.warningRow.empty()) {
    // The window's first activation would tell the warning again.
    cases.push_back({"warning row last",
                     {"% rows that fail", program.goodRow, program.badRows.front(), program.warningRow, "End"},
                     firstBadNote + (program.warningNote.empty() ? "" : "\n" + program.warningNote),
                     false});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartupFolder folder;
    const std::string output = folder.Path(program.output);
    folder.Write(program.input, CrLfLines(c.lines));
    folder.Write(program.output + ".~tmpzzzzzzzzzz", "left by a start that was killed");
    BoxLog log(output, &program);
    const std::shared_ptr<QWidget> window = program.start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(platform::FileExists(output));
    ShowStartedWindow(program, *window, log);
    // Header, comment and data rows: one line each.
    const std::string written = platform::ReadFileBytes(output);
    size_t lines = 0;
    for (size_t at = written.find("\r\n"); at != std::string::npos; at = written.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, c.lines.size());
    std::vector<std::string> shown;
    for (const BoxLog::Box& box : log.boxes) shown.push_back(box.text);
    EXPECT_EQ(shown, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
    if (!log.boxes.empty()) {
      EXPECT_TRUE(log.boxes[0].resultThere);
    }
    if (c.failureListed) {
      EXPECT_EQ(!program.listedFailure(*window).empty(), *c.failureListed);
    }
    EXPECT_EQ(folder.Others(), (std::vector<std::string>{program.input, program.output}));
  }
}

// 10 000 corrected rows made a box 32 767 pixels high: its OK button was off
// the screen and an unattended start seemed to hang. The box lists the first
// rows, then how many more and where they are, and fits the screen.
inline void RunManyNotesCase(const StartupProgram& program) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  StartupFolder folder;
  std::string bytes;
  bytes.reserve(10000 * (program.correctedRow.size() + 2));
  for (int k = 0; k < 10000; ++k) bytes += program.correctedRow + "\r\n";
  folder.Write(program.input, bytes + "End\r\n");
  const std::string output = folder.Path(program.output);
  BoxLog log(output, &program);
  const std::shared_ptr<QWidget> window = program.start(folder.path());
  ASSERT_NE(window, nullptr);
  ShowStartedWindow(program, *window, log);
  ASSERT_EQ(log.boxes.size(), 1u);
  const std::string& text = log.boxes[0].text;
  EXPECT_TRUE(log.boxes[0].resultThere);
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  EXPECT_LE(lines, 13u) << text.substr(0, 2000);
  // At least one note a row; the first ten shown.
  const size_t more = text.find("\n... and ");
  ASSERT_NE(more, std::string::npos) << text.substr(0, 2000);
  EXPECT_GE(std::stoul(text.substr(more + 9)), 9990u);
  const std::string where = " more.\nEvery row is in " + output +
                            ",\na row not calculated with its cause in the column " + program.commentColumn + ".";
  EXPECT_EQ(text.substr(text.find(" more.", more)), where);
  // The box as the program shows it, on the screen the window is on.
  const std::unique_ptr<QMessageBox> box =
      platform::MakeMessageBox(window.get(), QString::fromStdString(text), platform::MessageStyle::Exclamation);
  box->show();
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_LE(box->frameGeometry().height(), screen.height());
  EXPECT_LE(box->frameGeometry().width(), screen.width());
  box->hide();
}

// Installed by root into a folder of every user, each start by another user
// showed "Error in databasefile" / "Permission denied: .../dummy.<out>". A
// program folder that the user cannot write skips the start-up batch without
// a box: the window opens with the New-file case and nothing is written.
//
// The folder is made read-only (mode 555). The superuser writes such a folder
// all the same, so as root the check runs in a child process of this test
// program that has dropped to the user nobody before it starts this test
// again; as any other user it runs here.
inline void CheckStartFromReadOnlyFolder(const StartupProgram& program, const std::string& folder) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  // Sound only if this process truly cannot write the folder.
  const std::string probe = folder + "/probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_LT(fd, 0) << "the folder is writable: the case proves nothing";
  const std::string output = folder + "/" + program.output;
  BoxLog log(output, &program);
  const std::shared_ptr<QWidget> window = program.start(QString::fromStdString(folder));
  ASSERT_NE(window, nullptr);
  ShowStartedWindow(program, *window, log);
  std::vector<std::string> shown;
  for (const BoxLog::Box& box : log.boxes) shown.push_back(box.text);
  EXPECT_EQ(shown, std::vector<std::string>{});
  EXPECT_FALSE(platform::FileExists(output));
}

inline void RunReadOnlyFolderCase(const StartupProgram& program) {
  constexpr const char* kChildFolder = "SUITE_READ_ONLY_PROGRAM_FOLDER";
  if (const char* folder = std::getenv(kChildFolder)) {
    CheckStartFromReadOnlyFolder(program, folder);  // in the child, as nobody
    return;
  }
  StartupFolder folder;
  folder.Write(program.input, CrLfLines({program.goodRow, "End"}));
  const std::string path = folder.path().toStdString();
  ASSERT_EQ(::chmod(path.c_str(), 0555), 0);
  if (::geteuid() != 0) {
    CheckStartFromReadOnlyFolder(program, path);
  } else {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    // Everything the child needs is made before the fork: after it only
    // calls that are safe in a child of a threaded process.
    std::vector<std::string> environment{std::string(kChildFolder) + "=" + path, "QT_QPA_PLATFORM=offscreen",
                                         "HOME=/tmp", "TMPDIR=/tmp"};
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    std::vector<char*> argv{self.data(), const_cast<char*>(filter.c_str()), nullptr};
    constexpr uid_t kNobody = 65534;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(125);
      ::execve(self.c_str(), argv.data(), envp.data());
      ::_exit(126);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the start as nobody failed (125: could not drop to nobody)";
  }
  ::chmod(path.c_str(), 0700);
  EXPECT_EQ(folder.Others(), std::vector<std::string>{program.input});
}

// A table of the program folder that holds no row stops the start before the
// window opens, with one box naming the file; a folder in a table's place
// said "File not found" of it, and says that it is a folder.
inline void RunEmptyTableCases(const StartupProgram& program, const std::vector<std::string>& tables) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  for (const std::string& table : tables) {
    for (const bool folderInItsPlace : {false, true}) {
      SCOPED_TRACE(table + (folderInItsPlace ? " as a folder" : " empty"));
      StartupFolder folder;
      const std::string path = folder.Path(table);
      std::filesystem::remove(path);
      if (folderInItsPlace) {
        std::filesystem::create_directory(path);
      } else {
        folder.Write(table, "");
      }
      BoxLog log(folder.Path(program.output));
      EXPECT_EQ(program.start(folder.path()), nullptr);
      ASSERT_EQ(log.boxes.size(), 1u);
      const std::string& text = log.boxes[0].text;
      EXPECT_EQ(text.substr(text.size() - std::min(text.size(), path.size())), path) << text;
      if (folderInItsPlace) {
        EXPECT_NE(text.find("Is a folder: " + path), std::string::npos) << text;
      }
    }
  }
}

// A table of the program folder that reads but holds impossible values (a
// steel of zeros, one of 1E30 where fy is a 16-bit whole number, a profile of
// zeros) stops the start before the window opens, with one box naming the
// file, the row and the value: no calculation, no start-up batch. A steel
// whose yield strengths lie outside the 50 to 2000 MPa that the windows warn
// of stopped the start as well: it starts, looked up for the new case (row 2),
// and runs the start-up batch without a box.
inline void RunImpossibleTableCases(const StartupProgram& program, const std::vector<std::string>& tables) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  const std::string general = "\"General\" 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
  struct Case {
    std::string table, bytes, cause;  // no cause: the program starts
  };
  std::vector<Case> cases;
  for (const std::string& table : tables) {
    if (table == "DNVmat.dat") {
      cases.push_back({table, "\"Zero\" 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n" + general,
                       "Impossible value in row 1 (\"Zero\"): fy1 = 0"});
      const std::string huge = "\"Huge\" 1E30 16 1E30 40 1E30 63 1E30 100 1E30 150 1E30 200 1E30\r\n";
      cases.push_back({table, huge + huge + huge + general,
                       program.wholeYieldStrength ? "Impossible value in row 1 (\"Huge\"): fy1 = 1E+30" : ""});
      cases.push_back({table,
                       "\"Soft\" 45 16 45 40 45 63 45 100 45 150 45 200 45\r\n"
                       "\"Hard\" 2500 16 2500 40 2500 63 2500 100 2500 150 2500 200 2500\r\n"
                       "\"Both\" 45 16 2500 40 45 63 2500 100 45 150 2500 200 45\r\n" +
                           general,
                       ""});
    } else {
      const int columns = table == "bfprof.dat" ? 5 : (table == "fprof.dat" ? 2 : 4);
      std::string zeros;
      for (int k = 0; k < columns; ++k) zeros += "0 ";
      cases.push_back({table, zeros + "\r\n", "Impossible value in row 1: h = 0"});
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table + ": " + c.bytes.substr(0, c.bytes.find(' ')) + " " + c.cause);
    StartupFolder folder;
    folder.Write(c.table, c.bytes);
    folder.Write(program.input, CrLfLines({program.goodRow, "End"}));
    BoxLog log(folder.Path(program.output));
    const std::shared_ptr<QWidget> window = program.start(folder.path());
    if (c.cause.empty()) {
      EXPECT_NE(window, nullptr);
      EXPECT_TRUE(platform::FileExists(folder.Path(program.output)));
      for (const BoxLog::Box& box : log.boxes) ADD_FAILURE() << box.text;
      continue;
    }
    EXPECT_EQ(window, nullptr);
    ASSERT_EQ(log.boxes.size(), 1u);
    const std::string path = folder.Path(c.table);
    const std::string& text = log.boxes[0].text;
    EXPECT_NE(text.find(c.cause), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), path.size())), path) << text;
    EXPECT_FALSE(log.boxes[0].resultThere);
  }
}

}  // namespace shell::testing
