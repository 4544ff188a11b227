// The bracket guideline window, driven offscreen.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <string>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "shell/number_parsing.h"
#include "solvane/app/bracket_window.h"
#include "solvane/engine/girder_engine.h"

namespace solvane {
namespace {

// The suite's parser as a "," locale uses it: the whole text must be a number.
float ParseCommaLocale(std::string& text) {
  for (char& ch : text) {
    if (ch == '.') ch = ',';
  }
  std::string point = text;
  for (char& ch : point) {
    if (ch == ',') ch = '.';
  }
  char* end = nullptr;
  const float value = std::strtof(point.c_str(), &end);
  if (point.empty() || *end != '\0') throw platform::RunError(platform::ErrorCode::TypeMismatch);
  return value;
}

class BracketWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator('.');
    NewGirderFileDefaults(s);
    s.run.appPath = SUITE_DATA_DIR;
    ReadGirderTables(s);
    RecalculateGirder(s);
    s.scantling.Zs = 5.0e6f;
    s.girder.fyp = 355;
    window = new BracketWindow(s, ParseCommaLocale, nullptr);
  }
  void TearDown() override { delete window; }

  // Types a text into itb and leaves the box.
  void TypeThickness(const QString& text) {
    window->itb->setFocus(Qt::OtherFocusReason);
    window->itb->selectAll();
    QTest::keyClicks(window->itb, text);
    window->cmd_pic2->setFocus(Qt::TabFocusReason);
  }

  GirderState s;
  BracketWindow* window = nullptr;
};

TEST_F(BracketWindowTest, TypeButtonsAndOptions) {
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window));
  EXPECT_EQ(window->windowTitle(), "Girder Bracket Guideline");
  EXPECT_EQ(window->objectName(), "Bracket");
  EXPECT_TRUE(window->opt_gird_0->isChecked());
  EXPECT_EQ(window->itb->text(), "12.0");
  EXPECT_EQ(s.bracket.tb, 12);
  EXPECT_EQ(window->txt_rec3->text(), "Bracket length a >= 686 ==> d0 >= 485 (Ref C303)");
  EXPECT_EQ(window->od01->text(), "d0 <= 204 mm");
  EXPECT_TRUE(window->osa->isHidden());
  EXPECT_EQ(window->c1->text(), " OK");
  EXPECT_EQ(window->c2->text(), " NOK");
  EXPECT_EQ(window->c2->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));

  window->cmd_pic3->click();
  EXPECT_EQ(s.bracket.bracketType, 3);
  EXPECT_TRUE(window->cmd_pic3->isChecked());
  EXPECT_EQ(window->od03->text(), "==> d <= 901 mm");
  EXPECT_EQ(window->os2->text(), "A = 825.6 mm2 ");
  EXPECT_FALSE(window->osb->isHidden());
  EXPECT_EQ(window->c2->text(), " OK");
  EXPECT_EQ(window->c2->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
  window->ShowGirderText("Built-up: T 600x200x12.0x20.0");
  window->grab().save(QDir::temp().filePath("solvane_bracket_window_type3.png"));

  window->cmd_pic2->click();
  EXPECT_TRUE(window->osb->isHidden());
  EXPECT_EQ(window->os2->text(), "");
  EXPECT_EQ(window->os1->text(), "A = 1035.8 mm2 ");

  window->opt_gird_1->click();
  EXPECT_EQ(s.bracket.otherGirder, 1);
  EXPECT_EQ(window->txt_rec3->text().left(25), "Bracket length a >= 1196 ");

  const QString path = QDir::temp().filePath("solvane_bracket_window.png");
  window->grab().save(path);
}

// A thickness beyond a single stayed in the box as typed beside the
// guideline of the thickness before: the box shows that thickness again at
// once, and the overflow is told.
TEST_F(BracketWindowTest, ANumberNoThicknessHoldsIsPutBack) {
  delete window;
  window = new BracketWindow(s, [](std::string& text) { return shell::ParseNumber(text, 0); }, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window));
  TypeThickness("14");
  const QString guideline = window->od01->text();
  platform::MessageLog log;
  TypeThickness("1e39");
  EXPECT_EQ(log.texts(), QStringList{"Run-time error '6':\n\nOverflow"});
  EXPECT_EQ(s.bracket.tb, 14);
  EXPECT_EQ(window->itb->text(), "14");
  EXPECT_TRUE(window->itb->hasFocus());
  EXPECT_EQ(window->od01->text(), guideline);
}

TEST_F(BracketWindowTest, ThicknessBox) {
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window));
  platform::MessageLog log;
  TypeThickness("0,5");
  EXPECT_EQ(s.bracket.tb, 0.5f);
  EXPECT_EQ(log.texts(), QStringList{" tb >= 1 "});
  EXPECT_EQ(window->c1->text(), " NOK");
  QCoreApplication::processEvents();

  // Leaving the box again without an edit keeps 0.5 (the box shows "01").
  EXPECT_EQ(window->itb->text(), "01");
  window->cmd_pic2->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(s.bracket.tb, 0.5f);
  log.clear();
  TypeThickness("abc");
  EXPECT_EQ(log.texts(), QStringList{"Input string mismatch "});
  EXPECT_EQ(s.bracket.tb, 0.5f);

  log.clear();
  TypeThickness("14");
  EXPECT_TRUE(log.texts().isEmpty());
  EXPECT_EQ(s.bracket.tb, 14);
  EXPECT_EQ(window->itb->text(), "14");
  EXPECT_EQ(window->c1->text(), " OK");

  // A thickness of zero: the warning, no guideline texts, both marks NOK.
  log.clear();
  TypeThickness("0");
  EXPECT_EQ(log.texts(), QStringList{" tb >= 1 "});
  EXPECT_EQ(window->txt_rec3->text(), "");
  EXPECT_EQ(window->od01->text(), "");
  EXPECT_EQ(window->c1->text(), " NOK");
  EXPECT_EQ(window->c2->text(), " NOK");

  // Enter moves on to the first type button.
  window->itb->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(window->itb, Qt::Key_Return);
  EXPECT_TRUE(window->cmd_pic1->hasFocus());
}

// Loading sets tb to the thickness its box shows, so that box and guideline
// agree (before, the box showed the web thickness while an older tb was used).
TEST_F(BracketWindowTest, LoadingTakesTheThicknessTheBoxShows) {
  s.bracket.tb = 7;
  s.profile.tw = 12.04;
  BracketWindow second(s, ParseCommaLocale, nullptr);
  EXPECT_EQ(second.itb->text(), "12.0");
  EXPECT_EQ(s.bracket.tb, 12.0f);
  EXPECT_EQ(second.c1->text(), " NOK");  // 12.0 < 12.04
}

}  // namespace
}  // namespace solvane
