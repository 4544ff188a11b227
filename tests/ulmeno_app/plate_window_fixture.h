#pragma once
// The plate program's main window started offscreen on a temporary program
// folder holding the shipped material table and, on request, the shipped
// start-up batch file; messages and settings are kept to the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture_box.h"
#include "ulmeno/app/main_window.h"

namespace ulmeno::testing {

class PlateProgramFolder {
 public:
  explicit PlateProgramFolder(bool withStartUpBatch) {
    QFile::copy(QString(SUITE_DATA_DIR) + "/DNVmat.dat", File("DNVmat.dat"));
    if (withStartUpBatch) QFile::copy(QString(SUITE_DATA_DIR) + "/dummy.ulmodi", File("dummy.ulmodi"));
  }
  QString path() const { return dir_.path(); }
  QString File(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

// While it lives, message boxes come on the screen (the test's log does not
// take them), the first one closed by a timer as a user would.
class BoxesOnScreen {
 public:
  BoxesOnScreen() : log_(platform::SetMessageInterceptor({})), state_(std::make_shared<State>()) { Poll(state_); }
  ~BoxesOnScreen() {
    state_->open = false;
    platform::SetMessageInterceptor(log_);
  }
  BoxesOnScreen(const BoxesOnScreen&) = delete;
  BoxesOnScreen& operator=(const BoxesOnScreen&) = delete;
  int closed() const { return state_->closed; }

 private:
  struct State {
    int closed = 0;
    bool open = true;
  };
  static void Poll(const std::shared_ptr<State>& state) {
    QTimer::singleShot(20, [state] {
      if (!state->open) return;
      if (QWidget* box = QApplication::activeModalWidget()) {
        ++state->closed;
        box->close();
      } else {
        Poll(state);
      }
    });
  }

  platform::MessageInterceptor log_;
  std::shared_ptr<State> state_;
};

class PlateWindowTest : public ::testing::Test {
 protected:
  explicit PlateWindowTest(char separator = '.', bool withStartUpBatch = false)
      : separator_(separator), folder(withStartUpBatch) {}

  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator(separator_);
    window = StartPlateProgram(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    startMessages = Messages();
    messages.clear();
  }
  void TearDown() override {
    window.reset();
    platform::SetDecimalSeparator('.');
  }

  PlateCase& Case() { return window->state().plate; }
  QLineEdit* Field(const char* name) const {
    auto* field = window->findChild<QLineEdit*>(name);
    EXPECT_NE(field, nullptr) << name;
    return field;
  }
  std::string Text(const char* name) const { return Field(name)->text().toStdString(); }
  QColor Colour(const char* name) const { return Field(name)->palette().color(QPalette::Base); }
  std::string FocusName() const {
    const QWidget* w = QApplication::focusWidget();
    return w == nullptr ? "(none)" : w->objectName().toStdString();
  }
  // The focus moves into the field and the typing replaces its text.
  void Type(const char* name, const QString& text) {
    QLineEdit* field = Field(name);
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(field->hasFocus()) << name;
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // Leaves the field by a click on the project name, a field that recalculates nothing.
  void Leave() {
    messages.clear();
    window->iproj->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& entry : messages.entries()) texts.push_back(entry.text.toStdString());
    return texts;
  }

  kiravel::testing::TemporarySettings settings;
  platform::MessageLog messages;
  char separator_;
  PlateProgramFolder folder;
  std::unique_ptr<ulmeno> window;
  std::vector<std::string> startMessages;
};

}  // namespace ulmeno::testing
