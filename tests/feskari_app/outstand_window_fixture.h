#pragma once
// The outstand program's main window started offscreen on a temporary program
// folder holding the shipped material table; messages and settings are kept
// to the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "feskari/app/main_window.h"
#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture_box.h"

namespace feskari::testing {

class OutstandProgramFolder {
 public:
  OutstandProgramFolder() { QFile::copy(QString(SUITE_DATA_DIR) + "/DNVmat.dat", File("DNVmat.dat")); }
  QString path() const { return dir_.path(); }
  QString File(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

class OutstandWindowTest : public ::testing::Test {
 protected:
  explicit OutstandWindowTest(char separator = '.') : separator_(separator) {}

  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator(separator_);
    window = StartOutstandProgram(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    messages.clear();
  }
  void TearDown() override {
    window.reset();
    platform::SetDecimalSeparator('.');
  }

  OutstandCase& Case() { return window->state().plate; }
  OutstandResults& Results() { return window->state().results; }
  QLineEdit* Field(const char* name) const {
    auto* field = window->findChild<QLineEdit*>(name);
    EXPECT_NE(field, nullptr) << name;
    return field;
  }
  std::string Text(const char* name) const { return Field(name)->text().toStdString(); }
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
  std::string Caption() const { return window->windowTitle().toStdString(); }

  kiravel::testing::TemporarySettings settings;
  platform::MessageLog messages;
  char separator_;
  OutstandProgramFolder folder;
  std::unique_ptr<feskari> window;
};

}  // namespace feskari::testing
