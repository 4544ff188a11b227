#include "platform/qt/entry_boxes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScopedValueRollback>

namespace platform {
namespace {

bool PassingFocus(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

}  // namespace

EntryBoxes::EntryBoxes(QWidget* window, std::vector<QLineEdit*> enterOrder, Commit commit)
    : QObject(window), window_(window), commit_(std::move(commit)) {
  for (QLineEdit* box : enterOrder) {
    order_.emplace_back(box);
    box->installEventFilter(this);
  }
}

void EntryBoxes::SetBackground(QLineEdit* box, const QColor& colour) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, colour);
  box->setPalette(palette);
}

bool EntryBoxes::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (!committing_ && (!PassingFocus(reason) || box != entered_)) Enter(box, reason);
      break;
    }
    case QEvent::FocusOut:
      if (!PassingFocus(static_cast<QFocusEvent*>(event)->reason())) Leave(box);
      break;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        MoveToNext(box);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void EntryBoxes::Enter(QLineEdit* box, Qt::FocusReason reason) {
  entered_ = box;
  SetBackground(box, kFocusColour);
  box->selectAll();
  // The box's own focus handling, which runs after this filter, may place the
  // caret instead (a window's first focus): select once it is done. A click
  // into the box places the caret afterwards, as the user asked.
  if (reason == Qt::MouseFocusReason) return;
  QMetaObject::invokeMethod(box, [box] { if (box->hasFocus() && !box->hasSelectedText()) box->selectAll(); },
                            Qt::QueuedConnection);
}

void EntryBoxes::Leave(QLineEdit* box) {
  if (box != entered_) return;
  entered_ = nullptr;
  if (committing_) return;
  SetBackground(box, kLeftColour);
  // Only a move to another control of this window commits; a closing window
  // takes the focus away from it altogether (its closing checks run instead).
  const QWidget* now = QApplication::focusWidget();
  if (now == nullptr || now->window() != box->window()) return;
  if (!box->isModified()) return;
  {
    const QScopedValueRollback<bool> committing(committing_, true);
    commit_(box);
  }
  // The commit ran inside the box's focus-out, before the box's own handling,
  // which drops the selection: a box that got the focus back selects its
  // text once that is done, so that typing replaces it.
  if (box->hasFocus()) {
    QMetaObject::invokeMethod(box, [box] { if (box->hasFocus()) box->selectAll(); }, Qt::QueuedConnection);
  }
}

void EntryBoxes::FocusBack(QLineEdit* box) {
  box->setFocus(Qt::OtherFocusReason);
  // While the window is inactive (its message box just closed) the focus
  // arrives with the activation only; the box is entered now all the same.
  if (box != entered_) Enter(box, Qt::OtherFocusReason);
}

void EntryBoxes::MoveToNext(QLineEdit* box) {
  for (size_t i = 0; i < order_.size(); ++i) {
    if (order_[i] != box) continue;
    for (size_t step = 1; step <= order_.size(); ++step) {
      QLineEdit* next = order_[(i + step) % order_.size()];
      if (next != nullptr && next->isEnabled() && next->isVisible()) {
        next->setFocus(Qt::OtherFocusReason);
        return;
      }
    }
  }
}

}  // namespace platform
