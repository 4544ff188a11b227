#pragma once
// The window "Database ": opens a batch database file, lists its rows, makes a
// chosen data row the main window's case, and writes the result file of the
// whole database. Modeless, owned by the main window; it keeps no data of its
// own beyond its controls. Each database program gives it its texts and its
// batch procedures.

#include <QColor>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;

namespace shell {

// A program's batch database as the window sees it. Paths are the file
// system's own bytes; failures raise platform::RunError.
class BatchDatabaseAccess {
 public:
  virtual ~BatchDatabaseAccess() = default;
  // The folder the open dialog starts in, and where it was left.
  virtual std::string LastDir() const = 0;
  virtual void SetLastDir(const std::string& folder) = 0;
  // Reads a batch file; a failure leaves the database as it was.
  virtual void Read(const std::string& path) = 0;
  // Lines of the file read before its End row; the kind and list entry of each.
  virtual int RowCount() const = 0;
  virtual bool IsDataRow(int row) const = 0;
  virtual std::string Entry(int row) const = 0;
  // Makes a data row the case and checks it.
  virtual void LoadRow(int16_t row) = 0;
  // The result file of the rows held; empty while no batch file was read.
  virtual std::string ResultPath() const = 0;
  // Checks every row and writes the result file; hands back what the run has
  // to say about its rows (empty for nothing), for one box after it.
  virtual std::string SaveResults(const std::string& path) = 0;
  // The list entry shown after an open (the row last chosen, or 0).
  virtual int ShownEntry() const { return 0; }
  virtual void Chosen(int /*row*/) {}
  // The case holds a data row of the file read in the window: name
  // (BatchRowFileName) is the file that holds it from now on, in the main
  // window's caption and on the report's file line.
  virtual void NameCase(const std::string& name) = 0;
};

// The texts of a program's window.
struct DatabaseWindowTexts {
  QString rowLabel;         // caption of the row list ("Show reults for stiffener:")
  QColor pathBackground;    // background of the two path labels; invalid: the window's own
  QString fileName;         // open dialog: name shown at first ("*.kirvi")
  QString defaultSuffix;    // open dialog: extension of a typed name ("kirvi")
  QString filter;           // open dialog: pattern of the listed files ("*.kirvi")
  QString readFailure;      // shown without icon, with where and why, when a read fails other than for a
                            // missing file (a pipe, a device, no permission included); empty: nothing
};

class DatabaseWindow : public QDialog {
  Q_OBJECT

 public:
  DatabaseWindow(std::unique_ptr<BatchDatabaseAccess> database, const DatabaseWindowTexts& texts, QWidget* owner);
  ~DatabaseWindow() override;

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
  // Loads a data row; a failure of its checks is reported as its result line
  // would comment it ("line 3, G1: Calc Error, Division by zero"), never fatal.
  void LoadRow(int16_t row);
  // The case holds data row `row` of the file read: the main window names it.
  void NameCase(int row);

  std::unique_ptr<BatchDatabaseAccess> db_;
  DatabaseWindowTexts texts_;
  bool placed_ = false;
  bool fileOpened_ = false;  // a batch file was read in this window
  QString fileRead_;         // its path as chosen
};

// The Database menu's command: the window open over owner is brought to the
// front, else one made by `create` is shown modeless (a closed one is gone).
DatabaseWindow* ShowDatabaseWindow(QWidget* owner, const std::function<DatabaseWindow*()>& create);

}  // namespace shell
