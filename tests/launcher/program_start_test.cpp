// The launcher starting real programs: a stand-in in the current directory
// beats a same-named program of the search path; in the build's program
// folder each built check program starts; and the installed program folder
// holds the programs with their data and runs them there.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QToolButton>
#include <set>

#include "launcher/launcher_window.h"
#include "launcher_test_support.h"
#include "platform/qt_app.h"

namespace {

using launcher::LauncherWindow;
using launcher_test::BuildScratch;
using launcher_test::CurrentDirectory;
using launcher_test::ExecutableOf;
using launcher_test::Running;
using launcher_test::StartedProcesses;
using launcher_test::WaitFor;

const char* const kPrograms[] = {"ulmeno-db", "feskari-db", "kiravel-db", "solvane-db"};

QToolButton* ButtonOf(const LauncherWindow& w, const QString& program) {
  if (program == "ulmeno-db") return w.cmd_ulmeno_db;
  if (program == "feskari-db") return w.Command4;
  if (program == "kiravel-db") return w.cmd_kiravel_db;
  return w.cmd_solvane_db;
}

// A shell script that writes where it ran and how many arguments it got.
void WriteStandIn(const QString& path, const QString& marker) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QString("#!/bin/sh\necho \"$PWD $#\" > '%1'\n").arg(marker).toUtf8());
  file.close();
  file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// The search path of the test program, changed for one test.
class SearchPath {
 public:
  explicit SearchPath(const QString& front) : before_(qgetenv("PATH")) {
    qputenv("PATH", front.toUtf8() + ":" + before_);
  }
  ~SearchPath() { qputenv("PATH", before_); }
  SearchPath(const SearchPath&) = delete;
  SearchPath& operator=(const SearchPath&) = delete;

 private:
  QByteArray before_;
};

TEST(LauncherStart, StartsTheProgramOfTheCurrentDirectoryNotOneOfTheSearchPath) {
  platform_test::EnsureApp();
  QTemporaryDir here(BuildScratch());
  QTemporaryDir elsewhere(BuildScratch());
  ASSERT_TRUE(here.isValid() && elsewhere.isValid());
  WriteStandIn(here.filePath("feskari-db"), here.filePath("started"));
  WriteStandIn(elsewhere.filePath("feskari-db"), elsewhere.filePath("started"));
  const SearchPath path(elsewhere.path());
  const CurrentDirectory current(here.path());

  {
    LauncherWindow w;
    w.show();
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    // The launcher may end at once: what it started runs on.
    QTest::mouseClick(w.Command9, Qt::LeftButton);
  }
  ASSERT_TRUE(WaitFor([&] { return QFileInfo(here.filePath("started")).size() > 0; }));
  QFile marker(here.filePath("started"));
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_EQ(marker.readAll().trimmed(), (QDir(here.path()).canonicalPath() + " 0").toUtf8());
  EXPECT_FALSE(QFile::exists(elsewhere.filePath("started")));
}

// In the build's program folder every check program built so far starts
// from its button (offscreen, as the tests run); the others are not built yet.
TEST(LauncherStart, EachBuiltProgramStartsFromItsButton) {
  platform_test::EnsureApp();
  const CurrentDirectory current(SUITE_BIN_DIR);
  StartedProcesses started;
  LauncherWindow w(started.Starter());
  w.show();

  int built = 0;
  for (const QString program : kPrograms) {
    const QString file = QDir(SUITE_BIN_DIR).canonicalPath() + "/" + program;
    if (!QFileInfo(file).isExecutable()) continue;
    SCOPED_TRACE(program.toStdString());
    ++built;
    const size_t before = started.pids().size();
    QTest::mouseClick(ButtonOf(w, program), Qt::LeftButton);
    ASSERT_EQ(started.pids().size(), before + 1);
    const qint64 pid = started.pids().back();
    EXPECT_EQ(ExecutableOf(pid), file);
    QTest::qWait(300);
    EXPECT_TRUE(Running(pid));  // it got going, and did not stop on its own
    StartedProcesses::End(pid);
    EXPECT_FALSE(Running(pid));
  }
  EXPECT_GE(built, 1);  // the panel program at least
}

// `cmake --install` gives one program folder: the programs and the data,
// nothing else (no tests, no benchmarks, no folders of their own). Started
// there, the launcher starts a program whose start-up batch writes its result
// file into that folder.
TEST(LauncherStart, InstalledProgramFolderRunsFromThere) {
  platform_test::EnsureApp();
  QTemporaryDir prefix(BuildScratch());
  ASSERT_TRUE(prefix.isValid());
  QProcess install;
  install.start(SUITE_CMAKE_COMMAND, {"--install", SUITE_BUILD_DIR, "--prefix", prefix.path()});
  ASSERT_TRUE(install.waitForFinished(120000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

  std::set<QString> expected;
  for (const QString& data : QDir(SUITE_DATA_DIR).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    expected.insert(data);
  }
  for (const QString program : {"tarvisk-morrek-db", "kiravel-db", "solvane-db", "ulmeno-db", "feskari-db"}) {
    if (QFileInfo(QString(SUITE_BIN_DIR) + "/" + program).isExecutable()) expected.insert(program);
  }
  const QStringList found = QDir(prefix.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  EXPECT_EQ(std::set<QString>(found.begin(), found.end()), expected);
  for (const QString program : {"tarvisk-morrek-db", "kiravel-db"}) {
    EXPECT_TRUE(QFileInfo(prefix.filePath(program)).isExecutable()) << program.toStdString();
  }

  // The installed launcher runs.
  StartedProcesses started;
  {
    const CurrentDirectory current(prefix.path());
    const qint64 launcher = started.Starter()(prefix.filePath("tarvisk-morrek-db"));
    ASSERT_GT(launcher, 0);
    QTest::qWait(300);
    EXPECT_TRUE(Running(launcher));
  }

  // Its buttons start the check programs with a start-up batch from there.
  const std::pair<const char*, const char*> batches[] = {{"kiravel-db", "dummy.kirvo"}, {"ulmeno-db", "dummy.ulmodo"}};
  const CurrentDirectory current(prefix.path());
  LauncherWindow w(started.Starter());
  w.show();
  for (const auto& [program, result] : batches) {
    if (!QFile::exists(prefix.filePath(program))) continue;
    SCOPED_TRACE(program);
    QTest::mouseClick(ButtonOf(w, program), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&, result = result] { return QFileInfo(prefix.filePath(result)).size() > 0; }, 30000));
  }
  EXPECT_TRUE(QFile::exists(prefix.filePath("dummy.kirvo")));
}

}  // namespace
