#pragma once
// The numeric and text fields of a main window, driven by a table of fields
// (name, member, format, range test, warning text, Enter chain, arrow ring)
// that each program gives: on leaving a numeric field its text is converted,
// stored, shown again in the field's format, tested against the field's range
// and the case calculated; Enter and the arrow keys move to the next field.
// The fields are found by their object names among the window's children.
//
// Focus, selection, colours, the commit before a command and the clicks
// behind a message box are the rules of platform::EntryBoxes, which every
// text box of the programs follows.

#include <QColor>
#include <QObject>
#include <QString>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/entry_boxes.h"
#include "shell/field_ranges.h"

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
  // The range test after the value is shown, given the text shown: nothing
  // when accepted, else the warning (blanks included). Empty: no test.
  std::function<std::optional<std::string>(const std::string& shownText)> test;
  // A value the test warns of is kept and calculated with ("always"), or
  // refused ("in range only"): stored and shown, the focus kept, and the case
  // calculated all the same, which refuses it while it holds the value (the
  // failure line in place of every result; the warning is the one box).
  bool keepWarned = false;
  // The field turns white before its test (it keeps the focus colour after a warning).
  bool whiteBeforeTest = false;
  // A number beyond the member's type is put back: the field shows the member
  // again at once, told with this text where it is set (it must name a range
  // that every such number breaks), else as a run-time error.
  std::string overflowWarning;
  // The text of a cell of a batch row that the case holds in place of the
  // member (one with no number, shell::HeldCells), or null. The field shows
  // it (ShowHeldCells); leaving the field as shown commits nothing, and a
  // typed value that store takes lets the cell go (see HoldRowCell).
  std::function<const std::string*()> heldCell;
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
  // The calculation a stored value starts, told which field; it may raise.
  std::function<void(const QString& field)> calculate;
  // A calculation that failed: shown in place of the results. Its message box
  // comes only when the commit showed no message of its own. While one is
  // set, the engine's messages of the calculation wait until the window lists
  // its results or its failure (platform::HeldViewMessages).
  std::function<void(const std::exception&)> calculationFailed;
  // Whether that failure is to be told in a box: not when the calculation
  // only repeated the one before (a field left unchanged) and its failure was
  // told already (CalculationOutcome::TellsFailure). Always when unset.
  std::function<bool()> tellsFailure;
};

class InputFields : public QObject {
  Q_OBJECT

 public:
  InputFields(QWidget* window, InputFieldTable table);

  // Shows in each field the cell that the case holds in its place, where it
  // holds one (after a refresh has shown the members).
  void ShowHeldCells();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Commit(QLineEdit* field);
  bool KeyPressed(QWidget* control, const QKeyEvent& key);
  void EnterPressed(QWidget* control);
  void MoveToNextField(const QString& name);
  void StoreText(QLineEdit* field);
  void CommitText(QLineEdit* field);
  void CommitNumber(QLineEdit* field, const NumericField& f);
  // typed: the user typed the value committed (else the field was left as shown).
  void Calculate(QLineEdit* field, int shownBefore, bool typed);
  void Refuse(QLineEdit* field);
  void Warn(const std::string& text);
  const NumericField* Numeric(const QString& name) const;
  bool IsTextField(const QString& name) const;
  QWidget* Control(const QString& name) const;

  QWidget* window_;
  InputFieldTable table_;
  platform::EntryBoxes* boxes_ = nullptr;
  bool refused_ = false;  // the latest commit refused its value
};

}  // namespace shell
