#pragma once
// The one QApplication of the test program, created on first use (the tests
// link gtest_main, so there is no main of our own). Windows stay offscreen.

#include <QApplication>
#include <QByteArray>

namespace platform_test {

inline QApplication* EnsureApp() {
  if (QApplication::instance() == nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: a QApplication torn down among the static destructors at
    // exit crashes in Qt's own clean-up.
    new QApplication(argc, argv);
  }
  return qobject_cast<QApplication*>(QApplication::instance());
}

}  // namespace platform_test
