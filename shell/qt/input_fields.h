#pragma once
// The input behaviour of a main window's text boxes, driven by a table of
// fields (name, member, format, range test, warning text, Enter chain, arrow
// ring) that each program gives: focus colour and selection on entry, Enter
// and the arrow keys to the next field, and on leaving a numeric field:
// convert, store, show, test the range, calculate. The fields are found by
// their object names among the window's children.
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
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QWidget;

namespace shell {

// One numeric field of the table.
struct NumericField {
  QString name;
  // Stores the parsed value in the field's member, converted to the member's
  // type; a value beyond that type raises platform::RunError Overflow.
  std::function<void(float value)> store;
  // The member in the field's display format (code page 1252).
  std::function<std::string()> shown;
  // The range test after the value is shown, given the text shown: nothing
  // when accepted, else the warning (blanks included). Empty: no test.
  std::function<std::optional<std::string>(const std::string& shownText)> test;
  // A value the test warns of is kept and calculated with ("always"), or
  // refused: stored and shown but not calculated, the focus kept ("in range only").
  bool keepWarned = false;
  // The field turns white before its test (it keeps the focus colour after a warning).
  bool whiteBeforeTest = false;
  // A number beyond the member's type: when set, warned with this text and
  // refused with the text as typed; else told as a run-time error and the
  // member shown again.
  std::string overflowWarning;
};

// An arrow-key step from a field; an empty target leaves the key to the field.
struct ArrowStep {
  QString field, down, up, left, right;
};

struct InputFieldTable {
  std::vector<NumericField> numeric;
  // Text fields: stored unchanged on Enter and when left; nothing calculated.
  std::vector<QString> textFields;
  std::function<void(const QString& name, const std::string& text)> storeText;
  // Enter: from -> to. A control that cannot take the focus is passed by
  // along the same chain.
  std::vector<std::pair<QString, QString>> enterChain;
  // Where Enter goes from a field when it is not the chain's next (empty: the chain).
  std::function<QString(const QString& from)> enterTarget;
  // True: the drop-down lists of the chain take Enter here; false: the window does.
  bool listsTakeEnter = false;
  std::vector<ArrowStep> arrows;
  std::function<int16_t()> decimalProbe;
  // The calculation an accepted value starts, told which field; it may raise.
  std::function<void(const QString& field)> calculate;
  // A calculation that failed, after the commit's own message.
  std::function<void(const std::exception&)> calculationFailed;
};

class InputFields : public QObject {
  Q_OBJECT

 public:
  // The background of the field that has the focus, and of a field left.
  static constexpr QColor kFocusColour{255, 255, 192};
  static constexpr QColor kLeftColour{255, 255, 255};

  InputFields(QWidget* window, InputFieldTable table);

  // Commits the field that has the focus as leaving it would, before a
  // command runs; the field keeps the focus. False when the field refused its
  // value: the command must not run.
  bool CommitFocusedField();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class PressWatcher;

  void GotFocus(QLineEdit* field);
  void LostFocus(QLineEdit* field, Qt::FocusReason reason);
  bool Commit(QLineEdit* field);
  bool MousePressed(QWidget* target, QMouseEvent& press);
  void CarryOutClick(QWidget* target, const QMouseEvent& press);
  void ForgetPressLater();
  bool KeyPressed(QWidget* control, const QKeyEvent& key);
  void MoveToNextField(const QString& name);
  void StoreText(QLineEdit* field);
  void CommitText(QLineEdit* field);
  void CommitNumber(QLineEdit* field, const NumericField& f);
  void Calculate(QLineEdit* field);
  void FocusBack(QLineEdit* field);
  void Refuse(QLineEdit* field);
  void Warn(const std::string& text);
  const NumericField* Numeric(const QString& name) const;
  bool IsTextField(const QString& name) const;
  bool IsInputField(const QWidget* w) const;
  QWidget* Control(const QString& name) const;

  QWidget* window_;
  InputFieldTable table_;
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

// Sets the background colour of a text box.
void SetFieldBackground(QLineEdit* field, const QColor& colour);

}  // namespace shell
