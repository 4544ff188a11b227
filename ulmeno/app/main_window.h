#pragma once
// The plate program's main window `ulmeno`: it owns the state of the program,
// runs the load step at construction, lays out its frames and recalculates at
// every activation, and shows what the engine shows through PlateView.
// Controls carry the names of the form as members and object names, so that
// the engine and the input fields address them by name ("ib", "ifyk", ...).

#include <QString>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "shell/qt/plate_main_window.h"
#include "ulmeno/engine/plate_database.h"
#include "ulmeno/engine/plate_state.h"
#include "ulmeno/engine/plate_view.h"

class QLineEdit;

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

using shell::kFr1Height;
using shell::kFr1Width;

class ulmeno : public shell::PlateProgramWindow<PlateState>, public PlateView {
  Q_OBJECT

 public:
  // Runs the load step with the files of programFolder. An unreadable
  // material table raises the platform::RunError naming the file.
  explicit ulmeno(const QString& programFolder);
  ~ulmeno() override;

  BatchDatabase& batch() { return batch_; }

  void Activated() override;
  // The one guarded recalculation of every path: a failing check leaves the
  // figure empty and prints its failure line in red in "Output".
  void Recalculate() override;
  // A failed check: the case has no results, the figure box stays empty and
  // "Output" shows the failure line ("Calculation failed, no results - " and
  // the error) in red.
  void ShowCalcError(const std::exception& error);
  // The latest calculation's failure: the figure box empty, its failure line
  // in "Output".
  void ShowCalculationFailure();

  // File > Save: a case without a file, or a batch row, asks for a name.
  void FileSave() override;
  // Database > Open Database.
  void OpenDatabase();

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

  // Controls of this form beside the shared ones (names of the form).
  QLineEdit* ia = nullptr;
  QLineEdit* isigy1 = nullptr;
  QLineEdit* isigy3 = nullptr;
  QLineEdit* itau = nullptr;
  QLineEdit* ip = nullptr;

  QAction* mnuDatabase = nullptr;
  QAction* mnuDatabaseDoc = nullptr;

 protected:
  void NewCase() override;
  void ReadCase(int filterEntry, const std::string& fileSystemPath) override;
  void WriteCase(std::string& fileSystemPath) override;
  std::string WhyNoFileHoldsTheCase() const override;
  // A case read or written is no longer a batch row.
  void CaseMatchesFile() override {
    state_.run.caseFromBatch = false;
    state_.run.batchRow.clear();
  }
  void RefreshMainForm() override { RefreshPlateMainForm(); }
  void PrintReport(shell::ReportPage& page) override;
  bool showsBeforeRecalculating() const override { return false; }
  void BuildInput(QWidget* central) override;
  void PlaceFigureAndOutput() override;
  void BuildMenus() override;
  void InstallInputFields() override;
  void LoadStep(const QString& programFolder) override;
  void ApplyLayout() override;
  bool LookUpChosenFy() override;
  // The material list also lets go a cell of the batch row that the case
  // held in place of fy, when the user chooses a material.
  void ConnectChoices() override;

 private:
  BatchDatabase batch_;
};

// Builds the window; a material table that cannot be read is told in a
// message box naming the file, and nothing is returned.
std::unique_ptr<ulmeno> StartPlateProgram(const QString& programFolder);

}  // namespace ulmeno
