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

#include <QColor>
#include <QObject>
#include <QPointer>
#include <string>

#include "kiravel/engine/panel_state.h"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kiravel {

class InputFields : public QObject {
  Q_OBJECT

 public:
  // The background of the field that has the focus, and of a field left.
  static constexpr QColor kFocusColour{255, 255, 192};
  static constexpr QColor kLeftColour{255, 255, 255};

  InputFields(QWidget* window, PanelState& state);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GotFocus(QLineEdit* field);
  void LostFocus(QLineEdit* field);
  bool KeyPressed(QLineEdit* field, const QKeyEvent& key);
  // Enter: the next field of the Enter order that can take the focus.
  void MoveToNextField(const QString& name);
  // The project name or the identification, unchanged.
  void StoreText(QLineEdit* field);
  void CommitText(QLineEdit* field);
  void CommitNumber(QLineEdit* field, int index);
  // Puts the focus back into a field whose value was not accepted.
  void FocusBack(QLineEdit* field);
  void Warn(const std::string& text);
  QWidget* Control(const QString& name) const;

  QWidget* window_;
  PanelState& state_;
  QPointer<QLineEdit> entered_;  // the field whose focus colour is on since it was entered
  bool committing_ = false;
};

}  // namespace kiravel
