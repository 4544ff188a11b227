/*
 * Lets a main window reach its controls by object name: finding them, setting their text from code
 * page 1252, and enabling, showing or focusing them. Names are taken as Latin-1. The file also
 * makes picture buttons and puts a stored picture on a button. It decides from a right-button
 * release whether the profile menu pops up, and where on the screen.
 */
#include "shell/qt/named_controls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

#include "platform/qt/codepage.h"
#include "platform/qt/painter_canvas.h"

namespace shell {

QWidget* NamedControl(const QWidget* window, std::string_view name) {
  // findChild searches all descendants, not only direct children, and gives null for an unknown
  // name; the setters below then do nothing.
  return window->findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void ShowNamedText(const QWidget* window, std::string_view name, const std::string& text) {
  QWidget* w = NamedControl(window, name);
  // A control of any other type, or none, is left as it was.
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(platform::FromCp1252(text));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(platform::FromCp1252(text));
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    box->setTitle(platform::FromCp1252(text));
  }
}

void SetNamedEnabled(const QWidget* window, std::string_view name, bool enabled) {
  if (QWidget* w = NamedControl(window, name)) w->setEnabled(enabled);
}

void SetNamedVisible(const QWidget* window, std::string_view name, bool visible) {
  if (QWidget* w = NamedControl(window, name)) w->setVisible(visible);
}

void FocusNamed(const QWidget* window, std::string_view name) {
  QWidget* w = NamedControl(window, name);
  if (w != nullptr && window->isVisible()) w->setFocus();
}

QPushButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap pixmap) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(parent->style()->standardIcon(pixmap));
  // With Tab focus only, a mouse click on the button does not take the focus from the control
  // being edited.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

void ShowPictureOnButton(QAbstractButton* button, std::string_view picture) {
  if (picture.empty()) {
    // No picture: none of what the button showed before stays.
    button->setIcon(QIcon());
    return;
  }
  const QImage image = platform::StoredPicture(picture);
  // A name the store lacks leaves the button's former icon in place, unlike an empty name, which
  // clears it.
  if (image.isNull()) return;
  button->setIcon(QIcon(QPixmap::fromImage(image)));
  // The icon size follows the image, so the picture shows at its stored size rather than the
  // style's icon size.
  button->setIconSize(image.size());
}

bool IsProfileMenuRelease(QWidget* window, QObject* watched, QEvent* event, QPoint& globalPos) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  auto* w = qobject_cast<QWidget*>(watched);
  if (mouse->button() != Qt::RightButton || w == nullptr) return false;
  // The position is relative to the watched widget, so childAt finds the direct child under the
  // mouse.
  const QPoint at = mouse->position().toPoint();
  QWidget* child = w->childAt(at);
  // Over a main window's free area, childAt gives the central widget that covers it. The lookup
  // goes one level deeper, so a release over the central widget's bare area counts as the window's
  // free area.
  if (auto* main = qobject_cast<QMainWindow*>(window); main != nullptr && w == window &&
                                                       child == main->centralWidget()) {
    child = main->centralWidget()->childAt(main->centralWidget()->mapFrom(window, at));
  }
  // A text box, a button or a tab bar is a surface of its own.
  const bool whole = qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr ||
                     qobject_cast<QTabBar*>(w) != nullptr;
  // A release over a child of an ordinary container belongs to that child. Text boxes, buttons and
  // tab bars count as one surface whatever children they hold.
  if (child != nullptr && !whole) return false;
  globalPos = mouse->globalPosition().toPoint();
  return true;
}

}  // namespace shell
