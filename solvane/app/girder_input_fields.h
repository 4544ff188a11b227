#pragma once
// The girder program's 24 text boxes as a table for the suite's input-field
// component (shell/qt/input_fields.h): each field's member, format, range
// test and warning, the Enter chain and the arrow ring, and the calculation
// an accepted value starts.

#include <exception>
#include <functional>

#include "shell/qt/input_fields.h"
#include "solvane/engine/girder_state.h"

class QWidget;

namespace solvane {

// Installs the input behaviour on the window's fields. calculate runs the
// calculation of a committed field; projectLeft runs when the project name
// is stored (the sketch gets its border back); calculationFailed lists a
// failure of the calculation (after the commit's own message).
shell::InputFields* InstallGirderInputFields(QWidget* window, GirderState& state, std::function<void()> calculate,
                                             std::function<void()> projectLeft,
                                             std::function<void(const std::exception&)> calculationFailed);

}  // namespace solvane
