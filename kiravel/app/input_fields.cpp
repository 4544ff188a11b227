#include "kiravel/app/input_fields.h"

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
#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "shell/number_parsing.h"
#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

// How a numeric field tests its value after showing it.
enum class Rule {
  None,          // no test
  Range,         // low <= value <= high
  ShownAtLeast,  // the text shown, read back, >= low (Young's modulus)
  Span,          // l >= low, and the lateral-torsional buckling length limited to the span
  Shear,         // |tau1| <= TauRd, Ch 7.4
};

using Member = std::variant<float PanelCase::*, double PanelCase::*>;

constexpr double kNoLimit = HUGE_VAL;

struct NumericField {
  const char* name;
  Member value;
  const char* format;
  Rule rule;
  double low, high;
  const char* message;
  // Recalculate after a failed test with the value kept ("always"), or only
  // when the value passes ("in range only").
  bool alwaysRecalculate;
};

constexpr std::array<NumericField, 22> kNumericFields{{
    {"ie", &PanelCase::e, "0.00E+0", Rule::ShownAtLeast, 1000, kNoLimit, " 1000 <= E-modulus ", true},
    {"ifyp", &PanelCase::fyp, "#00", Rule::Range, 50, 2000, " 50 <= fyp <= 2000 ", true},
    {"ifys", &PanelCase::fys, "#00", Rule::Range, 50, 2000, " 50 <= fys <= 2000 ", true},
    {"igm", &PanelCase::gm, "#0.00", Rule::Range, 0.5, 2.5, " 0.5 < gm < 2.5 ", false},
    {"iufa", &PanelCase::ufa, "#0.00", Rule::Range, 0.5, 1.5, " 0.5 < UF < 1.5 ", false},
    {"il", &PanelCase::l, "#00", Rule::Span, 50, kNoLimit, " l >= 50 ", true},
    {"ilg", &PanelCase::lg, "#00", Rule::Range, 50, kNoLimit, " Lg >= 50 ", true},
    // t >= 0.1 compares the stored 32-bit value with the 64-bit 0.1: a typed 0.1 passes.
    {"it", &PanelCase::t, "#0.0", Rule::Range, 0.1, kNoLimit, " 0.1 <= t ", true},
    {"is1", &PanelCase::s1, "#00", Rule::Range, 10, kNoLimit, " 10 <= s1  ", true},
    {"is2", &PanelCase::s2, "#00", Rule::Range, 10, kNoLimit, " 10 <= s2 ", true},
    {"ilt", &PanelCase::lt, "#00", Rule::Range, 50, kNoLimit, " 50 <= lt ", true},
    {"isigx1", &PanelCase::sigx1, "##0.0", Rule::None, 0, 0, "", true},
    {"isigx2", &PanelCase::sigx2, "##0.0", Rule::None, 0, 0, "", true},
    {"isigy1", &PanelCase::sigy1, "##0.0", Rule::None, 0, 0, "", true},
    {"isigy3", &PanelCase::sigy3, "##0.0", Rule::None, 0, 0, "", true},
    {"itau1", &PanelCase::tau1, "##0.0", Rule::Shear, 0, 0, "", true},
    {"ip1", &PanelCase::p1, "##0.000", Rule::None, 0, 0, "", true},
    {"ilkc", &PanelCase::lkc, "#0", Rule::Range, 50, kNoLimit, " 50 <= lkc ", false},
    {"imcs", &PanelCase::mcs, "#0.0", Rule::Range, 3, 40, " 3 <= moment factor <= 40 ", false},
    {"imcf", &PanelCase::mcf, "#0.0", Rule::Range, 3, 40, " 3 < moment factor < 40 ", false},
    {"ilks", &PanelCase::lks, "#0", Rule::Range, 50, kNoLimit, " 50 <= lks ", false},
    {"imsf", &PanelCase::msf, "#0.0", Rule::Range, 3, 40, " 3 < moment factor < 40 ", false},
}};

constexpr std::array<const char*, 2> kTextFields{"iproj", "iident"};

// Enter order; the material lists pass Enter on themselves, they stand here so
// that a field that cannot take the focus is passed by along the same order.
struct Step {
  const char* from;
  const char* to;
};
constexpr std::array<Step, 26> kEnterOrder{{
    {"iproj", "iident"}, {"iident", "igm"},   {"igm", "iufa"},      {"iufa", "cbofyp"},
    {"cbofyp", "cbofys"}, {"cbofys", "ie"},   {"ifyp", "ifys"},     {"ifys", "ie"},
    {"ilkc", "imcs"},     {"imcs", "imcf"},   {"imcf", "il"},       {"ilks", "imsf"},
    {"imsf", "il"},       {"il", "ilg"},      {"ilg", "it"},        {"it", "is1"},
    {"is1", "is2"},       {"is2", "ilt"},     {"ilt", "isigx1"},    {"isigx1", "isigx2"},
    {"isigx2", "isigy1"}, {"isigy1", "isigy3"}, {"isigy3", "itau1"}, {"itau1", "ip1"},
    {"ip1", "iproj"},     {"ie", "il"},  // ie's own target depends on the stiffener, see MoveToNextField
}};

// The ring of the geometry column and the stress grid; nullptr: the key is not handled.
struct ArrowTargets {
  const char* field;
  const char* down;
  const char* up;
  const char* left;
  const char* right;
};
constexpr std::array<ArrowTargets, 12> kArrowGrid{{
    {"il", "ilg", "ip1", nullptr, nullptr},
    {"ilg", "it", "il", nullptr, nullptr},
    {"it", "is1", "ilg", nullptr, nullptr},
    {"is1", "is2", "it", nullptr, nullptr},
    {"is2", "ilt", "is1", nullptr, nullptr},
    {"ilt", "isigx1", "is2", nullptr, nullptr},
    {"isigx1", "isigy1", "ilt", "ilt", "isigx2"},
    {"isigx2", "isigy3", "itau1", "isigx1", "isigy1"},
    {"isigy1", "itau1", "isigx1", "isigx2", "isigy3"},
    {"isigy3", "ip1", "isigx2", "isigy1", "itau1"},
    {"itau1", "isigx2", "isigy1", "isigy3", "ip1"},
    {"ip1", "il", "isigy3", "itau1", "il"},
}};

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

int NumericIndex(const QString& name) {
  for (size_t i = 0; i < kNumericFields.size(); ++i) {
    if (name == QLatin1String(kNumericFields[i].name)) return static_cast<int>(i);
  }
  return -1;
}

bool IsTextField(const QString& name) {
  return name == QLatin1String(kTextFields[0]) || name == QLatin1String(kTextFields[1]);
}

bool IsInputField(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) != nullptr &&
         (NumericIndex(w->objectName()) >= 0 || IsTextField(w->objectName()));
}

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

void SetBackground(QLineEdit* field, const QColor& colour) {
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, colour);
  field->setPalette(palette);
}

// A window losing or gaining the activation, and a menu taking the focus for
// a while, do not enter or leave a field.
bool PassingFocus(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

void Store(PanelCase& c, const Member& member, float value) {
  std::visit([&](auto m) { c.*m = value; }, member);
}

double Value(const PanelCase& c, const Member& member) {
  return std::visit([&](auto m) { return static_cast<double>(c.*m); }, member);
}

// The stored value in the field's format; a 32-bit value is shown from its own digits.
std::string Shown(const PanelCase& c, const Member& member, const char* format) {
  return std::visit([&](auto m) { return platform::FormatNumber(c.*m, format); }, member);
}

// Design shear resistance TauRd = fyp / sqrt(3) / gm, Ch 7.4.
double ShearResistance(float fyp, float gm) {
  return platform::CheckedDiv(platform::CheckedDiv(fyp, std::sqrt(3.0)), gm);
}

}  // namespace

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

InputFields::InputFields(QWidget* window, PanelState& state,
                         std::function<void(const std::exception&)> calculationFailed)
    : QObject(window), window_(window), state_(state), calculationFailed_(std::move(calculationFailed)) {
  new PressWatcher(*this);
  for (const NumericField& f : kNumericFields) {
    if (auto* field = window_->findChild<QLineEdit*>(QLatin1String(f.name))) field->installEventFilter(this);
  }
  for (const char* name : kTextFields) {
    if (auto* field = window_->findChild<QLineEdit*>(QLatin1String(name))) field->installEventFilter(this);
  }
}

QWidget* InputFields::Control(const QString& name) const { return window_->findChild<QWidget*>(name); }

bool InputFields::eventFilter(QObject* watched, QEvent* event) {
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
  SetBackground(field, kFocusColour);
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
    const int index = NumericIndex(field->objectName());
    if (index >= 0) {
      CommitNumber(field, index);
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
  std::string& stored = field->objectName() == QLatin1String("iproj") ? state_.panel.proj : state_.panel.ident;
  stored = platform::ToCp1252(field->text());
}

void InputFields::CommitText(QLineEdit* field) {
  StoreText(field);
  SetBackground(field, kLeftColour);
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

void InputFields::CommitNumber(QLineEdit* field, int index) {
  const NumericField& f = kNumericFields[static_cast<size_t>(index)];
  PanelCase& c = state_.panel;
  const int16_t probe = state_.run.decimalProbe;
  float value = 0;
  try {
    std::string text = platform::ToCp1252(field->text());
    value = shell::ParseNumber(text, probe);
  } catch (const platform::RunError& e) {
    if (e.code() == platform::ErrorCode::TypeMismatch) {
      Warn("Input string mismatch ");
    } else {
      // A number that the field cannot hold: reported, and the field shows
      // the value it holds again.
      platform::ShowRunTimeError(window_, e);
      field->setText(Text(Shown(c, f.value, f.format)));
    }
    Refuse(field);
    return;
  }
  try {
    Store(c, f.value, value);
    field->setText(Text(Shown(c, f.value, f.format)));
    if (f.name == std::string_view("is1") || f.name == std::string_view("is2")) c.s1s2 = c.s1 + c.s2;

    const double v = Value(c, f.value);
    bool accepted = true;
    std::string message = f.message;
    switch (f.rule) {
      case Rule::None:
        break;
      case Rule::Range:
        accepted = v >= f.low && v <= f.high;
        break;
      case Rule::ShownAtLeast: {
        std::string shown = platform::ToCp1252(field->text());
        accepted = shell::ParseNumber(shown, probe) >= f.low;
        break;
      }
      case Rule::Span:
        accepted = v >= f.low;
        if (accepted) {
          // The lateral-torsional buckling length is only ever lowered to the span here.
          if (c.lt > c.l) c.lt = static_cast<float>(c.l);
          if (auto* ilt = qobject_cast<QLineEdit*>(Control("ilt"))) {
            ilt->setText(Text(platform::FormatNumber(c.lt, "#00")));
          }
        }
        break;
      case Rule::Shear: {
        SetBackground(field, kLeftColour);
        const double tauRd = ShearResistance(c.fyp, c.gm);
        accepted = !(platform::ToSingle(tauRd) < std::fabs(c.tau1));
        message = " Tau < TauRd =" + platform::FormatNumber(tauRd, "0") + " MPa, ref ch 7.4 in DNV-RP-C201 ";
        break;
      }
    }
    if (!accepted) {
      Warn(message);
      // A field of the policy "always" keeps the value (it is calculated
      // with); one of "in range only" refuses it.
      if (!f.alwaysRecalculate) {
        Refuse(field);
        return;
      }
      FocusBack(field);
    }
    // The shear field was set white before its test; after a warning it keeps
    // the focus colour it got back with the focus.
    if (f.rule != Rule::Shear) SetBackground(field, kLeftColour);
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
  try {
    RecalculatePanel(state_);
  } catch (const std::exception& e) {
    const auto* runError = dynamic_cast<const platform::RunError*>(&e);
    if (runError != nullptr && runError->code() == platform::ErrorCode::TypeMismatch) {
      Warn("Input string mismatch ");
      Refuse(field);
    } else {
      platform::ShowRunTimeError(window_, e);
    }
    // The former case's results must not stay listed as if they were this one's.
    if (calculationFailed_) calculationFailed_(e);
  }
}

bool InputFields::KeyPressed(QLineEdit* field, const QKeyEvent& key) {
  const QString name = field->objectName();
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
    if (IsTextField(name)) StoreText(field);
    MoveToNextField(name);
    return true;
  }
  for (const ArrowTargets& a : kArrowGrid) {
    if (name != QLatin1String(a.field)) continue;
    const char* target = nullptr;
    switch (key.key()) {
      case Qt::Key_Down: target = a.down; break;
      case Qt::Key_Up: target = a.up; break;
      case Qt::Key_Left: target = a.left; break;
      case Qt::Key_Right: target = a.right; break;
      default: break;
    }
    if (target == nullptr) return false;
    if (QWidget* w = Control(QLatin1String(target))) w->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

void InputFields::MoveToNextField(const QString& name) {
  QString next;
  if (name == QLatin1String("ie")) {
    const PanelCase& c = state_.panel;
    if (c.supportCondition == Continuous && c.contUserValues == 1) {
      next = "ilkc";
    } else if (c.supportCondition == Sniped && c.snipedUserValues == 1) {
      next = "ilks";
    } else {
      next = "il";
    }
  }
  const auto nextOf = [](const QString& from) {
    for (const Step& s : kEnterOrder) {
      if (from == QLatin1String(s.from)) return QString::fromLatin1(s.to);
    }
    return QString();
  };
  if (next.isEmpty()) next = nextOf(name);
  // A field that cannot take the focus (a yield stress from the table, a
  // recommended value, a control on a hidden page) is passed by.
  for (size_t guard = 0; !next.isEmpty() && guard < kEnterOrder.size(); ++guard) {
    QWidget* w = Control(next);
    if (w != nullptr && w->isEnabled() && w->isVisible()) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
    next = nextOf(next);
  }
}

}  // namespace kiravel
