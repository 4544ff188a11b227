#pragma once
// The panel program's side of the stiffener dialogs: the records of the
// panel state, SetCurrentPanelStiffener and RecalculatePanel, the property
// procedures ShowStifflProperties to ShowStiffibProperties, the figure
// (ShowStiffenerProfileFigure) and the main window's way of reporting a
// failure. The main window owns one, with the ten dialogs.

#include <exception>
#include <functional>
#include <string>

#include "kiravel/engine/panel_state.h"
#include "section/qt/program_dialog_host.h"

class QWidget;

namespace kiravel {

// The property procedures ShowStifflProperties to ShowStiffibProperties, one
// family that differs by type only: the stiffener's properties, those with
// its effective plate and, in the eight dialogs with pic2, the proportion
// checks (the bulb flat first shows its equivalent flange thickness).
void ShowStiffenerProperties(const PanelState& s, section::StiffenerDialog& dialog);
// Of those, the stiffener's own: its area, weight and moments of inertia (the
// bulb flat's equivalent flange thickness first).
void ShowStiffenerSectionProperties(const PanelState& s, section::StiffenerDialog& dialog);

// The panel program's side of its stiffener dialogs.
struct PanelStiffenerMember {
  using State = PanelState;
  static section::ProfileRecords Records(PanelState& s) { return section::StiffenerRecordsOf(s.panel); }
  static section::OutlineDims CurrentDims(const PanelState& s) { return section::DimensionsOf(s.stiffener); }
  static int16_t* WebClassOption(PanelState& /*s*/) { return nullptr; }
  static float ParseNumber(PanelState& s, std::string& text);
  static void MakeCurrent(PanelState& s, int16_t typeCode);
  static void Recalculate(PanelState& s);
  static void ShowProperties(PanelState& s, section::StiffenerDialog& dialog) { ShowStiffenerProperties(s, dialog); }
  static void ShowSectionProperties(PanelState& s, section::StiffenerDialog& dialog) {
    ShowStiffenerSectionProperties(s, dialog);
  }
  static void ShowFigure(PanelState& s, section::StiffenerDialogs& dialogs, section::StiffenerDialog& dialog);
};

class PanelStiffenerHost : public section::ProgramDialogHost<PanelStiffenerMember> {
 public:
  // reportFailure shows a failure of the dialogs' steps in place of the
  // owner's results (the dialog shows the run-time error box over itself).
  PanelStiffenerHost(QWidget* owner, PanelState& state, std::function<void(const std::exception&)> reportFailure);
};

}  // namespace kiravel
