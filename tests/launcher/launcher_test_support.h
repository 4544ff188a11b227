#pragma once
// Support for the launcher tests: a recording stand-in for starting programs,
// a current directory set for one test, and the processes that a test starts
// for real (looked up and ended by their process id).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>
#include <chrono>
#include <signal.h>
#include <functional>
#include <thread>
#include <vector>

#include "launcher/program_start.h"

namespace launcher_test {

// Remembers every start the window asks for, answering with answer (0: not started).
struct RecordingStarter {
  QStringList paths;
  qint64 answer = 0;
  launcher::ProgramStarter Starter() {
    return [this](const QString& path) {
      paths << path;
      return answer;
    };
  }
};

// The current directory of the test program, changed for one test.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const QString& path) : before_(QDir::currentPath()) { QDir::setCurrent(path); }
  ~CurrentDirectory() { QDir::setCurrent(before_); }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  QString before_;
};

// Waits, handling events, until the condition holds: a loaded machine may
// take any time to start a program (a test that never sees it ends at its
// ctest timeout).
inline bool WaitFor(const std::function<bool()>& condition) {
  while (!condition()) QTest::qWait(20);
  return true;
}

// A process that runs (not ended, and not ended but unreaped).
inline bool Running(qint64 pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const qsizetype state = line.lastIndexOf(')') + 2;  // the state follows the program's name
  return state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

// The file that a running process executes.
inline QString ExecutableOf(qint64 pid) {
  return QFileInfo(QString("/proc/%1/exe").arg(pid)).canonicalFilePath();
}

// Ends the processes a test started, when the test ends however it ends.
class StartedProcesses {
 public:
  StartedProcesses() = default;
  StartedProcesses(const StartedProcesses&) = delete;
  StartedProcesses& operator=(const StartedProcesses&) = delete;
  ~StartedProcesses() {
    for (const qint64 pid : pids_) End(pid);
  }

  // The real starter, remembering each process it starts.
  launcher::ProgramStarter Starter() {
    return [this](const QString& path) {
      const qint64 pid = launcher::StartDetached(path);
      if (pid > 0) pids_.push_back(pid);
      return pid;
    };
  }
  const std::vector<qint64>& pids() const { return pids_; }

  // Returns once the process has ended, however long a loaded machine takes.
  static void End(qint64 pid) {
    if (!Running(pid)) return;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    for (int i = 0; i < 250 && Running(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (Running(pid)) ::kill(static_cast<pid_t>(pid), SIGKILL);
    while (Running(pid)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

 private:
  std::vector<qint64> pids_;
};

// A folder of its own beside the build's executables, where programs may run
// (a temporary folder of the system may forbid it).
inline QString BuildScratch() { return QString(SUITE_BUILD_DIR) + "/launcher-XXXXXX"; }

}  // namespace launcher_test
