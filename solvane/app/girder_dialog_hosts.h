#pragma once
// The girder program's side of the profile dialogs: one host for the nine
// girder dialogs (the girder case's rows and built-up dimensions,
// SetCurrentGirder, the property labels ShowGirderlProperties ...
// ShowGirderuspProperties, ShowGirderProfileFigure) and one for the ten
// stiffener dialogs (SetCurrentStiffener, As and Is, the stored picture).
// Both recalculate with RecalculateGirder and report failures through the
// main window's reporter. girder_dialogs.h is the main window's way in.

#include <QPointer>

#include "section/qt/stiffener_dialog.h"
#include "solvane/app/girder_dialogs.h"
#include "section/qt/stiffener_dialog_host.h"
#include "solvane/engine/girder_state.h"

class QWidget;

namespace solvane {

// The labels of a girder dialog after a calculation (one routine for
// ShowGirderlProperties ... ShowGirderuspProperties, by the dialog's rows).
void ShowGirderProperties(const GirderState& s, section::StiffenerDialog& dialog);
// The labels sta and stiy of a stiffener dialog (ShowStifflAsIs ... ShowStiffibAsIs).
void ShowStiffenerAsIs(const GirderState& s, section::StiffenerDialog& dialog);

// What both hosts share: the owner, the state, recalculation and reporting.
class GirderHostBase : public section::StiffenerDialogHost {
 public:
  GirderHostBase(QWidget* owner, GirderState& state, const GirderDialogFailureReporter& report,
                 section::StiffenerDialogVariant variant);

  section::StiffenerDialogs& dialogs() { return dialogs_; }
  // How many recalculations the dialogs have started.
  int recalculations() const { return recalculations_; }

  QWidget* ownerWindow() override { return owner_; }
  const section::StiffenerDialogVariant& variant() const override { return variant_; }
  const ProfileTables& tables() const override { return state_.tables; }
  int16_t& figureMode() override { return state_.run.figureMode; }
  float ParseNumber(std::string& text) override;
  void Recalculate() override;
  void ReportFailure(const std::exception& error) override;

 protected:
  QPointer<QWidget> owner_;
  GirderState& state_;
  const GirderDialogFailureReporter& report_;
  section::StiffenerDialogVariant variant_;
  section::StiffenerDialogs dialogs_;
  int recalculations_ = 0;
};

// The nine girder dialogs girderl ... girderusp.
class GirderProfileHost : public GirderHostBase {
 public:
  GirderProfileHost(QWidget* owner, GirderState& state, const GirderDialogFailureReporter& report);

  int16_t& stiffenerType() override { return state_.girder.girderType; }
  int16_t& tableRow(int16_t typeCode) override;
  BuiltUpDims& builtUpDims(int16_t typeCode) override;
  section::OutlineDims currentDims() const override;
  int16_t* webClassOption() override { return &state_.girder.ignoreWebClass4; }
  void MakeCurrent(int16_t typeCode) override;
  void ShowProperties(section::StiffenerDialog& dialog) override { ShowGirderProperties(state_, dialog); }
  void ShowFigure(section::StiffenerDialog& dialog) override;
};

// The girder program's ten stiffener dialogs stiffl ... stiffib.
class GirderStiffenerHost : public GirderHostBase {
 public:
  GirderStiffenerHost(QWidget* owner, GirderState& state, const GirderDialogFailureReporter& report);

  int16_t& stiffenerType() override { return state_.girder.stiffenerType; }
  int16_t& tableRow(int16_t typeCode) override;
  BuiltUpDims& builtUpDims(int16_t typeCode) override;
  section::OutlineDims currentDims() const override;
  void MakeCurrent(int16_t typeCode) override;
  void ShowProperties(section::StiffenerDialog& dialog) override { ShowStiffenerAsIs(state_, dialog); }
  void ShowFigure(section::StiffenerDialog& dialog) override { section::ShowStoredStiffenerFigure(dialog); }
};

}  // namespace solvane
