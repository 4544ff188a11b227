#include "platform/qt/window_kit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPalette>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr auto kMessageBoxProperty = "platformMessageBox";

bool IsMessageBox(const QWidget* widget) {
  return widget->property(kMessageBoxProperty).toBool() || widget->inherits("QMessageBox") ||
         widget->inherits("QFileDialog") || widget->inherits("QAbstractPrintDialog") ||
         widget->inherits("QPageSetupDialog");
}

QWidget* WidgetOf(QWindow* window) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowHandle() == window) return widget;
  }
  return nullptr;
}

}  // namespace

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QSizeF StartWindowSize(double dpi) { return {1024.0 * dpi / 96.0, 0.95 * 768.0 * dpi / 96.0}; }

Qt::WindowFlags FixedBorderFlags(Qt::WindowType type, MinimiseBox minimise) {
  Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (minimise == MinimiseBox::Shown) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

void SetFrameCaptionColour(QGroupBox* frame, const QColor& colour) {
  const QPalette inside = frame->palette();
  for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QPalette own = child->palette();
    if (child->isWindow() || own.isBrushSet(QPalette::Active, QPalette::WindowText)) continue;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      own.setColor(group, QPalette::WindowText, inside.color(group, QPalette::WindowText));
    }
    child->setPalette(own);
  }
  QPalette caption = inside;
  caption.setColor(QPalette::WindowText, colour);
  frame->setPalette(caption);
}

double ScreenDpi(const QWidget* widget) {
  QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

void MarkAsMessageBox(QWidget* window) { window->setProperty(kMessageBoxProperty, true); }

ActivationWatcher::ActivationWatcher(QWidget* window, std::function<void()> onActivate)
    : QObject(window), window_(window), onActivate_(std::move(onActivate)) {
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ActivationWatcher::FocusWindowChanged);
}

ActivationWatcher::Kind ActivationWatcher::Classify(QWindow* window) const {
  const Qt::WindowType type = window->type();
  if (type == Qt::Popup || type == Qt::ToolTip) return Kind::None;
  QWidget* widget = WidgetOf(window);
  if (widget != nullptr && widget == window_) return Kind::Self;
  if (widget != nullptr && IsMessageBox(widget)) return Kind::MessageBox;
  return Kind::OtherWindow;
}

void ActivationWatcher::FocusWindowChanged(QWindow* now) {
  // Another application took the focus: nothing changes for the program, whose
  // last focused window is still the one it returns to.
  if (now == nullptr || window_ == nullptr) return;
  const Kind kind = Classify(now);
  if (kind == Kind::None) return;
  const Kind before = std::exchange(previous_, kind);
  if (kind != Kind::Self) return;
  // The first activation counts even after a message box shown before the window.
  if (!activatedOnce_ || before == Kind::OtherWindow) {
    activatedOnce_ = true;
    onActivate_();
  }
}

namespace {

// Runs a click that changes the button to value, with all the signals of a
// user's click (its own and its button group's). A disabled control set from
// code still runs its click handling.
void ClickTo(QAbstractButton* button, bool value) {
  if (button->isEnabled()) {
    button->click();
    return;
  }
  button->setChecked(value);
  emit button->clicked(value);
  if (QButtonGroup* group = button->group()) {
    emit group->buttonClicked(button);
    emit group->idClicked(group->id(button));
  }
}

}  // namespace

void SetOptionValue(QRadioButton* button, bool value) {
  if (button->isChecked() == value) return;
  if (value) {
    ClickTo(button, true);
    return;
  }
  // Qt refuses to clear the checked button of an exclusive set; lift that for
  // the moment, as the program may leave a set with no option chosen.
  QButtonGroup* group = button->group();
  const bool groupExclusive = group != nullptr && group->exclusive();
  const bool autoExclusive = button->autoExclusive();
  if (groupExclusive) group->setExclusive(false);
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(autoExclusive);
  if (groupExclusive) group->setExclusive(true);
}

void SetCheckValue(QCheckBox* box, bool value) {
  if (box->isChecked() == value) return;
  ClickTo(box, value);
}

}  // namespace platform
