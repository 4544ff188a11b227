#pragma once
// Support for the window and settings tests: one QApplication for the whole
// test program (created on first use, offscreen unless told otherwise) and a
// temporary per-user settings store.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <clocale>
#include <cstdlib>

namespace kiravel::testing {

// The test program's application object; created once, never destroyed before exit.
inline QApplication& TestApplication() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "kiravel_app_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  // As in the program: the C library keeps the "C" numeric locale.
  std::setlocale(LC_NUMERIC, "C");
  return *app;
}

// Shows a window and makes it the active one, as a user's click would; true
// when it became active.
inline bool ActivateWindow(QWidget* window) {
  window->show();
  window->activateWindow();
  const bool active = QTest::qWaitForWindowActive(window);
  // The focus-window change reaches the program with the next events.
  QCoreApplication::processEvents();
  return active;
}

// Points the per-user settings store at a fresh temporary folder while it lives.
class TemporarySettings {
 public:
  TemporarySettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
  }
  TemporarySettings(const TemporarySettings&) = delete;
  TemporarySettings& operator=(const TemporarySettings&) = delete;
  const QTemporaryDir& dir() const { return dir_; }

 private:
  QTemporaryDir dir_;
};

}  // namespace kiravel::testing
