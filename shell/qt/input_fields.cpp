#include "shell/qt/input_fields.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "shell/number_parsing.h"

namespace shell {
namespace {

// A window losing or gaining the activation, and a menu taking the focus for
// a while, do not enter or leave a field.
bool PassingFocus(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

}  // namespace

void SetFieldBackground(QLineEdit* field, const QColor& colour) {
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, colour);
  field->setPalette(palette);
}

InputFields::InputFields(QWidget* window, InputFieldTable table)
    : QObject(window), window_(window), table_(std::move(table)) {
  for (const NumericField& f : table_.numeric) {
    if (auto* field = window_->findChild<QLineEdit*>(f.name)) field->installEventFilter(this);
  }
  for (const QString& name : table_.textFields) {
    if (auto* field = window_->findChild<QLineEdit*>(name)) field->installEventFilter(this);
  }
  for (const auto& [from, to] : table_.enterChain) {
    if (auto* list = window_->findChild<QComboBox*>(from)) list->installEventFilter(this);
  }
}

QWidget* InputFields::Control(const QString& name) const { return window_->findChild<QWidget*>(name); }

const NumericField* InputFields::Numeric(const QString& name) const {
  for (const NumericField& f : table_.numeric) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

bool InputFields::IsText(const QString& name) const {
  return std::find(table_.textFields.begin(), table_.textFields.end(), name) != table_.textFields.end();
}

bool InputFields::eventFilter(QObject* watched, QEvent* event) {
  if (auto* list = qobject_cast<QComboBox*>(watched)) {
    if (event->type() == QEvent::KeyPress) return KeyPressed(list, *static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
  }
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field == nullptr) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn: {
      // A focus change overtaken by a commit's move back into its field
      // arrives late: the field that no longer has the focus is not entered.
      if (QApplication::focusWidget() != field) break;
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // The window regaining the activation enters no field, except one the
      // focus was moved to while the window was inactive; within a commit
      // (its message boxes) none at all.
      if (!PassingFocus(reason) || (!committing_ && field != entered_)) GotFocus(field);
      break;
    }
    case QEvent::FocusOut:
      if (!PassingFocus(static_cast<QFocusEvent*>(event)->reason())) LostFocus(field);
      break;
    case QEvent::KeyPress:
      return KeyPressed(field, *static_cast<QKeyEvent*>(event));
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void InputFields::GotFocus(QLineEdit* field) {
  entered_ = field;
  SetFieldBackground(field, kFocusColour);
  // Typing replaces the text of a numeric field.
  if (!IsText(field->objectName())) field->selectAll();
}

void InputFields::LostFocus(QLineEdit* field) {
  if (field != entered_) return;
  entered_ = nullptr;
  if (committing_) return;
  // Only a move to another control of this window commits; the window
  // closing takes the focus away from it altogether.
  const QWidget* now = QApplication::focusWidget();
  if (now == nullptr || now->window() != field->window()) return;

  const QScopedValueRollback<bool> committing(committing_, true);
  if (const NumericField* f = Numeric(field->objectName())) {
    CommitNumber(field, *f);
  } else {
    StoreText(field);
    SetFieldBackground(field, kLeftColour);
  }
}

void InputFields::StoreText(QLineEdit* field) {
  if (table_.storeText) table_.storeText(field->objectName(), platform::ToCp1252(field->text()));
}

void InputFields::FocusBack(QLineEdit* field) {
  field->setFocus(Qt::OtherFocusReason);
  // While the window is inactive (its message box just closed) the focus
  // arrives with the activation only; the field is entered now all the same.
  if (field != entered_) GotFocus(field);
}

void InputFields::Warn(const std::string& text) {
  platform::ShowMessage(window_, platform::FromCp1252(text), platform::MessageStyle::Exclamation);
}

void InputFields::CommitNumber(QLineEdit* field, const NumericField& f) {
  const int16_t probe = table_.decimalProbe ? table_.decimalProbe() : 0;
  try {
    std::string text = platform::ToCp1252(field->text());
    const float value = ParseNumber(text, probe);
    f.store(value);
  } catch (const platform::RunError& e) {
    // The member keeps its value and the field the text as typed: a text that
    // is no number, or a number beyond the member's type (told with the
    // field's range text).
    Warn(e.code() == platform::ErrorCode::TypeMismatch || f.warning.empty() ? "Input string mismatch "
                                                                             : f.warning);
    FocusBack(field);
    return;
  }
  field->setText(platform::FromCp1252(f.shown()));
  if (f.inRange && !f.inRange(platform::ToCp1252(field->text()))) {
    // The refused value stays stored and shown; nothing is recalculated.
    Warn(f.warning);
    FocusBack(field);
    return;
  }
  SetFieldBackground(field, kLeftColour);
  if (f.accepted) f.accepted();
}

bool InputFields::KeyPressed(QWidget* control, const QKeyEvent& key) {
  const QString name = control->objectName();
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
    if (auto* field = qobject_cast<QLineEdit*>(control); field != nullptr && IsText(name)) StoreText(field);
    MoveToNextControl(name);
    return true;
  }
  for (const ArrowStep& a : table_.arrows) {
    if (name != a.field) continue;
    const QString* target = key.key() == Qt::Key_Down ? &a.down : key.key() == Qt::Key_Up ? &a.up : nullptr;
    if (target == nullptr || target->isEmpty()) return false;
    if (QWidget* w = Control(*target)) w->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

void InputFields::MoveToNextControl(const QString& name) {
  const auto nextOf = [this](const QString& from) {
    for (const auto& [f, to] : table_.enterChain) {
      if (f == from) return to;
    }
    return QString();
  };
  QString next = nextOf(name);
  // A control that cannot take the focus (a yield stress from the table) is passed by.
  for (size_t guard = 0; !next.isEmpty() && guard <= table_.enterChain.size(); ++guard) {
    QWidget* w = Control(next);
    if (w != nullptr && w->isEnabled() && w->isVisible()) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
    next = nextOf(next);
  }
}

}  // namespace shell
