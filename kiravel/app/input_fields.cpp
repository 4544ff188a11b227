#include "kiravel/app/input_fields.h"

#include <QWidget>

namespace kiravel {

InputFields::InputFields(QWidget* window, PanelState& state)
    : QObject(window), window_(window), state_(state) {}

bool InputFields::eventFilter(QObject* watched, QEvent* event) {
  return QObject::eventFilter(watched, event);
}

}  // namespace kiravel
