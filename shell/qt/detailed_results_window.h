#pragma once
// The window "More Results": a read-only grid of four columns (parameter,
// value, unit, reference) under a bold heading row, filled by the program's
// own routine each time the window becomes active, scrolled one row per wheel
// event. The panel and the girder program differ only in the grid's place and
// in their rows. While the program's last calculation failed the grid holds
// no value, only the failure line; the notices of a calculation (a condition,
// a check it could not make) stand in red above the values.

#include <QDialog>
#include <QPoint>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/number_format.h"
#include "shell/calculation_outcome.h"

class QPushButton;
class QTableWidget;

namespace shell {

// One row of the grid below the heading. A section row shows its label alone,
// bold on the button-face background; a value row its four texts (an empty
// text is an empty cell).
struct GridRow {
  bool section = false;
  QString label, value, unit, reference;
};

// A value row; a float member is formatted from its own digits.
template <typename T>
GridRow GridValue(const char* label, T value, std::string_view format, const char* unit = "",
                  const char* reference = "") {
  return {false, label, QString::fromStdString(platform::FormatNumber(value, format)), unit, reference};
}
inline GridRow GridSection(const char* label) { return {true, label, {}, {}, {}}; }

struct DetailedResultsSettings {
  QPoint gridTwips{0, 90};                     // the grid's place in the client area
  int gridRows = 50;                           // the heading row included (the girder's grid: 30)
  std::function<std::vector<GridRow>()> rows;  // rows 1, 2, ... of the grid, at most gridRows - 1
  const CalculationOutcome* lastCalculation = nullptr;  // the program's, read at each fill
};

class DetailedResultsWindow : public QDialog {
  Q_OBJECT

 public:
  DetailedResultsWindow(QWidget* owner, DetailedResultsSettings settings);

  // Clears the grid, sets its shape and writes the heading and the rows, or
  // after a failed calculation the failure line alone.
  void FillGrid();
  // Whether the grid shows a failure line in place of the rows, or notices
  // above them.
  bool showsFailure() const { return showsFailure_; }
  // Whether the program's last calculation failed.
  bool lastCalculationFailed() const {
    return settings_.lastCalculation != nullptr && settings_.lastCalculation->failed();
  }
  // Whether it failed or left notices.
  bool lastCalculationNoticed() const {
    return lastCalculationFailed() || (settings_.lastCalculation != nullptr && !settings_.lastCalculation->Notices().empty());
  }

  // A cell by its grid row (0 is the heading row) and column.
  QString CellText(int row, int column) const;
  bool CellBold(int row, int column) const;
  bool CellHasBackground(int row, int column) const;

  QTableWidget* MSFlexGrid1 = nullptr;
  QPushButton* ok = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Activated();

  DetailedResultsSettings settings_;
  bool showsFailure_ = false;
};

// The command that opens the window: creates it when none is open (centred on
// the screen), shows and activates it.
DetailedResultsWindow* ShowDetailedResults(QWidget* owner, const DetailedResultsSettings& settings);

}  // namespace shell
