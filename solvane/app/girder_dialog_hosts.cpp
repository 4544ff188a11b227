#include "solvane/app/girder_dialog_hosts.h"

#include <QLabel>

#include "platform/qt/message_box.h"
#include "shell/number_parsing.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/report/girder_figure.h"
#include "solvane/section/girder_stiffener.h"
#include "solvane/section/property_labels.h"

namespace solvane {

namespace {

void ShowGirderRows(const GirderState& s, section::StiffenerDialog& dialog, uint32_t rows) {
  const int16_t type = dialog.typeCode();
  for (const PropertyLabel& label :
       GirderPropertyLabels(type, GirderPropertyRows(type) & rows, s.profile, s.section, s.classes, s.girder.t)) {
    section::StiffenerDialog::SetLabel(dialog.findChild<QLabel*>(label.control), label.text);
  }
}

}  // namespace

void ShowGirderProperties(const GirderState& s, section::StiffenerDialog& dialog) {
  ShowGirderRows(s, dialog, ~0u);
}

void ShowGirderSectionProperties(const GirderState& s, section::StiffenerDialog& dialog) {
  // Rows 1 to 4: area, weight, Iy and Iz of the girder alone.
  ShowGirderRows(s, dialog, PropertyRow(1) | PropertyRow(2) | PropertyRow(3) | PropertyRow(4));
}

void ShowStiffenerAsIs(const GirderState& s, section::StiffenerDialog& dialog) {
  ShowStiffenerAs(s, dialog);
  section::StiffenerDialog::SetLabel(dialog.stiy, StiffenerIsText(s.stiffener));
}

void ShowStiffenerAs(const GirderState& s, section::StiffenerDialog& dialog) {
  section::StiffenerDialog::SetLabel(dialog.sta, StiffenerAsText(s.stiffener));
}

namespace {

// The owner's reporter as it is when a failure comes.
std::function<void(const std::exception&)> Reporter(const GirderDialogFailureReporter& report) {
  return [&report](const std::exception& error) {
    if (report) report(error);
  };
}

}  // namespace

// -------------------------------------------------------------- girder dialogs

section::ProfileRecords GirderMember::Records(GirderState& s) {
  GirderCase& c = s.girder;
  return {c.girderType,   c.girderLRow,   c.girderTRow,   c.girderFbRow,   c.girderBfRow,
          c.girderLbDims, c.girderTbDims, c.girderFbDims, c.girderRhsDims, c.girderUspDims};
}

section::OutlineDims GirderMember::CurrentDims(const GirderState& s) {
  const GirderProfile& g = s.profile;
  return {g.H, g.B, g.tw, g.tf, g.a, g.c, g.r};
}

float GirderMember::ParseNumber(GirderState& s, std::string& text) {
  return shell::ParseNumber(text, s.run.decimalProbe);
}

// The dialog's profile becomes the case's, in place of one whose row gave a
// dimension with no number or that no table gave.
void GirderMember::MakeCurrent(GirderState& s, int16_t typeCode) {
  s.girder.heldCells.Drop(kGirderColumn);
  s.girder.girderNotFound.clear();
  SetCurrentGirder(s, typeCode);
}

void GirderMember::Recalculate(GirderState& s) { RecalculateGirder(s); }

void GirderMember::ShowFigure(GirderState& s, section::StiffenerDialogs& dialogs, section::StiffenerDialog& dialog) {
  // The figure of the current type's dialog, which is the caller after its own change.
  const int16_t type = s.girder.girderType;
  ShowGirderProfileFigure(s, dialog.typeCode() == type ? &dialog : dialogs.Loaded(type));
}

GirderProfileHost::GirderProfileHost(QWidget* owner, GirderState& state, const GirderDialogFailureReporter& report)
    : ProgramDialogHost(owner, state, section::GirderProfileDialogVariant(), Reporter(report)) {}

// ----------------------------------------------------------- stiffener dialogs

section::OutlineDims GirderStiffenerMember::CurrentDims(const GirderState& s) {
  // The girder's stiffener has no flange offset: its L dialog has no box for it.
  const StiffenerProfile& p = s.stiffener;
  return {p.H, p.B, p.tw, p.tf, 0, p.c, p.r};
}

void GirderStiffenerMember::MakeCurrent(GirderState& s, int16_t typeCode) {
  s.girder.heldCells.Drop(kStiffenerColumn);
  s.girder.stiffenerNotFound.clear();
  SetCurrentStiffener(s, typeCode);
}

GirderStiffenerHost::GirderStiffenerHost(QWidget* owner, GirderState& state, const GirderDialogFailureReporter& report)
    : ProgramDialogHost(owner, state, section::GirderStiffenerDialogVariant(), Reporter(report)) {}

}  // namespace solvane
