#pragma once
// The seam between the plate engine and the main window: what a procedure
// shows goes through this interface. The main window implements it, tests fake
// it, and a batch run uses the silent one. Texts are bytes in code page 1252;
// controls are named as on the main window ("ib", "ifyk", ...).

#include <cstdint>
#include <string>
#include <string_view>

namespace ulmeno {

// The caption of the main window: this, then the file that holds the case.
inline const std::string kCaptionPrefix = "ULMENO: ";

enum class MessageIcon { None, Exclamation };

class PlateView {
 public:
  virtual ~PlateView() = default;

  // A message box with no title and an OK button.
  virtual void ShowMessage(const std::string& /*text*/, MessageIcon /*icon*/) {}
  // Shows a text in a text box of the main window.
  virtual void ShowText(std::string_view /*control*/, const std::string& /*text*/) {}
  virtual void SetFocus(std::string_view /*control*/) {}
  // Background colour of a control, 0xRRGGBB.
  virtual void SetBackColour(std::string_view /*control*/, uint32_t /*rgb*/) {}
  // Writes the case into the controls of the main window (RefreshPlateMainForm);
  // the material list's click handling recalculates as a user's choice would.
  virtual void RefreshPlateMainForm() {}
  // Clears the result box pic3.
  virtual void ClearPlateResults() {}
  // Prints the result panel on pic3 (PrintPlateResults, screen mode); a case
  // whose calculation failed shows its failure line there instead.
  virtual void PrintPlateResults() {}
  // Clears the figure box pic2 and draws the plate (DrawPlateFigure, screen
  // mode); the figure may move its vertical offset.
  virtual void DrawPlateFigure(int16_t& /*figureOffsetY*/) {}
  // The main window's caption ("ULMENO: " and the current file). The path is a
  // file-system name (UTF-8), the product word plain ASCII.
  virtual void ShowCaption(const std::string& /*text*/) {}
};

// The view of a state that has no window: shows nothing.
PlateView& SilentPlateView();

}  // namespace ulmeno
