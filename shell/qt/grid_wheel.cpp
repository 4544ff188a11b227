#include "shell/qt/grid_wheel.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>
#include <algorithm>

namespace shell {
namespace {

// Sees the events of the hooked window and grid before their targets do.
class WheelFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override { return GridWheelWindowProc(watched, event); }
};

struct Hook {
  QPointer<QWidget> hookedForm;
  QPointer<QTableWidget> hookedGrid;
  WheelFilter* filter = nullptr;  // lives as long as the program
};

Hook& TheHook() {
  static Hook hook;
  return hook;
}

// The objects that receive the wheel events of the grid.
void WatchGrid(QTableWidget* grid, QObject* filter, bool on) {
  // A wheel over the heading reaches the grid itself.
  for (QObject* target : {static_cast<QObject*>(grid), static_cast<QObject*>(grid->viewport()),
                          static_cast<QObject*>(grid->verticalScrollBar())}) {
    if (on) {
      target->installEventFilter(filter);
    } else {
      target->removeEventFilter(filter);
    }
  }
}

}  // namespace

int GridTopRow(const QTableWidget* grid) { return grid->verticalScrollBar()->value() + 1; }

void SetGridTopRow(QTableWidget* grid, int topRow) {
  // The scroll bar keeps the value within what the grid can scroll.
  grid->verticalScrollBar()->setValue(topRow - 1);
}

int GridRows(const QTableWidget* grid) { return grid->rowCount() + 1; }

int WheelTopRow(int topRow, int delta, int rows) {
  if (delta > 0) return std::max(topRow - 1, 1);
  return std::min(topRow + 1, rows - 1);
}

void HookGridMouseWheel(QWidget* form, QTableWidget* grid) {
  UnhookGridMouseWheel();
  if (form == nullptr || grid == nullptr) return;
  Hook& hook = TheHook();
  if (hook.filter == nullptr) hook.filter = new WheelFilter;
  hook.hookedForm = form;
  hook.hookedGrid = grid;
  form->installEventFilter(hook.filter);
  WatchGrid(grid, hook.filter, true);
}

void UnhookGridMouseWheel() {
  Hook& hook = TheHook();
  // A window or grid that is gone has taken its filters with it.
  if (hook.hookedForm) hook.hookedForm->removeEventFilter(hook.filter);
  if (hook.hookedGrid) WatchGrid(hook.hookedGrid, hook.filter, false);
  hook.hookedForm = nullptr;
  hook.hookedGrid = nullptr;
}

QWidget* HookedGridForm() { return TheHook().hookedForm; }

bool GridWheelWindowProc(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return false;
  Hook& hook = TheHook();
  QTableWidget* grid = hook.hookedGrid;
  if (grid == nullptr) return false;
  const auto* wheel = static_cast<QWheelEvent*>(event);
  const QPoint at = wheel->position().toPoint();
  ScrollGridByWheel(static_cast<int>(wheel->modifiers().toInt()), wheel->angleDelta().y(), at.x(), at.y(), grid);
  // Over the grid the one-row scroll replaces the grid's own; over the window
  // and its other controls the event goes on as before.
  return watched != hook.hookedForm;
}

void ScrollGridByWheel(int /*keys*/, int delta, int /*x*/, int /*y*/, QTableWidget* grid) {
  if (grid == nullptr) return;
  SetGridTopRow(grid, WheelTopRow(GridTopRow(grid), delta, GridRows(grid)));
}

}  // namespace shell
