#pragma once
// The seam between the girder engine and its windows: what a calculation
// shows goes through this interface. The main window implements it, tests
// fake it, and the batch run uses the silent default. Texts are bytes in code
// page 1252; controls are named as on the windows ("ifyp", "fr_err", ...).

#include <cstdint>
#include <string>
#include <string_view>

namespace solvane {

// The caption of the main window: this, then the file that holds the case.
inline const std::string kCaptionPrefix = "Solvane: ";

enum class MessageIcon { None, Exclamation };

class GirderView {
 public:
  virtual ~GirderView() = default;

  // A text in a text box or label of the main window ("ifyp", "ifys", "ilg").
  virtual void ShowText(std::string_view /*control*/, const std::string& /*text*/) {}
  virtual void SetEnabled(std::string_view /*control*/, bool /*enabled*/) {}
  // Shows or hides a control (the error frame "fr_err").
  virtual void SetVisible(std::string_view /*control*/, bool /*visible*/) {}
  virtual void SetFocus(std::string_view /*control*/) {}
  // The girder's profile text (label "girderprof", repainted at once) and the
  // name of its small picture for the button "cmdpic_gird".
  virtual void ShowGirderProfile(const std::string& /*text*/, std::string_view /*picture*/) {}
  // The label "girder" of the bracket guideline window (loading it hidden
  // when it is not loaded yet).
  virtual void ShowBracketGirder(const std::string& /*text*/) {}
  // The stiffener's profile text (label "stiffenerprof") and the name of its
  // small picture for the button "cmdpic_stiff".
  virtual void ShowStiffenerProfile(const std::string& /*text*/, std::string_view /*picture*/) {}
  // A message box with no title and an OK button.
  virtual void ShowMessage(const std::string& /*text*/, MessageIcon /*icon*/) {}
  // Fills the result list for the check mode; the buckling and the summary
  // view show a non-empty calculation error in the error frame.
  virtual void ListResults(int16_t /*checkMode*/) {}
  // Clears the girder sketch "pic21" and draws it for the current state.
  virtual void RedrawGirderSketch() {}
  // Refills the usage-factor chart when its window is visible.
  virtual void RefreshUsageFactorChart() {}
  // Shows the whole case in the main window's controls after it was replaced
  // (a loaded batch row): RefreshGirderMainForm, then RefreshGirderCheckBoxes.
  virtual void RefreshMainForm() {}
  // The main window's caption.
  virtual void ShowCaption(const std::string& /*text*/) {}
};

// The view of a state that has no window: shows nothing.
GirderView& SilentGirderView();

}  // namespace solvane
