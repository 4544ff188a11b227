/*
 * Fills the plate and stiffener material lists from the material table, switches a list's
 * yield-strength box between a looked-up and a typed value as rows are chosen, and moves focus on
 * Enter from the first list to the second and then onwards.
 */
#include "section/qt/material_lists.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/qt/codepage.h"

namespace section {

void FillMaterialLists(QComboBox* plate, QComboBox* stiffener, const MaterialTable& table) {
  // The blockers stop clearing and refilling from emitting the lists' change signals.
  const QSignalBlocker blockPlate(plate);
  const QSignalBlocker blockStiffener(stiffener);
  plate->clear();
  for (int i = 0; i <= table.matLast[0]; ++i) plate->addItem(platform::FromCp1252(table.matNames[static_cast<size_t>(i)]));
  plate->setCurrentIndex(-1);
  stiffener->clear();
  for (int i = 0; i <= table.matLast[1]; ++i) {
    stiffener->addItem(platform::FromCp1252(table.matNames2[static_cast<size_t>(i)]));
  }
  stiffener->setCurrentIndex(-1);
}

void ChooseMaterialRow(QLineEdit* strength, int16_t row, int16_t lastRow, const std::function<void()>& lookUp) {
  if (row != lastRow) lookUp();
  strength->setEnabled(row == lastRow);
}

bool PassEnterOn(QObject* watched, QEvent* event, QComboBox* first, QComboBox* second, QWidget* next) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  // Any watched object other than first sends focus to next.
  if (watched == first) {
    second->setFocus();
  } else {
    next->setFocus();
  }
  return true;
}

}  // namespace section
