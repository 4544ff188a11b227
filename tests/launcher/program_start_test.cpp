// The launcher starting real programs: a stand-in in its own folder beats
// same-named programs of the search path and of the current directory; in
// the build's program folder each built check program starts; and the
// installed suite runs from another folder, with its manuals and its desktop
// entries.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "launcher/launcher_window.h"
#include "launcher_test_support.h"
#include "platform/qt_app.h"

namespace {

using launcher::LauncherWindow;
using launcher_test::BuildScratch;
using launcher_test::CurrentDirectory;
using launcher_test::ExecutableOf;
using launcher_test::RecordingStarter;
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

// The program of the launcher's folder starts, not a same-named one of the
// search path or of the current directory; it starts with no arguments, in
// the launcher's current directory.
TEST(LauncherStart, StartsTheProgramOfItsFolderNotOneOfTheSearchPathOrTheCurrentDirectory) {
  platform_test::EnsureApp();
  QTemporaryDir own(BuildScratch());
  QTemporaryDir onPath(BuildScratch());
  QTemporaryDir here(BuildScratch());
  ASSERT_TRUE(own.isValid() && onPath.isValid() && here.isValid());
  for (const QTemporaryDir* folder : {&own, &onPath, &here}) {
    WriteStandIn(folder->filePath("feskari-db"), folder->filePath("started"));
  }
  const SearchPath path(onPath.path());
  const CurrentDirectory current(here.path());

  {
    LauncherWindow w(launcher::StartDetached, own.path());
    w.show();
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    // The launcher may end at once: what it started runs on.
    QTest::mouseClick(w.Command9, Qt::LeftButton);
  }
  ASSERT_TRUE(WaitFor([&] { return QFileInfo(own.filePath("started")).size() > 0; }));
  QFile marker(own.filePath("started"));
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_EQ(marker.readAll().trimmed(), (QDir(here.path()).canonicalPath() + " 0").toUtf8());
  EXPECT_FALSE(QFile::exists(onPath.filePath("started")));
  EXPECT_FALSE(QFile::exists(here.filePath("started")));
}

// In the build's program folder every check program built so far starts
// from its button (offscreen, as the tests run); the others are not built yet.
TEST(LauncherStart, EachBuiltProgramStartsFromItsButton) {
  platform_test::EnsureApp();
  StartedProcesses started;
  LauncherWindow w(started.Starter(), SUITE_BIN_DIR);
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

// An X display of the test's own (Xvfb), for a program started as a desktop
// starts it; the server ends with the test.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (server_.waitForStarted(-1) && server_.waitForReadyRead(-1)) {
      name_ = ":" + QString::fromLatin1(server_.readAllStandardOutput()).trimmed();
    }
  }
  ~VirtualDisplay() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished(5000);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  // ":n", or empty when the server did not start.
  const QString& name() const { return name_; }

 private:
  QProcess server_;
  QString name_;
};

// Runs a tool to its end; its standard output, and its exit code in code.
QString RunTool(const QString& program, const QStringList& arguments, int& code,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(environment);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, arguments);
  code = p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAll());
}

// The processes that run the file program.
std::vector<qint64> ProcessesOf(const QString& program) {
  std::vector<qint64> pids;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (number && Running(pid) && ExecutableOf(pid) == program) pids.push_back(pid);
  }
  return pids;
}

// `cmake --install` gives one program folder: the programs and their data,
// the manuals of the Help menus, and the desktop entries with their icons;
// the tests and benchmarks stay in the build. The launcher installed there,
// started on a display from another folder as a desktop's menu starts it,
// starts the program of the button pressed, whose start-up batch writes its
// results into the program folder.
TEST(LauncherStart, InstalledSuiteRunsFromAnotherFolder) {
  platform_test::EnsureApp();
  QTemporaryDir prefix(BuildScratch());
  QTemporaryDir elsewhere(BuildScratch());
  ASSERT_TRUE(prefix.isValid() && elsewhere.isValid());
  int code = 0;
  // The desktop entries into the prefix too, not into the machine's menu.
  QProcessEnvironment installing = QProcessEnvironment::systemEnvironment();
  installing.insert("SUITE_DESKTOP_DATA_DIR", prefix.filePath("share"));
  const QString installed =
      RunTool(SUITE_CMAKE_COMMAND, {"--install", SUITE_BUILD_DIR, "--prefix", prefix.path()}, code, installing);
  ASSERT_EQ(code, 0) << installed.toStdString();

  std::set<QString> expected = {"Documentation", "share"};
  for (const QString& data : QDir(SUITE_DATA_DIR).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    expected.insert(data);
  }
  const char* const kSuite[] = {"tarvisk-morrek-db", "kiravel-db", "solvane-db", "ulmeno-db", "feskari-db"};
  for (const QString program : kSuite) expected.insert(program);
  const QStringList found = QDir(prefix.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  EXPECT_EQ(std::set<QString>(found.begin(), found.end()), expected);

  // The manuals the Help menus open, as the build made them.
  const QStringList manuals = QDir(QString(SUITE_BIN_DIR) + "/Documentation").entryList(QDir::Files);
  EXPECT_EQ(QDir(prefix.filePath("Documentation")).entryList(QDir::Files), manuals);
  for (const char* theory : {"Kiravel Theory Manual.pdf", "Solvane Theory Manual.pdf", "ULMENO Theory Manual.pdf",
                             "FESKARI Theory Manual.pdf"}) {
    EXPECT_GT(QFileInfo(prefix.filePath(QString("Documentation/") + theory)).size(), 0) << theory;
  }

  // A valid desktop entry per program, naming the installed program and an icon drawn for it.
  for (const QString program : kSuite) {
    SCOPED_TRACE(program.toStdString());
    const QString entry = prefix.filePath("share/applications/" + program + ".desktop");
    const QString verdict = RunTool("desktop-file-validate", {entry}, code);
    EXPECT_EQ(code, 0) << verdict.toStdString();
    EXPECT_TRUE(verdict.isEmpty()) << verdict.toStdString();
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("\nExec=\"" + prefix.filePath(program) + "\"\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nIcon=" + program + "\n")) << text.toStdString();
    for (const char* size : {"48x48", "256x256"}) {
      EXPECT_FALSE(QImage(prefix.filePath(QString("share/icons/hicolor/%1/apps/%2.png").arg(size, program))).isNull())
          << size;
    }
  }

  // Where the kiravel button is in the launcher's window (the layout is fixed in twips).
  QPoint button;
  {
    RecordingStarter none;
    LauncherWindow w(none.Starter());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    button = w.cmd_kiravel_db->mapTo(&w, w.cmd_kiravel_db->rect().center());
  }

  const VirtualDisplay display;
  ASSERT_FALSE(display.name().isEmpty()) << "no Xvfb";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display.name());
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.remove("QT_SCALE_FACTOR");
  QProcess launcherProcess;
  launcherProcess.setProcessEnvironment(environment);
  launcherProcess.setWorkingDirectory(elsewhere.path());
  launcherProcess.setProgram(prefix.filePath("tarvisk-morrek-db"));
  qint64 launcherPid = 0;
  ASSERT_TRUE(launcherProcess.startDetached(&launcherPid));
  // The launcher and what it started end with the test, however it ends.
  const std::unique_ptr<void, std::function<void(void*)>> endAll(&launcherPid, [&](void*) {
    StartedProcesses::End(launcherPid);
    for (const qint64 pid : ProcessesOf(QFileInfo(prefix.filePath("kiravel-db")).canonicalFilePath())) {
      StartedProcesses::End(pid);
    }
  });

  const QString window =
      RunTool("xdotool", {"search", "--sync", "--onlyvisible", "--name", "TARVISK DNV-RP_C201"}, code, environment)
          .split('\n')
          .first();
  EXPECT_EQ(code, 0) << window.toStdString();
  RunTool("xdotool",
      {"mousemove", "--sync", "--window", window, QString::number(button.x()), QString::number(button.y()), "click", "1"},
      code, environment);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(WaitFor([&] { return QFileInfo(prefix.filePath("dummy.kirvo")).size() > 0; }))
      << "no start-up results in the program folder";
  EXPECT_FALSE(QFile::exists(QDir(elsewhere.path()).filePath("dummy.kirvo")));
}

}  // namespace
