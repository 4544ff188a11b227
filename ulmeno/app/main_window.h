#pragma once
// The plate program's main window `ulmeno`: it owns the state of the program,
// runs the load step at construction, lays out its frames and recalculates at
// every activation, and shows what the engine shows through PlateView.
// Controls carry the names of the form as members and object names, so that
// the engine and the input fields address them by name ("ib", "ifyk", ...).

#include <QMainWindow>
#include <QString>
#include <array>
#include <exception>
#include <memory>
#include <string>

#include "shell/qt/help_window.h"
#include "shell/qt/recent_files.h"
#include "ulmeno/engine/plate_database.h"
#include "ulmeno/engine/plate_state.h"
#include "ulmeno/engine/plate_view.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class ActivationWatcher;
class PictureBox;
}
namespace shell {
class InputFields;
}

namespace ulmeno {

// The places of the frames and picture boxes, in twips, laid out at every
// activation from the window's outer width W and height H and the size of
// fr1 read back (whole twips). Rectangles are {left, top, width, height}
// relative to their container.
struct PlateRect {
  double left = 0, top = 0, width = 0, height = 0;
};
struct PlateLayout {
  PlateRect fr1, fr2, pic2, fr3, pic3;
};
PlateLayout LayOutPlateFrames(double W, double H, int16_t fr1Width, int16_t fr1Height);

// The design size of fr1, in twips.
inline constexpr int16_t kFr1Width = 5775;
inline constexpr int16_t kFr1Height = 5385;

class ulmeno : public QMainWindow, public PlateView {
  Q_OBJECT

 public:
  // Runs the load step with the files of programFolder. An unreadable
  // material table raises the platform::RunError naming the file.
  explicit ulmeno(const QString& programFolder);
  ~ulmeno() override;

  PlateState& state() { return state_; }
  BatchDatabase& batch() { return batch_; }
  shell::RecentFiles& recentFiles() { return recentFiles_; }

  // Layout, recalculation and recent files: what every activation runs.
  void Activated();
  // The one guarded recalculation of every path: a failing check leaves the
  // figure empty and prints its failure line in red in "Output".
  void Recalculate();
  void LoadRecentFiles();
  // A failed check: the case has no results, the figure box stays empty and
  // "Output" shows the failure line ("Calculation failed, no results - " and
  // the error) in red.
  void ShowCalcError(const std::exception& error);

  // The failure line of the last recalculation when it failed; empty after
  // one that succeeded.
  std::string calculationFailure() const { return state_.run.lastCalculation.FailureLine(); }
  // Recalculations run since the window was built (tests count them).
  int recalculations() const { return recalculations_; }

  // Menu commands (File, Database, Help).
  void FileNew();
  void FileOpen();
  void FileSave();
  void FileSaveAs();
  void RecentFile(int n);
  void FilePrint();
  void OpenDatabase();
  void HelpContents();
  void HelpSearch();
  void OpenDocument(const QString& fileName);
  void About();

  // The handlers of the material list and the check box.
  void MaterialClick(int row);
  void BucklingClick(bool checked);

  // PlateView.
  void ShowMessage(const std::string& text, MessageIcon icon) override;
  void ShowText(std::string_view control, const std::string& text) override;
  void SetFocus(std::string_view control) override;
  void SetBackColour(std::string_view control, uint32_t rgb) override;
  void RefreshPlateMainForm() override;
  void ClearPlateResults() override;
  void PrintPlateResults() override;
  void DrawPlateFigure(int16_t& figureOffsetY) override;
  void ShowCaption(const std::string& text) override;

  // Controls (names of the form).
  QLabel* test = nullptr;
  QGroupBox* fr1 = nullptr;
  QWidget* pic1 = nullptr;
  QLineEdit* iproj = nullptr;
  QLineEdit* iident = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLineEdit* igm = nullptr;
  QLineEdit* iuf = nullptr;
  QGroupBox* fr11 = nullptr;
  QComboBox* cbofyk = nullptr;
  QLineEdit* ifyk = nullptr;
  QLineEdit* ie = nullptr;
  QGroupBox* fr12 = nullptr;
  QLineEdit* ia = nullptr;
  QLineEdit* ib = nullptr;
  QLineEdit* it = nullptr;
  QGroupBox* fr13 = nullptr;
  QLineEdit* isigx1 = nullptr;
  QLineEdit* isigx2 = nullptr;
  QLineEdit* isigy1 = nullptr;
  QLineEdit* isigy3 = nullptr;
  QLineEdit* itau = nullptr;
  QLineEdit* ip = nullptr;
  QGroupBox* fr2 = nullptr;
  platform::PictureBox* pic2 = nullptr;
  QGroupBox* fr3 = nullptr;
  platform::PictureBox* pic3 = nullptr;
  QCheckBox* buckling_chbox = nullptr;

  QAction* mnunew = nullptr;
  QAction* mnuopen = nullptr;
  QAction* mnusave = nullptr;
  QAction* mnusaveas = nullptr;
  QAction* mnuprint1 = nullptr;
  std::array<QAction*, shell::RecentFiles::kEntries + 1> mnurecentfile{};
  QAction* mnuexit = nullptr;
  QAction* mnuDatabase = nullptr;
  QAction* mnuprint = nullptr;
  QAction* mnuhelpcont = nullptr;
  QAction* mnuhelpsearch = nullptr;
  QAction* mnuTheory = nullptr;
  QAction* mnuDatabaseDoc = nullptr;
  QAction* mnuabout = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildInput(QWidget* central);
  void BuildMenus();
  void InstallInputFields();
  void LoadStep(const QString& programFolder);
  void ApplyLayout();
  // Reads an input file of the chosen kind into the case (the Open command's
  // and a recent file's read); the case, currentFile and the caption change
  // only when the read succeeds.
  void ReadCaseFile(const std::string& path, int kind);
  // Save to a path; a failure shows "can't save file - " and the path.
  bool SaveCase(std::string path);
  QWidget* Control(std::string_view name) const;
  shell::HelpSettings Help() const;

  PlateState state_;
  BatchDatabase batch_;
  shell::RecentFiles recentFiles_{"ulmeno"};
  shell::InputFields* inputFields_ = nullptr;
  platform::ActivationWatcher* activation_ = nullptr;
  int recalculations_ = 0;
  bool shownOnce_ = false;
};

// Builds the window; a material table that cannot be read is told in a
// message box naming the file, and nothing is returned.
std::unique_ptr<ulmeno> StartPlateProgram(const QString& programFolder);

}  // namespace ulmeno
