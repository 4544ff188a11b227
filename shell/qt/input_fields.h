#pragma once
// The input behaviour of a main window's text boxes, shared by the check
// programs: focus colour and selection on entry, Enter and the arrow keys to
// the next field, and on leaving a numeric field: convert, store, show, test
// the range, recalculate. Each program gives its own field table, Enter order,
// arrow ring, members and recalculation (InputFieldProgram). The fields are
// found by their object names ("ie", "ifyp", ...) among the window's children.
//
// Leaving a field means that the keyboard focus moves to another widget of
// the same window. A window that loses or regains the activation (a message
// box, another window, another application) and a menu or popup taking the
// focus for a while are no entering or leaving. While one field is being
// committed, its message boxes and the focus moves it makes (back into the
// field after a warning, or to a field corrected by the calculation) commit
// nothing: one user action commits one field.
//
// A mouse press on another control commits the field before the control
// acts, also where the control takes no focus (a picture button, a tab). When
// the field refuses its value, the press does nothing; when the commit showed
// a message box (which swallows the mouse button's release), the click is
// carried out after the box, once.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "platform/number_format.h"

class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QWidget;

namespace shell {

// How a numeric field tests its value after showing it.
enum class FieldRule {
  None,          // no test
  Range,         // low <= value <= high
  ShownAtLeast,  // the text shown, read back, >= low (Young's modulus)
  Program,       // the program's own test (InputFieldProgram::Test)
  ProgramLeft,   // the same, with the field set white before the test and left so
};

// One numeric field: its name, display pattern, test and warning, and whether
// it recalculates after a failed test with the value kept (true) or only when
// the value passes (false: the value is refused).
struct NumericFieldRule {
  const char* name;
  const char* format;
  FieldRule rule;
  double low, high;
  const char* message;
  bool alwaysRecalculate;
};

// A step of the Enter order.
struct EnterStep {
  const char* from;
  const char* to;
};

// Where the arrow keys move from a field; nullptr: the key is not handled.
struct ArrowTargets {
  const char* field;
  const char* down;
  const char* up;
  const char* left;
  const char* right;
};

// What a program gives the shared input handling.
class InputFieldProgram {
 public:
  virtual ~InputFieldProgram() = default;
  virtual std::span<const NumericFieldRule> NumericFields() const = 0;
  virtual std::span<const EnterStep> EnterOrder() const = 0;
  virtual std::span<const ArrowTargets> ArrowKeys() const = 0;
  // The member of numeric field `index`: stored, read, and shown in its pattern.
  virtual void Store(int index, float value) = 0;
  virtual double Value(int index) const = 0;
  virtual std::string Shown(int index) const = 0;
  // The member of "iproj" (project true) or "iident".
  virtual std::string& TextMember(bool project) = 0;
  virtual int16_t DecimalProbe() const = 0;
  // Enter in "ie" goes to the field this names (its own order depends on the case).
  virtual std::string NextAfterModulus() const = 0;
  // The program's own test of a field of rule Program; may set the warning.
  virtual bool Test(int /*index*/, std::string& /*message*/) { return true; }
  // Runs once a value was stored and shown, before the test.
  virtual void Stored(int /*index*/) {}
  // Leaving "iproj" after storing it.
  virtual void ProjectLeft() {}
  virtual void Recalculate() = 0;
};

// The members of a numeric field table over a program's case record.
template <typename Case>
struct CaseField {
  const char* name;
  std::variant<float Case::*, double Case::*> member;
};

template <typename Case>
void StoreMember(Case& c, const CaseField<Case>& f, float value) {
  std::visit([&](auto m) { c.*m = value; }, f.member);
}
template <typename Case>
double MemberValue(const Case& c, const CaseField<Case>& f) {
  return std::visit([&](auto m) { return static_cast<double>(c.*m); }, f.member);
}
// A 32-bit value is shown from its own digits.
template <typename Case>
std::string ShownMember(const Case& c, const CaseField<Case>& f, const char* format) {
  return std::visit([&](auto m) { return platform::FormatNumber(c.*m, format); }, f.member);
}

class InputFields : public QObject {
  Q_OBJECT

 public:
  // The background of the field that has the focus, and of a field left.
  static constexpr QColor kFocusColour{255, 255, 192};
  static constexpr QColor kLeftColour{255, 255, 255};

  // calculationFailed lists a failure of the calculation that a commit ran
  // (after the commit's own message).
  InputFields(QWidget* window, InputFieldProgram& program,
              std::function<void(const std::exception&)> calculationFailed);

  // Commits the field that has the focus as leaving it would, before a
  // command runs; the field keeps the focus. False when the field refused its
  // value (a text that is no number, or out of the range of a field that
  // calculates only in range): the command must not run.
  bool CommitFocusedField();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class PressWatcher;

  void GotFocus(QLineEdit* field);
  void LostFocus(QLineEdit* field, Qt::FocusReason reason);
  // Commits the entered field; true when it refused the value.
  bool Commit(QLineEdit* field);
  // A mouse press anywhere in the program; true when it is consumed.
  bool MousePressed(QWidget* target, QMouseEvent& press);
  void CarryOutClick(QWidget* target, const QMouseEvent& press);
  // Forgets, once the events of the present mouse press are through, what a
  // press noted for itself.
  void ForgetPressLater();
  bool KeyPressed(QLineEdit* field, const QKeyEvent& key);
  // Enter: the next field of the Enter order that can take the focus.
  void MoveToNextField(const QString& name);
  // The project name or the identification, unchanged.
  void StoreText(QLineEdit* field);
  void CommitText(QLineEdit* field);
  void CommitNumber(QLineEdit* field, int index);
  void Calculate(QLineEdit* field);
  // Puts the focus back into a field whose value was not accepted.
  void FocusBack(QLineEdit* field);
  // The value is refused (not converted, or out of the range of an "in range
  // only" field): the focus goes back, and the action that left the field stops.
  void Refuse(QLineEdit* field);
  void Warn(const std::string& text);
  QWidget* Control(const QString& name) const;
  int NumericIndex(const QString& name) const;
  bool IsInputField(const QWidget* w) const;

  QWidget* window_;
  InputFieldProgram& program_;
  std::function<void(const std::exception&)> calculationFailed_;
  QPointer<QLineEdit> entered_;  // the field whose focus colour is on since it was entered
  bool committing_ = false;
  bool refused_ = false;  // the latest commit refused its value

  // What leaving a field by a mouse press gave, for the press that follows.
  struct PressCommit {
    bool refused = false;
    bool boxShown = false;
    QStringList messages;  // its texts: the click carried out after it shows none of them again
  };
  std::optional<PressCommit> pressCommit_;
  QPointer<QLineEdit> selectOnPress_;  // entered by a press: the press keeps the text selected
  QPointer<QWidget> swallowingMouse_;  // the moves and the release of a consumed press
};

}  // namespace shell
