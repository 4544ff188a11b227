#pragma once
// The panel program's 24 text boxes as a table for the suite's input-field
// component (shell/qt/input_fields.h): each field's member, format, range
// test and warning, the Enter order and the arrow-key grid, and the
// recalculation an accepted value starts.

#include <exception>
#include <functional>

#include "kiravel/engine/panel_state.h"
#include "shell/qt/input_fields.h"

class QWidget;

namespace kiravel {

// Installs the input behaviour on the window's fields; calculationFailed
// lists a failure of the calculation that a commit ran (after the commit's
// own message).
shell::InputFields* InstallPanelInputFields(QWidget* window, PanelState& state,
                                            std::function<void(const std::exception&)> calculationFailed);

}  // namespace kiravel
