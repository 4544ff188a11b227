#pragma once
// The seam between the engine and the main window: what a calculation shows on
// screen goes through this interface. The main window implements it, tests fake
// it, and the batch runner may use the silent default. Texts are bytes in code
// page 1252; controls are named as on the main window ("ifyp", "is1", ...).

#include <cstdint>
#include <string>
#include <string_view>

namespace kiravel {

// The caption of the main window: this, then the file that holds the case.
inline const std::string kCaptionPrefix = "Kiravel: ";

enum class MessageIcon { None, Exclamation };

class PanelView {
 public:
  virtual ~PanelView() = default;

  // Shows a text in a text box or label of the main window.
  virtual void ShowText(std::string_view /*control*/, const std::string& /*text*/) {}
  virtual void SetEnabled(std::string_view /*control*/, bool /*enabled*/) {}
  virtual void SetVisible(std::string_view /*control*/, bool /*visible*/) {}
  virtual void SetFocus(std::string_view /*control*/) {}
  // The profile text (label "stiffprof") and the name of the type's small
  // picture for the profile button ("pic_small_l", ...).
  virtual void ShowStiffenerProfile(const std::string& /*text*/, std::string_view /*picture*/) {}
  // A message box with no title and an OK button.
  virtual void ShowMessage(const std::string& /*text*/, MessageIcon /*icon*/) {}
  // Clears the panel sketch and draws it for the current state.
  virtual void RedrawPanelSketch() {}
  // Fills the result list for the check mode (and shows the calculation's
  // warning text as that view does).
  virtual void ListResults(int16_t /*checkMode*/) {}
  // Refills the usage-factor diagram when its window is open and visible.
  virtual void RefreshUsageFactorChart() {}
  // Shows every input of the case in the controls; controls whose value
  // changes run their click handlers (which recalculate).
  virtual void RefreshMainForm() {}
  // The main window's mouse pointer: the hourglass while busy, else the default.
  virtual void SetWaitCursor(bool /*busy*/) {}
  // The main window's caption ("Kiravel: " and the current file). The path is a
  // file-system name (UTF-8), the product word plain ASCII.
  virtual void ShowCaption(const std::string& /*text*/) {}
};

// The view of a state that has no window: shows nothing.
PanelView& SilentPanelView();

}  // namespace kiravel
