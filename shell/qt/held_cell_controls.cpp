#include "shell/qt/held_cell_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <string>
#include <utility>

#include "platform/qt/window_kit.h"

namespace shell {

void HoldRowCell(NumericField& field, HeldCells& cells, std::function<std::string_view()> column) {
  field.heldCell = [&cells, column] { return cells.Text(column()); };
  // Only a typed value reaches store while the field shows the cell.
  field.store = [&cells, column, store = std::move(field.store)](float value) {
    store(value);
    cells.Drop(column());
  };
}

void HoldRowCells(InputFieldTable& table, std::span<const RowCellField> columns, HeldCells& cells,
                  std::function<bool()> continuous) {
  for (NumericField& field : table.numeric) {
    for (const RowCellField& f : columns) {
      if (field.name != QLatin1String(f.field)) continue;
      const auto column = [f, continuous]() -> std::string_view {
        if (f.support != RowCellField::Any && continuous() != (f.support == RowCellField::OnlyContinuous)) return {};
        return f.column;
      };
      HoldRowCell(field, cells, column);
      if (f.support == RowCellField::Any) continue;
      // A row that gives no choice between recommended and typed buckling
      // values gives neither: the boxes of its support show none, as its
      // page prints none (those the case holds are another case's).
      field.heldCell = [&cells, column, cell = std::move(field.heldCell)]() -> const std::string* {
        static const std::string kNone;
        if (const std::string* text = cell()) return text;
        return !column().empty() && cells.Holds(kBucklingChoiceColumn) ? &kNone : nullptr;
      };
    }
  }
}

void LetCellGoOnChoice(QComboBox* list, HeldCells& cells, std::string_view column, std::function<void()> chosen) {
  QObject::connect(list, &QComboBox::activated, list, [&cells, column, chosen = std::move(chosen)] {
    if (!cells.Holds(column)) return;
    cells.Drop(column);
    chosen();
  });
}

void ShowNoChoice(std::initializer_list<QRadioButton*> options) {
  for (QRadioButton* option : options) platform::SetOptionValue(option, false);
}

void ShowNoChoice(QCheckBox* box) {
  // The user's click on the half tick ticks the box and makes it a box of
  // two states again (connected once, after the box's own handling).
  constexpr const char* kConnected = "noChoiceClickConnected";
  if (!box->property(kConnected).toBool()) {
    box->setProperty(kConnected, true);
    QObject::connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
  }
  const QSignalBlocker block(box);
  box->setCheckState(Qt::PartiallyChecked);
  // The user can make the choice whatever the box's state was before (the
  // web reduction is open only above its limit, z* only for a continuous
  // member), for the case has no results that would decide it.
  box->setEnabled(true);
}

void ShowChoice(QCheckBox* box, bool value) {
  box->setTristate(false);
  platform::SetCheckValue(box, value);
  box->update();
}

void ShowBucklingChoice(QRadioButton* recommended, QRadioButton* typedValues, const std::vector<QLineEdit*>& boxes,
                        std::optional<bool> typed) {
  if (!typed) {
    ShowNoChoice({recommended, typedValues});
  } else {
    platform::SetOptionValue(*typed ? typedValues : recommended, true);
  }
  for (QLineEdit* box : boxes) box->setEnabled(typed.value_or(false));
}

int AddNoChoiceTab(QTabWidget* tabs) {
  const QSignalBlocker block(tabs);
  const int current = tabs->currentIndex();
  auto* page = new QWidget(tabs);
  page->setObjectName(tabs->objectName() + "NoChoice");
  const int index = tabs->addTab(page, QString());
  tabs->setTabVisible(index, false);
  tabs->setCurrentIndex(current);
  return index;
}

void ShowNoChoice(QTabWidget* tabs, int noChoiceTab) {
  const QSignalBlocker block(tabs);
  tabs->setCurrentIndex(noChoiceTab);
}

}  // namespace shell
