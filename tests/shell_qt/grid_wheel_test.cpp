// Wheel scrolling of a detailed-results grid: one row per wheel event, within
// the rows below the heading, and the hook's life.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>
#include <memory>

#include "platform/qt_app.h"
#include "shell/qt/grid_wheel.h"

namespace shell {
namespace {

TEST(GridWheel, OneRowPerEventWithinTheScrolledRows) {
  struct Case {
    int top, delta, rows, expected;
  };
  const Case cases[] = {
      {5, 120, 50, 4},  {5, 240, 50, 4},   {5, -120, 50, 6}, {5, 0, 50, 6},
      {1, 120, 50, 1},  {49, -120, 50, 49}, {48, -480, 50, 49},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WheelTopRow(c.top, c.delta, c.rows), c.expected) << c.top << " " << c.delta;
  }
}

// A window with a 50-row grid (heading included) and a button, hooked.
class HookedGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_test::EnsureApp();
    form = std::make_unique<QDialog>();
    form->resize(420, 320);
    grid = new QTableWidget(48, 4, form.get());  // 49 rows below the heading
    grid->setGeometry(0, 0, 420, 260);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    button = new QPushButton("OK", form.get());
    button->setGeometry(320, 280, 80, 30);
    grid->setRowCount(49);
    form->show();
    HookGridMouseWheel(form.get(), grid);
  }
  void TearDown() override { UnhookGridMouseWheel(); }

  static void Wheel(QWidget* target, int delta, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      keys, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }

  std::unique_ptr<QDialog> form;
  QTableWidget* grid = nullptr;
  QPushButton* button = nullptr;
};

TEST_F(HookedGrid, WheelOverTheGridMovesOneRow) {
  ASSERT_EQ(GridTopRow(grid), 1);
  struct Step {
    int delta;
    Qt::KeyboardModifiers keys;
    int top;
  };
  const Step steps[] = {{-120, Qt::NoModifier, 2}, {0, Qt::NoModifier, 3},      {-240, Qt::ControlModifier, 4},
                        {240, Qt::NoModifier, 3},  {120, Qt::ShiftModifier, 2}, {120, Qt::NoModifier, 1},
                        {120, Qt::NoModifier, 1}};
  for (const Step& s : steps) {
    Wheel(grid->viewport(), s.delta, s.keys);
    EXPECT_EQ(GridTopRow(grid), s.top) << s.delta;
  }
  // Turned towards the user for long, the grid stops at its last rows.
  for (int i = 0; i < 80; ++i) Wheel(grid->viewport(), -120);
  EXPECT_LE(GridTopRow(grid), 49);
  EXPECT_EQ(grid->verticalScrollBar()->value(), grid->verticalScrollBar()->maximum());
}

// A wheel over another control of the window reaches the window (the
// control passes it up), which scrolls the grid and passes the event on.
TEST_F(HookedGrid, WheelOverTheWindowScrollsTheGrid) {
  struct Recorder : QObject {
    int wheels = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Wheel) ++wheels;
      return false;
    }
  } recorder;
  form->installEventFilter(&recorder);  // installed last: sees the event first
  Wheel(form.get(), -120);
  EXPECT_EQ(GridTopRow(grid), 2);
  EXPECT_EQ(recorder.wheels, 1);
}

TEST_F(HookedGrid, UnhookedGridIsLeftAlone) {
  UnhookGridMouseWheel();
  UnhookGridMouseWheel();  // a second unhook changes nothing
  EXPECT_EQ(HookedGridForm(), nullptr);
  Wheel(form.get(), -120);
  EXPECT_EQ(GridTopRow(grid), 1);
  // A hooked window that goes away takes its hook with it.
  HookGridMouseWheel(form.get(), grid);
  EXPECT_EQ(HookedGridForm(), form.get());
  form.reset();
  EXPECT_EQ(HookedGridForm(), nullptr);
  UnhookGridMouseWheel();
}

}  // namespace
}  // namespace shell
