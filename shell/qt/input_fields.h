#pragma once
// The input behaviour of a main window's text boxes, driven by a table of
// fields: focus colour and selection on entry, Enter to the next control of
// a chain, the arrow keys around a ring, and on leaving a numeric field:
// convert, store, show, test the range, then the field's own accepted step
// (as a rule the recalculation). Fields are found by their object names among
// the window's children.
//
// Leaving a field means that the keyboard focus moves to another widget of
// the same window. A window losing or regaining the activation (a message box,
// another window) and a menu or popup taking the focus for a while are no
// entering or leaving. While one field is committed, its message boxes and the
// focus moves it makes commit nothing: one user action commits one field.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QKeyEvent;
class QLineEdit;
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
  // The range test on the member, given the text just shown; empty: no test.
  std::function<bool(const std::string& shownText)> inRange;
  std::string warning;  // the warning when the test fails (blanks included)
  // What an accepted value starts (the recalculation, with any steps of the field).
  std::function<void()> accepted;
};

// An arrow-key step: Down and Up from a field; an empty target ignores the key.
struct ArrowStep {
  QString field, down, up;
};

struct InputFieldTable {
  std::vector<NumericField> numeric;
  // Text fields: stored unchanged on Enter and when left; nothing recalculated.
  std::vector<QString> textFields;
  std::function<void(const QString& name, const std::string& text)> storeText;
  // Enter: from -> to; a control that cannot take the focus is passed by
  // along the same chain. A combo box in the chain passes Enter on as well.
  std::vector<std::pair<QString, QString>> enterChain;
  std::vector<ArrowStep> arrows;
  std::function<int16_t()> decimalProbe;
};

class InputFields : public QObject {
  Q_OBJECT

 public:
  // The background of the field that has the focus, and of a field left.
  static constexpr QColor kFocusColour{255, 255, 192};
  static constexpr QColor kLeftColour{255, 255, 255};

  InputFields(QWidget* window, InputFieldTable table);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GotFocus(QLineEdit* field);
  void LostFocus(QLineEdit* field);
  bool KeyPressed(QWidget* control, const QKeyEvent& key);
  void MoveToNextControl(const QString& name);
  void StoreText(QLineEdit* field);
  void CommitNumber(QLineEdit* field, const NumericField& f);
  // Puts the focus back into a field whose value was not accepted.
  void FocusBack(QLineEdit* field);
  void Warn(const std::string& text);
  const NumericField* Numeric(const QString& name) const;
  bool IsText(const QString& name) const;
  QWidget* Control(const QString& name) const;

  QWidget* window_;
  InputFieldTable table_;
  QPointer<QLineEdit> entered_;
  bool committing_ = false;
};

// Sets the background colour of a text box.
void SetFieldBackground(QLineEdit* field, const QColor& colour);

}  // namespace shell
