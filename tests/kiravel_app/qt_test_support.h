#pragma once
// Support for the window and settings tests: one QApplication for the whole
// test program (created on first use, offscreen unless told otherwise), a
// temporary per-user settings store, typing into a field, and the mouse with
// modal message boxes.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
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

// A user types text into a field of an active window, replacing its text,
// and leaves it by Tab. QTest types ASCII only: any other letter comes in a
// key event that carries it, as a keyboard of that letter sends it.
inline void TypeAndLeave(QLineEdit* field, const QString& text) {
  field->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString();
  field->selectAll();
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(field, c.toLatin1());
      continue;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(field, &press);
  }
  QTest::keyClick(field, Qt::Key_Tab);
  ASSERT_FALSE(field->hasFocus()) << field->objectName().toStdString();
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

// A user's click as the window system delivers it, with the message boxes of
// the window system: a box that comes up under the pressed mouse button is
// modal, so the button's release reaches no control of the window; then OK
// closes the box and the window below it is active again.
class MouseAndBoxes {
 public:
  MouseAndBoxes()
      : previous_(platform::SetMessageInterceptor([this](const QString& text, platform::MessageStyle) {
          texts.push_back(text.toStdString());
          QWidget* below = pressed_ ? pressed_->window.data() : QApplication::activeWindow();
          QWidget box(below, Qt::Dialog);
          box.setWindowModality(Qt::ApplicationModal);
          platform::MarkAsMessageBox(&box);
          testing::ActivateWindow(&box);
          if (pressed_) {
            const Pressed p = *pressed_;
            pressed_.reset();
            if (p.window != nullptr) QTest::mouseRelease(p.window->windowHandle(), Qt::LeftButton, {}, p.at);
          }
          box.hide();
          if (below != nullptr) testing::ActivateWindow(below);
        })) {}
  MouseAndBoxes(const MouseAndBoxes&) = delete;
  MouseAndBoxes& operator=(const MouseAndBoxes&) = delete;
  ~MouseAndBoxes() { platform::SetMessageInterceptor(previous_); }

  // A left click on the control, at its centre or at a point of its own, in
  // the window that holds it.
  void Click(QWidget* control, std::optional<QPoint> at = {}) {
    QWidget* window = control->window();
    const QPoint p = control->mapTo(window, at.value_or(control->rect().center()));
    pressed_ = Pressed{window, p};
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, p);
    if (pressed_) {
      pressed_.reset();
      QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, p);
    }
    QCoreApplication::processEvents();
  }

  std::vector<std::string> texts;

 private:
  struct Pressed {
    QPointer<QWidget> window;
    QPoint at;
  };
  std::optional<Pressed> pressed_;
  platform::MessageInterceptor previous_;
};

}  // namespace kiravel::testing
