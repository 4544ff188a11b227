#pragma once
// The panel program's side of the stiffener dialogs: the records of the
// panel state, SetCurrentPanelStiffener and RecalculatePanel, the property
// procedures ShowStifflProperties to ShowStiffibProperties, the figure
// (ShowStiffenerProfileFigure) and the main window's way of reporting a
// failure. The main window owns one, with the ten dialogs.

#include <QPointer>
#include <exception>
#include <functional>
#include <string>

#include "kiravel/engine/panel_state.h"
#include "section/qt/stiffener_dialog.h"
#include "section/qt/stiffener_dialog_host.h"

class QWidget;

namespace kiravel {

// The property procedures ShowStifflProperties to ShowStiffibProperties, one
// family that differs by type only: the stiffener's properties, those with
// its effective plate and, in the eight dialogs with pic2, the proportion
// checks (the bulb flat first shows its equivalent flange thickness).
void ShowStiffenerProperties(const PanelState& s, section::StiffenerDialog& dialog);

class PanelStiffenerHost : public section::StiffenerDialogHost {
 public:
  // reportFailure shows a failure of the dialogs' steps in place of the
  // owner's results (the dialog shows the run-time error box over itself).
  PanelStiffenerHost(QWidget* owner, PanelState& state, std::function<void(const std::exception&)> reportFailure);

  section::StiffenerDialogs& dialogs() { return dialogs_; }
  // How many recalculations the dialogs have started (for the tests' bounds).
  int recalculations() const { return recalculations_; }

  QWidget* ownerWindow() override { return owner_; }
  const section::StiffenerDialogVariant& variant() const override { return variant_; }
  int16_t& stiffenerType() override { return state_.panel.stiffenerType; }
  int16_t& tableRow(int16_t typeCode) override;
  BuiltUpDims& builtUpDims(int16_t typeCode) override;
  section::OutlineDims currentDims() const override { return section::DimensionsOf(state_.stiffener); }
  const ProfileTables& tables() const override { return state_.tables; }
  int16_t& figureMode() override { return state_.run.figureMode; }
  float ParseNumber(std::string& text) override;
  void MakeCurrent(int16_t typeCode) override;
  void Recalculate() override;
  void ShowProperties(section::StiffenerDialog& dialog) override;
  void ShowFigure(section::StiffenerDialog& dialog) override;
  void ReportFailure(const std::exception& error) override;

 private:
  QPointer<QWidget> owner_;
  PanelState& state_;
  std::function<void(const std::exception&)> reportFailure_;
  section::StiffenerDialogVariant variant_;
  section::StiffenerDialogs dialogs_;
  int recalculations_ = 0;
};

}  // namespace kiravel
