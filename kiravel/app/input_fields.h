#pragma once
// The input behaviour of the main window's 24 text boxes: focus colour and
// selection on entry, Enter and the arrow keys to the next field, and on
// leaving a numeric field: convert, store, show, test the range, recalculate.
// The fields are found by their object names ("ie", "ifyp", "il", ...)
// among the window's children.

#include <QObject>

#include "kiravel/engine/panel_state.h"

class QWidget;

namespace kiravel {

class InputFields : public QObject {
  Q_OBJECT

 public:
  InputFields(QWidget* window, PanelState& state);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  PanelState& state_;
};

}  // namespace kiravel
