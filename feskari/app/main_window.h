#pragma once
// The outstand program's main window `feskari`: it owns the state of the
// program, runs the load step at construction, lays out its frames and
// recalculates at every activation, and shows what the engine shows through
// OutstandView. Controls carry the names of the form as members and object
// names ("ib", "ifyk", ...).

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "feskari/engine/outstand_state.h"
#include "feskari/engine/outstand_view.h"
#include "shell/qt/help_window.h"
#include "shell/qt/recent_files.h"

class QAction;
class QCheckBox;
class QComboBox;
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

namespace feskari {

// The places of the frames and picture boxes, in twips, from the window's
// outer width W and height H and the frame sizes read back (whole twips).
// Rectangles are {left, top, width, height} relative to their container;
// arithmetic in 32-bit floats.
struct OutstandRect {
  float left = 0, top = 0, width = 0, height = 0;
};
OutstandRect LayOutFr1(float W, int16_t fr1Width, int16_t fr1Height);
OutstandRect LayOutFr2(float W, int16_t fr1Width, int16_t fr1Height);
OutstandRect LayOutPic2(int16_t fr2Width, int16_t fr2Height);
OutstandRect LayOutFr3(float W, float H, int16_t fr1Height, int16_t fr2Height);
OutstandRect LayOutPic3(int16_t fr3Width, int16_t fr3Height);

// The design size of fr1, in twips.
inline constexpr int16_t kFr1Width = 5775;
inline constexpr int16_t kFr1Height = 5385;

class feskari : public QMainWindow, public OutstandView {
  Q_OBJECT

 public:
  // Runs the load step with the files of programFolder. An unreadable
  // material table raises the platform::RunError naming the file.
  explicit feskari(const QString& programFolder);
  ~feskari() override;

  OutstandState& state() { return state_; }
  shell::RecentFiles& recentFiles() { return recentFiles_; }

  // Layout, recalculation and recent files: what every activation runs.
  void Activated();
  // The recalculation of every path; a failure shows its failure line.
  void Recalculate();
  void LoadRecentFiles();
  void RefreshOutstandMainForm();

  // The failure line of the last recalculation when it failed; empty after
  // one that succeeded.
  std::string calculationFailure() const { return state_.run.lastCalculation.FailureLine(); }
  int recalculations() const { return recalculations_; }

  // Menu commands.
  void FileNew();
  void FileOpen();
  void FileSave();
  void FileSaveAs();
  void RecentFile(int n);
  void FilePrint();
  void HelpContents();
  void HelpSearch();
  void TheoryManual();
  void About();

  // The handlers of the material list and the check box.
  void MaterialClick(int row);
  void BucklingClick(bool checked);

  // OutstandView.
  void ClearOutstandResults() override;
  void PrintOutstandResults() override;
  void ClearOutstandFigure() override;
  void DrawOutstandFigure() override;
  void ShowCalculationFailure(const std::string& line) override;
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
  QLineEdit* ib = nullptr;
  QLineEdit* it = nullptr;
  QGroupBox* fr13 = nullptr;
  QLineEdit* isigx1 = nullptr;
  QLineEdit* isigx2 = nullptr;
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
  QAction* mnuprint = nullptr;
  QAction* mnuhelpcont = nullptr;
  QAction* mnuhelpsearch = nullptr;
  QAction* mnuTheory = nullptr;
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
  // Reads an input file of the chosen kind (1 .fesk, 2 .tova, 3 .bres); the
  // case, currentFile and the caption change only when the read succeeds.
  void ReadCaseFile(const std::string& path, int kind);
  // Save to a path; a failure shows "can't save file - " and the path.
  bool SaveCase(std::string path);
  void TakeNames();
  shell::HelpSettings Help() const;

  OutstandState state_;
  shell::RecentFiles recentFiles_{"feskari"};
  shell::InputFields* inputFields_ = nullptr;
  platform::ActivationWatcher* activation_ = nullptr;
  int recalculations_ = 0;
  bool shownOnce_ = false;
};

// Builds the window; a material table that cannot be read is told in a
// message box naming the file, and nothing is returned.
std::unique_ptr<feskari> StartOutstandProgram(const QString& programFolder);

}  // namespace feskari
