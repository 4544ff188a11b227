#include "shell/qt/input_fields.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>

#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "shell/number_parsing.h"
#include "platform/qt/held_messages.h"

namespace shell {
namespace {

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

}  // namespace

InputFields::InputFields(QWidget* window, InputFieldTable table)
    : QObject(window), window_(window), table_(std::move(table)) {
  std::vector<QLineEdit*> fields;
  std::vector<QLineEdit*> textFields;
  for (const NumericField& f : table_.numeric) {
    if (auto* field = window_->findChild<QLineEdit*>(f.name)) fields.push_back(field);
  }
  for (const QString& name : table_.textFields) {
    if (auto* field = window_->findChild<QLineEdit*>(name)) {
      fields.push_back(field);
      textFields.push_back(field);
    }
  }
  boxes_ = new platform::EntryBoxes(window_, fields, [this](QLineEdit* field) { return Commit(field); });
  boxes_->SetFreeText(textFields);
  // Leaving a field commits it also unedited: a warned value is warned of again.
  boxes_->SetCommitUnedited(true);
  boxes_->SetEnterMove([this](QLineEdit* field) { EnterPressed(field); });
  // The arrow keys, and Enter in the drop-down lists of the chain.
  for (QLineEdit* field : fields) field->installEventFilter(this);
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

bool InputFields::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (auto* control = qobject_cast<QWidget*>(watched)) return KeyPressed(control, *static_cast<QKeyEvent*>(event));
  }
  return QObject::eventFilter(watched, event);
}

bool InputFields::Commit(QLineEdit* field) {
  refused_ = false;
  if (const NumericField* f = Numeric(field->objectName())) {
    CommitNumber(field, *f);
  } else {
    CommitText(field);
  }
  return refused_;
}

void InputFields::StoreText(QLineEdit* field) {
  if (table_.storeText) table_.storeText(field->objectName(), platform::ToCp1252(field->text()));
}

void InputFields::CommitText(QLineEdit* field) {
  StoreText(field);
  platform::EntryBoxes::SetBackground(field, platform::EntryBoxes::kLeftColour);
}

void InputFields::Refuse(QLineEdit* field) {
  refused_ = true;
  boxes_->FocusBack(field);
}

void InputFields::Warn(const std::string& text) {
  platform::ShowMessage(window_, Text(text), platform::MessageStyle::Exclamation);
}

void InputFields::ShowHeldCells() {
  for (const NumericField& f : table_.numeric) {
    const std::string* cell = f.heldCell ? f.heldCell() : nullptr;
    if (cell == nullptr) continue;
    if (auto* field = window_->findChild<QLineEdit*>(f.name)) field->setText(Text(*cell));
  }
}

void InputFields::CommitNumber(QLineEdit* field, const NumericField& f) {
  const int shownBefore = platform::MessagesShown();
  // A field left as the program showed it changes no input the user sees.
  const bool typed = field->isModified();
  // Nor does one that shows a row's cell the case holds: there is no value
  // to read from it.
  if (!typed && f.heldCell && f.heldCell() != nullptr) {
    platform::EntryBoxes::SetBackground(field, platform::EntryBoxes::kLeftColour);
    return;
  }
  const int16_t probe = table_.decimalProbe ? table_.decimalProbe() : 0;
  try {
    // Left as shown, a number shown in exponent form for want of room is
    // the number the program set, not its three digits.
    std::string text = platform::ToCp1252(typed ? field->text() : platform::EntryBoxes::TextAsSet(field));
    f.store(ParseNumber(text, probe));
  } catch (const platform::RunError& e) {
    // The member keeps its value.
    if (e.code() == platform::ErrorCode::TypeMismatch) {
      Warn("Input string mismatch ");
      Refuse(field);
      return;
    }
    // A number the member cannot hold: the case keeps the value that every
    // result shown was made with, and so does the field, at once; or the
    // cell of its batch row that it holds in place of the member.
    refused_ = true;
    const std::string* cell = f.heldCell ? f.heldCell() : nullptr;
    boxes_->PutBack(field, Text(cell != nullptr ? *cell : f.shown()), Text(f.overflowWarning), e);
    return;
  }
  try {
    // A field left as the program showed it keeps that look (fy "020" as a
    // case is shown, where the field's own format gives "20").
    if (typed) field->setText(Text(f.shown()));
    if (f.whiteBeforeTest) platform::EntryBoxes::SetBackground(field, platform::EntryBoxes::kLeftColour);
    if (f.test) {
      if (const std::optional<std::string> warning = f.test(platform::ToCp1252(field->text()))) {
        Warn(*warning);
        // A field of the policy "always" keeps the value (it is calculated
        // with); one of "in range only" refuses it. Either way the case now
        // holds the value and is calculated: a refused one lists, prints and
        // shows its refusal in place of any result, so that nothing made with
        // the value before stands under it. The warning was the one box.
        if (!f.keepWarned) {
          Refuse(field);
          Calculate(field, shownBefore, typed);
          return;
        }
        boxes_->FocusBack(field);
      }
    }
    // A field set white before its test keeps, after a warning, the focus
    // colour it got back with the focus.
    if (!f.whiteBeforeTest) platform::EntryBoxes::SetBackground(field, platform::EntryBoxes::kLeftColour);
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
  Calculate(field, shownBefore, typed);
}

void InputFields::Calculate(QLineEdit* field, int shownBefore, bool typed) {
  // A field that a test or the calculation showed on the way (a span that
  // limits Lt) shows the cell the case still holds in its place.
  struct ShowCells {
    InputFields& fields;
    ~ShowCells() { fields.ShowHeldCells(); }
  } showCells{*this};
  if (!table_.calculate) return;
  // A window that lists the calculation's failure lists its outcome before
  // any message of the engine comes up.
  std::optional<platform::HeldViewMessages> held;
  if (table_.calculationFailed) held.emplace(window_);
  try {
    table_.calculate(field->objectName());
    platform::ForgetShownFailure(window_);
  } catch (const std::exception& e) {
    // The former case's results must not stay shown as if they were this
    // one's, not even behind a box.
    if (table_.calculationFailed) table_.calculationFailed(e);
    if (held) held->ShowHeld();
    const auto* runError = dynamic_cast<const platform::RunError*>(&e);
    if (runError != nullptr && runError->code() == platform::ErrorCode::TypeMismatch) {
      Warn("Input string mismatch ");
      Refuse(field);
    } else if (platform::MessagesShown() == shownBefore && typed &&
               (!table_.tellsFailure || table_.tellsFailure())) {
      // One slip, one box: where the field or the calculation has spoken
      // already, or where the user changed no input (a move between fields
      // over a case that fails; a value typed again), the failure is shown
      // in place of the results only.
      platform::ShowRunTimeError(window_, e);
    }
  }
}

bool InputFields::KeyPressed(QWidget* control, const QKeyEvent& key) {
  const QString name = control->objectName();
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
    EnterPressed(control);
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

void InputFields::EnterPressed(QWidget* control) {
  if (auto* field = qobject_cast<QLineEdit*>(control); field != nullptr && IsTextField(field->objectName())) {
    StoreText(field);
  }
  MoveToNextField(control->objectName());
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
