#include "shell/qt/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

QRect ScreenOf(const QWidget* window) {
  QScreen* screen = window != nullptr ? window->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// The outer size: the frame is known once the window is shown; before, the
// client size stands for it.
QSize FrameSize(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  return frame.isValid() ? frame.size() : window->size();
}

QPoint CentredIn(const QRect& area, QSize size) {
  return {area.left() + area.width() / 2 - size.width() / 2, area.top() + area.height() / 2 - size.height() / 2};
}

}  // namespace

QPoint CentredOnScreen(const QWidget* window) { return CentredIn(ScreenOf(window), FrameSize(window)); }

QPoint CentredOnOwner(const QWidget* window, const QWidget* owner) {
  if (owner == nullptr) return CentredOnScreen(window);
  return CentredIn(owner->window()->frameGeometry(), FrameSize(window));
}

void SetFixedDialogFrame(QWidget* window, QSize clientSize) {
  window->setWindowFlags(platform::FixedBorderFlags(Qt::Dialog, platform::MinimiseBox::None));
  window->setFixedSize(clientSize);
}

void ShowSideWindow(QWidget* window, const std::function<QPoint()>& place) {
  window->show();
  if (place) window->move(place());
  window->raise();
  window->activateWindow();
}

}  // namespace shell
