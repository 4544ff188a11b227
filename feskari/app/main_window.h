#pragma once
// The outstand program's main window `feskari`: it owns the state of the
// program, runs the load step at construction, lays out its frames and
// recalculates at every activation, and shows what the engine shows through
// OutstandView. Controls carry the names of the form as members and object
// names ("ib", "ifyk", ...).

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "feskari/engine/outstand_state.h"
#include "feskari/engine/outstand_view.h"
#include "shell/qt/plate_main_window.h"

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

using shell::kFr1Height;
using shell::kFr1Width;

class feskari : public shell::PlateProgramWindow<OutstandState>, public OutstandView {
  Q_OBJECT

 public:
  // Runs the load step with the files of programFolder. An unreadable
  // material table raises the platform::RunError naming the file.
  explicit feskari(const QString& programFolder);
  ~feskari() override;

  void Activated() override;
  // The recalculation of every path; a failure shows its failure line.
  void Recalculate() override;
  void RefreshOutstandMainForm();

  // File > Save: a case without a file asks for a name.
  void FileSave() override;

  // OutstandView.
  void ClearOutstandResults() override;
  void PrintOutstandResults() override;
  void ClearOutstandFigure() override;
  void DrawOutstandFigure() override;
  void ShowCalculationFailure(const std::string& line) override;
  void ShowCaption(const std::string& text) override;

 protected:
  void NewCase() override;
  void ReadCase(int filterEntry, const std::string& fileSystemPath) override;
  void WriteCase(std::string& fileSystemPath) override;
  void RefreshMainForm() override { RefreshOutstandMainForm(); }
  void PrintReport(shell::ReportPage& page) override;
  bool showsBeforeRecalculating() const override { return true; }
  void BuildInput(QWidget* central) override;
  void PlaceFigureAndOutput() override;
  void BuildMenus() override;
  void InstallInputFields() override;
  void LoadStep(const QString& programFolder) override;
  void ApplyLayout() override;
  void TypedMaterialChosen() override;

 private:
  // While the refresh shows a case, the typed material row's move into fy
  // waits for its end: the field the focus leaves, which commits its text,
  // shows the case read by then, not the one before.
  bool refreshing_ = false;
  bool fyTypedNext_ = false;
};

// Builds the window; a material table that cannot be read is told in a
// message box naming the file, and nothing is returned.
std::unique_ptr<feskari> StartOutstandProgram(const QString& programFolder);

}  // namespace feskari
