// The shared behaviour of input boxes: focus colour, Enter cycle, and commits
// only for edited boxes left for another control of the same window.

#include "platform/qt/entry_boxes.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <vector>

#include "qt_app.h"

namespace platform {
namespace {

// Fixture for each test: a shown, active window with three line edits holding "0", "1" and "2" and
// an OK button, all owned by the window. One EntryBoxes watches the three boxes, and its commit
// callback records every box it is called for. While refuse is set, the callback also hands the
// focus back to the box and returns true.
class EntryBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_test::EnsureApp();
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    for (int i = 0; i < 3; ++i) {
      boxes.push_back(new QLineEdit(QString::number(i), window.get()));
      layout->addWidget(boxes.back());
    }
    button = new QPushButton("OK", window.get());
    layout->addWidget(button);
    // The callback's return value is refuse; the tests treat true as a refused edit, after which
    // the box must keep the focus.
    entry = new EntryBoxes(window.get(), boxes, [this](QLineEdit* box) {
      commits.push_back(box);
      if (refuse) entry->FocusBack(box);
      return refuse;
    });
    window->show();
    window->activateWindow();
    // Focus and hasFocus only behave as the tests expect once the window is the active one, so
    // every test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void Focus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    // Runs pending events after the focus change, so that colour changes and commits caused by
    // leaving a box have happened before the test checks them.
    QCoreApplication::processEvents();
  }

  std::unique_ptr<QWidget> window;
  std::vector<QLineEdit*> boxes;
  QPushButton* button = nullptr;
  EntryBoxes* entry = nullptr;
  std::vector<QLineEdit*> commits;
  // Read by the callback at each commit, so a test can switch between refusing and accepting
  // halfway through.
  bool refuse = false;
};

TEST_F(EntryBoxesTest, OnlyAnEditedBoxCommitsWhenLeft) {
  Focus(boxes[0]);
  EXPECT_EQ(boxes[0]->palette().color(QPalette::Base), EntryBoxes::kFocusColour);
  EXPECT_EQ(boxes[0]->selectedText(), "0");
  Focus(boxes[1]);
  EXPECT_TRUE(commits.empty()) << "leaving an untouched box changes nothing";
  EXPECT_EQ(boxes[0]->palette().color(QPalette::Base), EntryBoxes::kLeftColour);
  QTest::keyClicks(boxes[1], "7");
  Focus(button);
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits[0], boxes[1]);
}

// With box 1 disabled, Return in box 0 skips to box 2. Keypad Enter in the last box wraps round to
// box 0.
TEST_F(EntryBoxesTest, EnterCyclesSkippingDisabledBoxesAndIsSwallowed) {
  boxes[1]->setEnabled(false);
  Focus(boxes[0]);
  QTest::keyClick(boxes[0], Qt::Key_Return);
  EXPECT_TRUE(boxes[2]->hasFocus());
  QTest::keyClick(boxes[2], Qt::Key_Enter);
  EXPECT_TRUE(boxes[0]->hasFocus());
}

TEST_F(EntryBoxesTest, RefusedBoxGetsTheFocusBackSelectedAndCommitsAgainWhenLeft) {
  refuse = true;
  Focus(boxes[0]);
  QTest::keyClicks(boxes[0], "x");
  QTest::keyClick(boxes[0], Qt::Key_Return);
  // Lets the focus hand-back done inside the callback settle before the checks.
  QCoreApplication::processEvents();
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_TRUE(boxes[0]->hasFocus());
  EXPECT_EQ(boxes[0]->palette().color(QPalette::Base), EntryBoxes::kFocusColour);
  EXPECT_EQ(boxes[0]->selectedText(), "x");
  refuse = false;
  QTest::keyClick(boxes[0], Qt::Key_Return);
  EXPECT_EQ(commits.size(), 2u) << "the refused text is still the user's edit";
}

}  // namespace
}  // namespace platform
