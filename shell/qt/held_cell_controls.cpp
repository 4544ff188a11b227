#include "shell/qt/held_cell_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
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
  QObject::connect(list, &QComboBox::activated, list, [list, &cells, column, chosen = std::move(chosen)](int row) {
    // The typed material's row opens the field for typing: the strength is
    // the one typed there, and until it is typed the cell stays.
    if (!cells.Holds(column) || row == list->count() - 1) return;
    cells.Drop(column);
    chosen();
  });
}

void ShowNoChoice(std::initializer_list<QRadioButton*> options) {
  for (QRadioButton* option : options) platform::SetOptionValue(option, false);
}

namespace {

// The choice the user makes on a half-ticked box: it is a box of two states
// again, and its handler runs as a click's does.
void ChooseOnHalfTick(QCheckBox* box, bool ticked) {
  if (box->checkState() != Qt::PartiallyChecked) return;
  box->setTristate(false);
  {
    const QSignalBlocker block(box);
    box->setChecked(ticked);
  }
  emit box->clicked(ticked);
}

// Both choices, offered below the box.
void OfferChoices(QCheckBox* box) {
  auto* menu = box->findChild<QMenu*>(kNoChoiceMenu, Qt::FindDirectChildrenOnly);
  if (menu == nullptr) {
    menu = new QMenu(box);
    menu->setObjectName(kNoChoiceMenu);
    QObject::connect(menu->addAction(kTickedChoice), &QAction::triggered, box, [box] { ChooseOnHalfTick(box, true); });
    QObject::connect(menu->addAction(kNotTickedChoice), &QAction::triggered, box,
                     [box] { ChooseOnHalfTick(box, false); });
  }
  menu->popup(box->mapToGlobal(QPoint(0, box->height())));
}

// A click (or the space bar) on a half-ticked box offers both choices, where
// the box would tick only: the case may close the box once it is ticked (the
// web reduction below its limit, z* of a sniped member), and "not ticked"
// could not be reached then.
class HalfTickClicks : public QObject {
 public:
  explicit HalfTickClicks(QCheckBox* box) : QObject(box), box_(box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_ || box_->checkState() != Qt::PartiallyChecked || !box_->isEnabled()) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() != Qt::LeftButton) return false;
        if (box_->rect().contains(release->position().toPoint())) OfferChoices(box_);
        return true;
      }
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Space) return false;
        if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) OfferChoices(box_);
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QCheckBox* box_;
};

}  // namespace

void ShowNoChoice(QCheckBox* box) {
  // Connected once: the user's click on the half tick offers both choices;
  // a click made by the program (one carried out behind a message box) ticks
  // the box, which is a box of two states again after its own handling.
  constexpr const char* kConnected = "noChoiceClickConnected";
  if (!box->property(kConnected).toBool()) {
    box->setProperty(kConnected, true);
    box->installEventFilter(new HalfTickClicks(box));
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
