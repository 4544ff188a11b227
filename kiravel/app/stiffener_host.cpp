/*
 * Fills a stiffener dialog's labels from the panel state and supplies the hooks through which the
 * shared dialog host parses, applies and recalculates a chosen profile. The Show functions only
 * read the state, while MakeCurrent and Recalculate change it. ShowFigure then redraws the dialog
 * loaded for the type the case holds after that change.
 */
#include "kiravel/app/stiffener_host.h"

#include <QLabel>
#include <utility>

#include "shell/number_parsing.h"
#include "kiravel/engine/panel_engine.h"
#include "kiravel/report/stiffener_figure.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

// Formats the number with the given pattern and appends the unit text directly, which is why every
// unit string carries its own leading space.
std::string Value(double value, const char* format, const char* unit) {
  return platform::FormatNumber(value, format) + unit;
}

}  // namespace

void ShowStiffenerSectionProperties(const PanelState& s, section::StiffenerDialog& d) {
  using section::StiffenerDialog;
  const StiffenerProfile& p = s.stiffener;
  const int16_t code = d.typeCode();
  // Only the bulb flat shows its flange thickness; for other types this function leaves the sttf
  // label untouched.
  if (code == section::BulbFlat) StiffenerDialog::SetLabel(d.sttf, Value(p.tf, "##0.0", " mm"));
  StiffenerDialog::SetLabel(d.sta, Value(p.As, "##0", " mm2"));
  StiffenerDialog::SetLabel(d.stg, Value(p.weight, "##0.0", " kg/m"));
  StiffenerDialog::SetLabel(d.stiy, Value(p.Iy, "0.000E+0", " mm4"));
  // For the built-up I, the unit text states that Iz counts one flange only.
  StiffenerDialog::SetLabel(d.stiz, Value(p.Iz, "0.000E+0", code == section::IBuiltUp ? " mm4 (one flange)" : " mm4"));
}

void ShowStiffenerProperties(const PanelState& s, section::StiffenerDialog& d) {
  using section::StiffenerDialog;
  ShowStiffenerSectionProperties(s, d);
  StiffenerDialog::SetLabel(d.se, Value(s.width.se, "0.0", " mm"));
  StiffenerDialog::SetLabel(d.ae, Value(s.section.Ae, "0.000E+0", " mm2"));
  StiffenerDialog::SetLabel(d.zp, Value(s.section.zp, "##0.0", " mm (el)"));
  StiffenerDialog::SetLabel(d.iy, Value(s.section.Ie, "0.000E+0", " mm4"));
  StiffenerDialog::SetLabel(d.wep2, Value(s.section.Wep2, "0.000E+0", " mm3"));
  StiffenerDialog::SetLabel(d.wes2, Value(s.section.Wes2, "0.000E+0", " mm3"));
  // Only dialogs that have a pic2 picture get the proportion checks, printed on its canvas
  // starting from row 0.
  if (d.pic2 != nullptr) {
    double row = 0;
    PrintProportionChecks(d.pic2->canvas(), row, 1, 0, s.proportions);
  }
}

float PanelStiffenerMember::ParseNumber(PanelState& s, std::string& text) {
  // Hands the text to the shell's parser together with the case's decimalProbe.
  return shell::ParseNumber(text, s.run.decimalProbe);
}

void PanelStiffenerMember::MakeCurrent(PanelState& s, int16_t typeCode) {
  // The dialog's profile becomes the case's, in place of one that no table
  // gave or whose row gave a dimension with no number.
  s.panel.stiffenerNotFound.clear();
  s.panel.heldCells.Drop(kProfileColumn);
  SetCurrentPanelStiffener(s, typeCode);
}

void PanelStiffenerMember::Recalculate(PanelState& s) { RecalculatePanel(s); }

void PanelStiffenerMember::ShowFigure(PanelState& s, section::StiffenerDialogs& dialogs,
                                      section::StiffenerDialog& /*dialog*/) {
  // The figure of the current type's dialog, which is the caller after its own change.
  ShowStiffenerProfileFigure(s, dialogs.Loaded(s.panel.stiffenerType));
}

// Passes the panel's stiffener dialog variant to the shared host and moves reportFailure into it.
PanelStiffenerHost::PanelStiffenerHost(QWidget* owner, PanelState& state,
                                       std::function<void(const std::exception&)> reportFailure)
    : ProgramDialogHost(owner, state, section::PanelStiffenerDialogVariant(), std::move(reportFailure)) {}

}  // namespace kiravel
