#pragma once
// The input behaviour of the main window's 24 text boxes: focus colour and
// selection on entry, Enter and the arrow keys to the next field, and on
// leaving a numeric field: convert, store, show, test the range, recalculate.
// The fields are found by their object names ("ie", "ifyp", "il", ...)
// among the window's children.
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
#include <string>

#include "kiravel/engine/panel_state.h"

class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QWidget;

namespace kiravel {

class InputFields : public QObject {
  Q_OBJECT

 public:
  // The background of the field that has the focus, and of a field left.
  static constexpr QColor kFocusColour{255, 255, 192};
  static constexpr QColor kLeftColour{255, 255, 255};

  // calculationFailed lists a failure of the calculation that a commit ran
  // (after the commit's own message).
  InputFields(QWidget* window, PanelState& state,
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

  QWidget* window_;
  PanelState& state_;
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

}  // namespace kiravel
