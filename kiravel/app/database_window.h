#pragma once
// The window "Database ": opens a batch database file, lists its rows, makes a
// chosen data row the main window's case, and writes the result file of the
// whole database. Modeless, owned by the main window; it keeps no data of its
// own beyond its controls.

#include <QDialog>

#include "kiravel/app/batch_database.h"

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;

namespace kiravel {

class DatabaseWindow : public QDialog {
  Q_OBJECT

 public:
  DatabaseWindow(PanelState& s, BatchDatabase& db, QWidget* owner);

  // The commands, as the menu bar items and the list run them.
  void OpenDatabaseFile();
  void SaveResultToFile();
  void ChooseRow(int index);

  // Controls, named as the window's design names them.
  QMenuBar* menuBar = nullptr;
  QAction* mnfileopen = nullptr;
  QAction* mnufilesave = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* databasefile = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* outputfile = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* cbodatabase = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Loads a data row; a failure of its checks is reported, never fatal.
  void LoadRow(int16_t row);

  PanelState& s_;
  BatchDatabase& db_;
  bool placed_ = false;
  bool fileOpened_ = false;  // a batch file was read in this window
};

// The Database menu's command: dbSelected := 0, then the window is shown
// modeless over its owner (created afresh after it was closed).
DatabaseWindow* ShowDatabaseWindow(PanelState& s, BatchDatabase& db, QWidget* owner);

}  // namespace kiravel
