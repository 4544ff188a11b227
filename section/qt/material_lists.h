#pragma once
// The two material lists of a stiffened-panel main window (plate, and
// stiffener or girder) over the material table, with the yield-strength box
// of each list.

#include <cstdint>
#include <functional>

#include "section/material_table.h"

class QComboBox;
class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace section {

// Fills the lists with the table's grades. Filling is no choice: the lists
// end with no row chosen, so that the first refresh chooses the case's rows
// as a click would.
void FillMaterialLists(QComboBox* plate, QComboBox* stiffener, const MaterialTable& table);

// A row chosen in a list whose last row is lastRow (the user-defined
// material): the strength is looked up in the table (lookUp) and its box
// locked, or typed into the box on the last row.
void ChooseMaterialRow(QLineEdit* strength, int16_t row, int16_t lastRow, const std::function<void()>& lookUp);

// A row chosen in list 0 (the plate's) or 1 (the stiffener's or girder's) of
// the case c: its material index, and the strength of fyp or fys as above;
// lookUp looks the row's strength up in the table.
template <typename Case>
void ChooseMaterial(Case& c, const MaterialTable& table, int list, int16_t row, QLineEdit* fyp, QLineEdit* fys,
                    const std::function<void()>& lookUp) {
  (list == 0 ? c.fypMatIndex : c.fysMatIndex) = row;
  ChooseMaterialRow(list == 0 ? fyp : fys, row, table.matLast[static_cast<size_t>(list)], lookUp);
}

// Enter in the first list moves on to the second, in the second to next;
// true when event was such a key.
bool PassEnterOn(QObject* watched, QEvent* event, QComboBox* first, QComboBox* second, QWidget* next);

}  // namespace section
