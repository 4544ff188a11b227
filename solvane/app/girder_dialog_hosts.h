#pragma once
// The girder program's side of the profile dialogs: one host for the nine
// girder dialogs (the girder case's rows and built-up dimensions,
// SetCurrentGirder, the property labels ShowGirderlProperties ...
// ShowGirderuspProperties, ShowGirderProfileFigure) and one for the ten
// stiffener dialogs (SetCurrentStiffener, As and Is, the stored picture).
// Both recalculate with RecalculateGirder and report failures through the
// main window's reporter. girder_dialogs.h is the main window's way in.

#include <string>

#include "section/qt/program_dialog_host.h"
#include "solvane/app/girder_dialogs.h"
#include "solvane/engine/girder_state.h"

class QWidget;

namespace solvane {

// The labels of a girder dialog after a calculation (one routine for
// ShowGirderlProperties ... ShowGirderuspProperties, by the dialog's rows).
void ShowGirderProperties(const GirderState& s, section::StiffenerDialog& dialog);
// Of those, the girder's own (no plate): its area, weight and moments of
// inertia (the bulb flat's equivalent flange thickness first).
void ShowGirderSectionProperties(const GirderState& s, section::StiffenerDialog& dialog);
// The labels sta and stiy of a stiffener dialog (ShowStifflAsIs ... ShowStiffibAsIs).
void ShowStiffenerAsIs(const GirderState& s, section::StiffenerDialog& dialog);
// Of those, the stiffener's own: its area As (Is is the stiffener's with its plate).
void ShowStiffenerAs(const GirderState& s, section::StiffenerDialog& dialog);

// The girder program's side of its nine girder dialogs girderl ... girderusp.
struct GirderMember {
  using State = GirderState;
  static section::ProfileRecords Records(GirderState& s);
  static section::OutlineDims CurrentDims(const GirderState& s);
  static int16_t* WebClassOption(GirderState& s) { return &s.girder.ignoreWebClass4; }
  // A batch row's cell of the option that is no choice, which the user's
  // choice replaces.
  static bool WebClassChosen(GirderState& s) { return !s.girder.heldCells.Holds(kWebClassColumn); }
  static void WebClassSet(GirderState& s) { s.girder.heldCells.Drop(kWebClassColumn); }
  static float ParseNumber(GirderState& s, std::string& text);
  static void MakeCurrent(GirderState& s, int16_t typeCode);
  static void Recalculate(GirderState& s);
  static void ShowProperties(GirderState& s, section::StiffenerDialog& dialog) { ShowGirderProperties(s, dialog); }
  static void ShowSectionProperties(GirderState& s, section::StiffenerDialog& dialog) {
    ShowGirderSectionProperties(s, dialog);
  }
  static void ShowFigure(GirderState& s, section::StiffenerDialogs& dialogs, section::StiffenerDialog& dialog);
};

// The girder program's side of its ten stiffener dialogs stiffl ... stiffib.
struct GirderStiffenerMember {
  using State = GirderState;
  static section::ProfileRecords Records(GirderState& s) { return section::StiffenerRecordsOf(s.girder); }
  static section::OutlineDims CurrentDims(const GirderState& s);
  static int16_t* WebClassOption(GirderState& /*s*/) { return nullptr; }
  static float ParseNumber(GirderState& s, std::string& text) { return GirderMember::ParseNumber(s, text); }
  static void MakeCurrent(GirderState& s, int16_t typeCode);
  static void Recalculate(GirderState& s) { GirderMember::Recalculate(s); }
  static void ShowProperties(GirderState& s, section::StiffenerDialog& dialog) { ShowStiffenerAsIs(s, dialog); }
  static void ShowSectionProperties(GirderState& s, section::StiffenerDialog& dialog) { ShowStiffenerAs(s, dialog); }
  static void ShowFigure(GirderState& /*s*/, section::StiffenerDialogs& /*dialogs*/,
                         section::StiffenerDialog& dialog) {
    section::ShowStoredStiffenerFigure(dialog);
  }
};

// The owner's reporter may be set after the hosts are made.
class GirderProfileHost : public section::ProgramDialogHost<GirderMember> {
 public:
  GirderProfileHost(QWidget* owner, GirderState& state, const GirderDialogFailureReporter& report);
};

class GirderStiffenerHost : public section::ProgramDialogHost<GirderStiffenerMember> {
 public:
  GirderStiffenerHost(QWidget* owner, GirderState& state, const GirderDialogFailureReporter& report);
};

}  // namespace solvane
