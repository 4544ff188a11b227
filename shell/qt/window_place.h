#pragma once
// Placing and shaping the side windows: twips to pixels, the centre of the
// screen or of the owner, a fixed client area.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

namespace shell {

// A rectangle given in twips (left, top, width, height), in pixels.
QRect TwipsRect(double left, double top, double width, double height);
QSize TwipsSize(double width, double height);

// The top-left corner of a frame of that size centred on centre, moved into
// area as little as it takes where it would run out of it (a frame larger
// than the area keeps its top-left corner inside).
QPoint PlaceWithin(const QRect& area, QSize frame, QPoint centre);

// The window's top-left corner that puts its outer frame in the middle of the
// screen that shows it (the primary screen before it is shown), or of the
// owner's outer frame; either way whole on the screen's available area, so
// that an owner near the screen's edge takes no part of the window off it.
QPoint CentredOnScreen(const QWidget* window);
QPoint CentredOnOwner(const QWidget* window, const QWidget* owner);

// The window flags of the side windows: a fixed single border with the close
// box, no minimise or maximise button, owned, so not in the task bar.
void SetFixedDialogFrame(QWidget* window, QSize clientSize);

// The owner's side window of that type and name while it is visible, or null:
// a closed window is hidden until its deletion comes round and does not count.
template <class Window>
Window* VisibleSideWindow(QWidget* owner, const QString& name) {
  if (owner == nullptr) return nullptr;
  for (Window* open : owner->findChildren<Window*>(name, Qt::FindDirectChildrenOnly)) {
    if (open->isVisible()) return open;
  }
  return nullptr;
}

// Shows a side window on top and active. A new window is placed where place
// says, once shown, when its outer frame is known.
void ShowSideWindow(QWidget* window, const std::function<QPoint()>& place = {});

}  // namespace shell
