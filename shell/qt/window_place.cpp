/*
 * Converts twips to pixels and places windows on the screen. PlaceWithin centres a frame on a
 * point, then clamps its top-left corner into an area. CentredOnScreen and CentredOnOwner pass it
 * the available area, the frame size, and the middle of the screen or of the owner's frame.
 * ShowSideWindow shows a window before moving it.
 */
#include "shell/qt/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/qt/window_kit.h"

namespace shell {

QRect TwipsRect(double left, double top, double width, double height) {
  return {platform::TwipsToPixels(left), platform::TwipsToPixels(top), platform::TwipsToPixels(width),
          platform::TwipsToPixels(height)};
}

QSize TwipsSize(double width, double height) {
  return {platform::TwipsToPixels(width), platform::TwipsToPixels(height)};
}

namespace {

const QScreen* ScreenOf(const QWidget* window) {
  QScreen* screen = window != nullptr ? window->screen() : nullptr;
  // With no window, or a window not on any screen, the primary screen is used.
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QRect ScreenArea(const QWidget* window) {
  const QScreen* screen = ScreenOf(window);
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QRect AvailableArea(const QWidget* window) {
  const QScreen* screen = ScreenOf(window);
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The outer size: the frame is known once the window is shown; before, the
// client size stands for it.
QSize FrameSize(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  return frame.isValid() ? frame.size() : window->size();
}

// The middle of a rectangle, as its left plus half its width.
QPoint Middle(const QRect& r) { return {r.left() + r.width() / 2, r.top() + r.height() / 2}; }

}  // namespace

QPoint PlaceWithin(const QRect& area, QSize frame, QPoint centre) {
  QPoint corner(centre.x() - frame.width() / 2, centre.y() - frame.height() / 2);
  // The area's left edge is applied last, so a frame wider than the area is pinned to it: for an
  // area spanning x 0 to 1000 and a frame 1200 wide, min gives -200 and max gives 0.
  corner.setX(std::max(area.left(), std::min(corner.x(), area.left() + area.width() - frame.width())));
  corner.setY(std::max(area.top(), std::min(corner.y(), area.top() + area.height() - frame.height())));
  return corner;
}

QPoint CentredOnScreen(const QWidget* window) {
  return PlaceWithin(AvailableArea(window), FrameSize(window), Middle(ScreenArea(window)));
}

QPoint CentredOnOwner(const QWidget* window, const QWidget* owner) {
  if (owner == nullptr) return CentredOnScreen(window);
  // The middle of the owner's outer frame is used, and the available area comes from the owner's
  // screen.
  return PlaceWithin(AvailableArea(owner->window()), FrameSize(window), Middle(owner->window()->frameGeometry()));
}

void SetFixedDialogFrame(QWidget* window, QSize clientSize) {
  window->setWindowFlags(platform::FixedBorderFlags(Qt::Dialog, platform::MinimiseBox::None));
  window->setFixedSize(clientSize);
}

void ShowSideWindow(QWidget* window, const std::function<QPoint()>& place) {
  window->show();
  // The move comes after show so that place() can read the shown window's frame geometry.
  if (place) window->move(place());
  window->raise();
  window->activateWindow();
}

}  // namespace shell
