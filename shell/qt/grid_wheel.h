#pragma once
// Mouse-wheel scrolling of a detailed-results grid: one row per wheel event,
// whatever its delta, the heading row never scrolled away.
//
// The hook watches the window that holds the grid (the wheel events that its
// controls pass up to it) and the grid itself, whose own wheel scrolling it
// replaces. One hook at a time, process-wide. Every event reaches its target
// after the hook has seen it, except a wheel event over the grid, which the
// hook has already answered with its one-row scroll.

class QObject;
class QEvent;
class QTableWidget;
class QWidget;

namespace shell {

// The grid rows as the windows count them: row 0 is the fixed heading row
// (the table's horizontal header), rows 1 to rowCount are the table's rows.
// TopRow is the first scrolled row at the top of the grid.
int GridTopRow(const QTableWidget* grid);
void SetGridTopRow(QTableWidget* grid, int topRow);
int GridRows(const QTableWidget* grid);  // heading row included

// The top row after one wheel event: up one row for a delta above 0 (wheel
// turned away from the user), down one otherwise (0 included), kept within 1
// and rows - 1.
int WheelTopRow(int topRow, int delta, int rows);

// Unhooks first when a hook is in place, so that a window is never hooked twice.
void HookGridMouseWheel(QWidget* form, QTableWidget* grid);
// Removes the hook; without one, or after the window is gone, does nothing.
void UnhookGridMouseWheel();
// The window and grid hooked now, or null.
QWidget* HookedGridForm();

// The hook's handling of one event of the hooked window or grid: a wheel event
// scrolls the grid by one row. True when the event is answered (a wheel event
// over the grid, which must not scroll the grid a second time).
bool GridWheelWindowProc(QObject* watched, QEvent* event);

// keys, x and y are not used: Ctrl or Shift held scroll the same.
void ScrollGridByWheel(int keys, int delta, int x, int y, QTableWidget* grid);

}  // namespace shell
