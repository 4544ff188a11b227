#pragma once
// The seam between the outstand engine and the main window: what a procedure
// shows goes through this interface. The main window implements it and tests
// fake it. Texts are bytes in code page 1252.

#include <string>

namespace feskari {

class OutstandView {
 public:
  virtual ~OutstandView() = default;

  // Clears the result box pic3 / prints the result panel on it.
  virtual void ClearOutstandResults() {}
  virtual void PrintOutstandResults() {}
  // Clears the figure box pic2 / draws the plate on it (DrawOutstandFigure).
  virtual void ClearOutstandFigure() {}
  virtual void DrawOutstandFigure() {}
  // A failed recalculation: its failure line ("Calculation failed, no results
  // - " and the error), shown in red in the result box; the figure stays empty.
  virtual void ShowCalculationFailure(const std::string& /*line*/) {}
  // The main window's caption ("FESKARI: " and the current file). The path is a
  // file-system name (UTF-8), the product word plain ASCII.
  virtual void ShowCaption(const std::string& /*text*/) {}
};

// The view of a state that has no window: shows nothing.
OutstandView& SilentOutstandView();

}  // namespace feskari
