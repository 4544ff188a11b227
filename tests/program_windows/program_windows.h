#pragma once
// The programs' main windows started offscreen on one temporary program folder
// holding the shipped tables (no start-up batch file: its message is kept to
// the test), each reached through the names its controls carry.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kiravel/app/main_window.h"
#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "solvane/app/girder_main_window.h"

namespace program_windows {

class TablesFolder {
 public:
  TablesFolder() {
    for (const char* name : {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat", "DNVmat.dat"}) {
      QFile::copy(QString(SUITE_DATA_DIR) + "/" + name, dir_.filePath(name));
    }
  }
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// A check program: its name, how it starts and the name of its "More Results"
// button (the panel and the girder program).
struct CheckProgram {
  std::string name;
  std::function<std::unique_ptr<QMainWindow>(const QString& folder)> start;
  const char* moreResults;
};

inline const CheckProgram kPanel{
    "panel", [](const QString& folder) { return std::unique_ptr<QMainWindow>(kiravel::StartPanelProgram(folder)); },
    "Command5"};
inline const CheckProgram kGirder{
    "girder", [](const QString& folder) { return std::make_unique<solvane::GirderMainWindow>(folder); }, "CmdResult"};

// The name of a test instantiated for a program.
inline std::string ProgramName(const ::testing::TestParamInfo<const CheckProgram*>& program) {
  return program.param->name;
}

// The test's application, settings and messages, with the program folder.
struct ProgramWindowsTest {
  ProgramWindowsTest() {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator('.');
  }
  kiravel::testing::TemporarySettings settings;
  platform::MessageLog messages;
  TablesFolder folder;
};

template <typename T>
T* Named(const QWidget* window, const char* name) {
  return window->findChild<T*>(name);
}

// The colour a box is drawn in behind its text: the most of its pixels.
inline QRgb BackgroundOf(QWidget& box) {
  const QImage image = box.grab().toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
           return a.second < b.second;
         })->first;
}

// The panel's and the girder's main windows, started as QMainWindow.
inline kiravel::kiravel& Panel(QMainWindow& w) { return static_cast<kiravel::kiravel&>(w); }
inline solvane::GirderMainWindow& Girder(QMainWindow& w) { return static_cast<solvane::GirderMainWindow&>(w); }

}  // namespace program_windows
