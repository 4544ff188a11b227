#include "shell/qt/input_fields.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>

#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "shell/number_parsing.h"

namespace shell {
namespace {

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

// A control that acts on a click whether or not it takes the focus: a button
// of any kind or a tab.
bool IsActing(const QWidget* target, const QWidget* window) {
  for (const QWidget* w = target; w != nullptr && w != window; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QTabBar*>(w) != nullptr) {
      return true;
    }
  }
  return false;
}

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

// Sees every mouse press of the program before the control under the mouse.
class InputFields::PressWatcher : public QObject {
 public:
  explicit PressWatcher(InputFields& fields) : QObject(&fields), fields_(fields) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* target = qobject_cast<QWidget*>(watched);
        auto* press = static_cast<QMouseEvent*>(event);
        // A press that a control leaves to its parent comes by again.
        if (target == nullptr || (press->timestamp() != 0 && press->timestamp() == lastPress_)) break;
        lastPress_ = press->timestamp();
        return fields_.MousePressed(target, *press);
      }
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease:
        if (fields_.swallowingMouse_ != nullptr && watched == fields_.swallowingMouse_) {
          if (event->type() == QEvent::MouseButtonRelease) fields_.swallowingMouse_ = nullptr;
          return true;
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  InputFields& fields_;
  quint64 lastPress_ = 0;
};

InputFields::InputFields(QWidget* window, InputFieldTable table)
    : QObject(window), window_(window), table_(std::move(table)) {
  new PressWatcher(*this);
  for (const NumericField& f : table_.numeric) {
    if (auto* field = window_->findChild<QLineEdit*>(f.name)) field->installEventFilter(this);
  }
  for (const QString& name : table_.textFields) {
    if (auto* field = window_->findChild<QLineEdit*>(name)) field->installEventFilter(this);
  }
  if (table_.listsTakeEnter) {
    for (const auto& step : table_.enterChain) {
      if (auto* list = window_->findChild<QComboBox*>(step.first)) list->installEventFilter(this);
    }
  }
}

QWidget* InputFields::Control(const QString& name) const { return window_->findChild<QWidget*>(name); }

const NumericField* InputFields::Numeric(const QString& name) const {
  for (const NumericField& f : table_.numeric) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

bool InputFields::IsTextField(const QString& name) const {
  return std::find(table_.textFields.begin(), table_.textFields.end(), name) != table_.textFields.end();
}

bool InputFields::IsInputField(const QWidget* w) const {
  return qobject_cast<const QLineEdit*>(w) != nullptr &&
         (Numeric(w->objectName()) != nullptr || IsTextField(w->objectName()));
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
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // The window regaining the activation or a menu giving the focus back
      // enters no field, except one that the focus was moved to while the
      // window was inactive; within a commit (its message boxes) none at all.
      if (!PassingFocus(reason) || (!committing_ && field != entered_)) {
        GotFocus(field);
        // The press that gave the focus would place the caret: it keeps the selection.
        if (reason == Qt::MouseFocusReason && !IsTextField(field->objectName())) {
          selectOnPress_ = field;
          ForgetPressLater();
        }
      }
      break;
    }
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (!PassingFocus(reason)) LostFocus(field, reason);
      break;
    }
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
  // Typing replaces the text.
  if (!IsTextField(field->objectName())) field->selectAll();
}

void InputFields::LostFocus(QLineEdit* field, Qt::FocusReason reason) {
  // A field that was never entered (the focus passed through it on its way
  // back into another field) has nothing to commit.
  if (field != entered_) return;
  entered_ = nullptr;
  // The focus moves made by a commit (back into the field, to a corrected
  // field) leave fields without committing them.
  if (committing_) return;
  // Only a move to another control of this window commits; the window closing
  // takes the focus away from it altogether.
  const QWidget* now = QApplication::focusWidget();
  if (now == nullptr || now->window() != field->window()) return;

  if (reason != Qt::MouseFocusReason) {
    Commit(field);
    return;
  }
  // The mouse press that moved the focus reaches its control after this.
  const int shown = platform::MessagesShown();
  const platform::DistinctMessages once;
  const bool refused = Commit(field);
  pressCommit_ = PressCommit{refused, platform::MessagesShown() != shown, once.shown()};
  ForgetPressLater();
}

bool InputFields::Commit(QLineEdit* field) {
  refused_ = false;
  {
    const QScopedValueRollback<bool> committing(committing_, true);
    if (const NumericField* f = Numeric(field->objectName())) {
      CommitNumber(field, *f);
    } else {
      CommitText(field);
    }
  }
  return refused_;
}

bool InputFields::CommitFocusedField() {
  QLineEdit* field = entered_;
  if (field == nullptr || committing_ || window_->focusWidget() != field) return true;
  entered_ = nullptr;
  if (Commit(field)) return false;
  // The field keeps the focus: it is entered again, so that leaving it later commits what is typed then.
  if (window_->focusWidget() == field && entered_ == nullptr) GotFocus(field);
  return true;
}

void InputFields::ForgetPressLater() {
  // Posted after the commit: it runs once the press has reached its control.
  QMetaObject::invokeMethod(
      this,
      [this] {
        pressCommit_.reset();
        selectOnPress_ = nullptr;
      },
      Qt::QueuedConnection);
}

bool InputFields::MousePressed(QWidget* target, QMouseEvent& press) {
  if (target->window() != window_ || press.button() != Qt::LeftButton) return false;
  const auto swallow = [&] {
    swallowingMouse_ = target;
    return true;
  };
  if (pressCommit_) {
    // The press took the focus from a field, whose commit has run.
    const PressCommit commit = *pressCommit_;
    pressCommit_.reset();
    if (commit.refused) return swallow();
    if (commit.boxShown) {
      const platform::DistinctMessages once(commit.messages);
      CarryOutClick(target, press);
      return swallow();
    }
  } else if (QLineEdit* field = entered_;
             field != nullptr && window_->focusWidget() == field && target != field &&
             !field->isAncestorOf(target) && IsActing(target, window_)) {
    // A control that takes no focus acts with the field's value committed.
    const int shown = platform::MessagesShown();
    const platform::DistinctMessages once;
    if (!CommitFocusedField()) return swallow();
    if (platform::MessagesShown() != shown) {
      CarryOutClick(target, press);
      return swallow();
    }
  }
  if (selectOnPress_ != nullptr && target == selectOnPress_) {
    selectOnPress_->selectAll();
    selectOnPress_ = nullptr;
    return swallow();
  }
  return false;
}

void InputFields::CarryOutClick(QWidget* target, const QMouseEvent& press) {
  for (QWidget* w = target; w != nullptr && w != window_; w = w->parentWidget()) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->isEnabled()) button->click();
      return;
    }
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
      const int tab = bar->tabAt(bar->mapFrom(target, press.position().toPoint()));
      if (tab >= 0 && bar->isTabEnabled(tab)) bar->setCurrentIndex(tab);
      return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      edit->setFocus(Qt::OtherFocusReason);
      if (IsInputField(edit) && edit != entered_ && edit->isEnabled()) GotFocus(edit);
      return;
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
      list->setFocus(Qt::OtherFocusReason);
      list->showPopup();
      return;
    }
  }
  // Anything else: the focus the press gave is all a click does.
}

void InputFields::StoreText(QLineEdit* field) {
  if (table_.storeText) table_.storeText(field->objectName(), platform::ToCp1252(field->text()));
}

void InputFields::CommitText(QLineEdit* field) {
  StoreText(field);
  SetFieldBackground(field, kLeftColour);
}

void InputFields::FocusBack(QLineEdit* field) {
  field->setFocus(Qt::OtherFocusReason);
  // While the window is inactive (its message box just closed) the focus
  // arrives with the activation only; the field is entered now all the same,
  // so that the steps after the warning find it entered as they do otherwise.
  if (field != entered_) GotFocus(field);
}

void InputFields::Refuse(QLineEdit* field) {
  refused_ = true;
  FocusBack(field);
}

void InputFields::Warn(const std::string& text) {
  platform::ShowMessage(window_, Text(text), platform::MessageStyle::Exclamation);
}

void InputFields::CommitNumber(QLineEdit* field, const NumericField& f) {
  const int16_t probe = table_.decimalProbe ? table_.decimalProbe() : 0;
  try {
    std::string text = platform::ToCp1252(field->text());
    f.store(ParseNumber(text, probe));
  } catch (const platform::RunError& e) {
    // The member keeps its value.
    if (e.code() == platform::ErrorCode::TypeMismatch) {
      Warn("Input string mismatch ");
    } else if (!f.overflowWarning.empty()) {
      // A number the member cannot hold is out of the field's range; the
      // field keeps the text as typed.
      Warn(f.overflowWarning);
    } else {
      // Reported, and the field shows the value it holds again.
      platform::ShowRunTimeError(window_, e);
      field->setText(Text(f.shown()));
    }
    Refuse(field);
    return;
  }
  try {
    field->setText(Text(f.shown()));
    if (f.whiteBeforeTest) SetFieldBackground(field, kLeftColour);
    if (f.test) {
      if (const std::optional<std::string> warning = f.test(platform::ToCp1252(field->text()))) {
        Warn(*warning);
        // A field of the policy "always" keeps the value (it is calculated
        // with); one of "in range only" refuses it.
        if (!f.keepWarned) {
          Refuse(field);
          return;
        }
        FocusBack(field);
      }
    }
    // A field set white before its test keeps, after a warning, the focus
    // colour it got back with the focus.
    if (!f.whiteBeforeTest) SetFieldBackground(field, kLeftColour);
  } catch (const platform::RunError& e) {
    if (e.code() == platform::ErrorCode::TypeMismatch) {
      Warn("Input string mismatch ");
      Refuse(field);
    } else {
      platform::ShowRunTimeError(window_, e);
    }
    return;
  } catch (const std::exception& e) {
    platform::ShowRunTimeError(window_, e);
    return;
  }
  Calculate(field);
}

void InputFields::Calculate(QLineEdit* field) {
  if (!table_.calculate) return;
  try {
    table_.calculate(field->objectName());
  } catch (const std::exception& e) {
    const auto* runError = dynamic_cast<const platform::RunError*>(&e);
    if (runError != nullptr && runError->code() == platform::ErrorCode::TypeMismatch) {
      Warn("Input string mismatch ");
      Refuse(field);
    } else {
      platform::ShowRunTimeError(window_, e);
    }
    // The former case's results must not stay shown as if they were this one's.
    if (table_.calculationFailed) table_.calculationFailed(e);
  }
}

bool InputFields::KeyPressed(QWidget* control, const QKeyEvent& key) {
  const QString name = control->objectName();
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
    if (auto* field = qobject_cast<QLineEdit*>(control); field != nullptr && IsTextField(name)) StoreText(field);
    MoveToNextField(name);
    return true;
  }
  for (const ArrowStep& a : table_.arrows) {
    if (name != a.field) continue;
    const QString* target = nullptr;
    switch (key.key()) {
      case Qt::Key_Down: target = &a.down; break;
      case Qt::Key_Up: target = &a.up; break;
      case Qt::Key_Left: target = &a.left; break;
      case Qt::Key_Right: target = &a.right; break;
      default: break;
    }
    if (target == nullptr || target->isEmpty()) return false;
    if (QWidget* w = Control(*target)) w->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

void InputFields::MoveToNextField(const QString& name) {
  const auto nextOf = [this](const QString& from) {
    for (const auto& [f, to] : table_.enterChain) {
      if (f == from) return to;
    }
    return QString();
  };
  QString next = table_.enterTarget ? table_.enterTarget(name) : QString();
  if (next.isEmpty()) next = nextOf(name);
  // A field that cannot take the focus (a yield stress from the table, a
  // recommended value, a control on a hidden page) is passed by.
  for (size_t guard = 0; !next.isEmpty() && guard < table_.enterChain.size(); ++guard) {
    QWidget* w = Control(next);
    if (w != nullptr && w->isEnabled() && w->isVisible()) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
    next = nextOf(next);
  }
}

}  // namespace shell
