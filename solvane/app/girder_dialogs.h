#pragma once
// The girder program's profile dialogs, as the main window opens and closes
// them: the nine girder dialogs (girderl ... girderusp) and the ten stiffener
// dialogs (stiffl ... stiffib, captions "Stiffener: ..."). Each is modeless
// and owned by the window given as owner; at most one dialog of each type is
// loaded per owner. The dialogs keep no data: they read and write the state
// and recalculate it with RecalculateGirder; the state must outlive them (or
// the owner must call UnloadGirderDialogs before the state goes).
//
// A failure inside a dialog's handling is told in a message box over the
// dialog, and handed to the reporter of the owner, which shows it in place of
// the results.

#include <cstdint>
#include <exception>
#include <functional>

#include "solvane/engine/girder_state.h"

class QWidget;

namespace solvane {

// How the main window shows a failure that a dialog's handling raised in
// place of its results.
using GirderDialogFailureReporter = std::function<void(const std::exception&)>;
void SetGirderDialogFailureReporter(QWidget* owner, GirderDialogFailureReporter report);

// Shows the girder dialog of typeCode (0 girderl ... 8 girderusp) modeless:
// loads and places it when it is not loaded, brings it to the front when it
// is. Its activation makes the type current and recalculates. A code outside
// 0 to 8 raises the platform's index error. Returns the dialog.
QWidget* ShowGirderProfileDialog(QWidget* owner, GirderState& state, int16_t typeCode);
// ShowGirderDialog: the dialog of the current girder type (girder.girderType).
QWidget* ShowGirderDialog(QWidget* owner, GirderState& state);

// Shows the stiffener dialog of typeCode (0 stiffl ... 9 stiffib) in the same
// way; a code outside 0 to 9 raises the platform's index error.
QWidget* ShowGirderStiffenerDialog(QWidget* owner, GirderState& state, int16_t typeCode);
// The dialog of the current stiffener type (girder.stiffenerType).
QWidget* ShowCurrentGirderStiffenerDialog(QWidget* owner, GirderState& state);

// The loaded dialog of typeCode of either family, or nullptr.
QWidget* LoadedGirderProfileDialog(QWidget* owner, int16_t typeCode);
QWidget* LoadedGirderStiffenerDialog(QWidget* owner, int16_t typeCode);

// Closes every girder and stiffener dialog of owner as a command does (File >
// Open, a recent file, File > New): no closing checks, nothing written to the
// state, no recalculation.
void UnloadGirderDialogs(QWidget* owner);

}  // namespace solvane
