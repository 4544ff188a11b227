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

std::string Value(double value, const char* format, const char* unit) {
  return platform::FormatNumber(value, format) + unit;
}

}  // namespace

void ShowStiffenerProperties(const PanelState& s, section::StiffenerDialog& d) {
  using section::StiffenerDialog;
  const StiffenerProfile& p = s.stiffener;
  const int16_t code = d.typeCode();
  if (code == section::BulbFlat) StiffenerDialog::SetLabel(d.sttf, Value(p.tf, "##0.0", " mm"));
  StiffenerDialog::SetLabel(d.sta, Value(p.As, "##0", " mm2"));
  StiffenerDialog::SetLabel(d.stg, Value(p.weight, "##0.0", " kg/m"));
  StiffenerDialog::SetLabel(d.stiy, Value(p.Iy, "0.000E+0", " mm4"));
  StiffenerDialog::SetLabel(d.stiz, Value(p.Iz, "0.000E+0", code == section::IBuiltUp ? " mm4 (one flange)" : " mm4"));
  StiffenerDialog::SetLabel(d.se, Value(s.width.se, "0.0", " mm"));
  StiffenerDialog::SetLabel(d.ae, Value(s.section.Ae, "0.000E+0", " mm2"));
  StiffenerDialog::SetLabel(d.zp, Value(s.section.zp, "##0.0", " mm (el)"));
  StiffenerDialog::SetLabel(d.iy, Value(s.section.Ie, "0.000E+0", " mm4"));
  StiffenerDialog::SetLabel(d.wep2, Value(s.section.Wep2, "0.000E+0", " mm3"));
  StiffenerDialog::SetLabel(d.wes2, Value(s.section.Wes2, "0.000E+0", " mm3"));
  if (d.pic2 != nullptr) {
    double row = 0;
    PrintProportionChecks(d.pic2->canvas(), row, 1, 0, s.proportions);
  }
}

PanelStiffenerHost::PanelStiffenerHost(QWidget* owner, PanelState& state,
                                       std::function<void(const std::exception&)> reportFailure)
    : owner_(owner),
      state_(state),
      reportFailure_(std::move(reportFailure)),
      variant_(section::PanelStiffenerDialogVariant()),
      dialogs_(*this) {}

int16_t& PanelStiffenerHost::tableRow(int16_t typeCode) {
  PanelCase& c = state_.panel;
  switch (typeCode) {
    case section::TTable: return c.stiffenerTRow;
    case section::FlatbarTable: return c.stiffenerFbRow;
    case section::BulbFlat: return c.stiffenerBfRow;
    default: return c.stiffenerLRow;
  }
}

BuiltUpDims& PanelStiffenerHost::builtUpDims(int16_t typeCode) {
  PanelCase& c = state_.panel;
  switch (typeCode) {
    case section::TBuiltUp: return c.stiffenerTbDims;
    case section::FlatbarBuiltUp: return c.stiffenerFbDims;
    case section::Rhs: return c.stiffenerRhsDims;
    case section::Trapez: return c.stiffenerUspDims;
    case section::IBuiltUp: return c.stiffenerIbDims;
    default: return c.stiffenerLbDims;
  }
}

float PanelStiffenerHost::ParseNumber(std::string& text) {
  return shell::ParseNumber(text, state_.run.decimalProbe);
}

void PanelStiffenerHost::MakeCurrent(int16_t typeCode) { SetCurrentPanelStiffener(state_, typeCode); }

void PanelStiffenerHost::Recalculate() {
  ++recalculations_;
  RecalculatePanel(state_);
}

void PanelStiffenerHost::ShowProperties(section::StiffenerDialog& dialog) { ShowStiffenerProperties(state_, dialog); }

void PanelStiffenerHost::ShowFigure(section::StiffenerDialog& /*dialog*/) {
  // The figure of the current type's dialog, which is the caller after its own change.
  ShowStiffenerProfileFigure(state_, dialogs_.Loaded(state_.panel.stiffenerType));
}

void PanelStiffenerHost::ReportFailure(const std::exception& error) { reportFailure_(error); }

}  // namespace kiravel
