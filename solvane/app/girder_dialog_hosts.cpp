#include "solvane/app/girder_dialog_hosts.h"

#include <QLabel>

#include "platform/qt/message_box.h"
#include "shell/number_parsing.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/report/girder_figure.h"
#include "solvane/section/girder_stiffener.h"
#include "solvane/section/property_labels.h"

namespace solvane {

void ShowGirderProperties(const GirderState& s, section::StiffenerDialog& dialog) {
  const int16_t type = dialog.typeCode();
  for (const PropertyLabel& label :
       GirderPropertyLabels(type, GirderPropertyRows(type), s.profile, s.section, s.classes, s.girder.t)) {
    section::StiffenerDialog::SetLabel(dialog.findChild<QLabel*>(label.control), label.text);
  }
}

void ShowStiffenerAsIs(const GirderState& s, section::StiffenerDialog& dialog) {
  section::StiffenerDialog::SetLabel(dialog.sta, StiffenerAsText(s.stiffener));
  section::StiffenerDialog::SetLabel(dialog.stiy, StiffenerIsText(s.stiffener));
}

// ---------------------------------------------------------------- both hosts

GirderHostBase::GirderHostBase(QWidget* owner, GirderState& state, const GirderDialogFailureReporter& report,
                               section::StiffenerDialogVariant variant)
    : owner_(owner), state_(state), report_(report), variant_(std::move(variant)), dialogs_(*this) {}

float GirderHostBase::ParseNumber(std::string& text) { return shell::ParseNumber(text, state_.run.decimalProbe); }

void GirderHostBase::Recalculate() {
  ++recalculations_;
  RecalculateGirder(state_);
}

void GirderHostBase::ReportFailure(const std::exception& error) {
  if (report_) report_(error);
}

// -------------------------------------------------------------- girder dialogs

GirderProfileHost::GirderProfileHost(QWidget* owner, GirderState& state, const GirderDialogFailureReporter& report)
    : GirderHostBase(owner, state, report, section::GirderProfileDialogVariant()) {}

int16_t& GirderProfileHost::tableRow(int16_t typeCode) {
  GirderCase& c = state_.girder;
  switch (typeCode) {
    case section::TTable: return c.girderTRow;
    case section::FlatbarTable: return c.girderFbRow;
    case section::BulbFlat: return c.girderBfRow;
    default: return c.girderLRow;
  }
}

BuiltUpDims& GirderProfileHost::builtUpDims(int16_t typeCode) {
  GirderCase& c = state_.girder;
  switch (typeCode) {
    case section::TBuiltUp: return c.girderTbDims;
    case section::FlatbarBuiltUp: return c.girderFbDims;
    case section::Rhs: return c.girderRhsDims;
    case section::Trapez: return c.girderUspDims;
    default: return c.girderLbDims;
  }
}

section::OutlineDims GirderProfileHost::currentDims() const {
  const GirderProfile& g = state_.profile;
  return {g.H, g.B, g.tw, g.tf, g.a, g.c, g.r};
}

void GirderProfileHost::MakeCurrent(int16_t typeCode) { SetCurrentGirder(state_, typeCode); }

void GirderProfileHost::ShowFigure(section::StiffenerDialog& dialog) {
  // The figure of the current type's dialog, which is the caller after its own change.
  const int16_t type = state_.girder.girderType;
  ShowGirderProfileFigure(state_, dialog.typeCode() == type ? &dialog : dialogs_.Loaded(type));
}

// ----------------------------------------------------------- stiffener dialogs

GirderStiffenerHost::GirderStiffenerHost(QWidget* owner, GirderState& state, const GirderDialogFailureReporter& report)
    : GirderHostBase(owner, state, report, section::GirderStiffenerDialogVariant()) {}

int16_t& GirderStiffenerHost::tableRow(int16_t typeCode) {
  GirderCase& c = state_.girder;
  switch (typeCode) {
    case section::TTable: return c.stiffenerTRow;
    case section::FlatbarTable: return c.stiffenerFbRow;
    case section::BulbFlat: return c.stiffenerBfRow;
    default: return c.stiffenerLRow;
  }
}

BuiltUpDims& GirderStiffenerHost::builtUpDims(int16_t typeCode) {
  GirderCase& c = state_.girder;
  switch (typeCode) {
    case section::TBuiltUp: return c.stiffenerTbDims;
    case section::FlatbarBuiltUp: return c.stiffenerFbDims;
    case section::Rhs: return c.stiffenerRhsDims;
    case section::Trapez: return c.stiffenerUspDims;
    case section::IBuiltUp: return c.stiffenerIbDims;
    default: return c.stiffenerLbDims;
  }
}

section::OutlineDims GirderStiffenerHost::currentDims() const {
  // The girder's stiffener has no flange offset: its L dialog has no box for it.
  const StiffenerProfile& p = state_.stiffener;
  return {p.H, p.B, p.tw, p.tf, 0, p.c, p.r};
}

void GirderStiffenerHost::MakeCurrent(int16_t typeCode) { SetCurrentStiffener(state_, typeCode); }

}  // namespace solvane
