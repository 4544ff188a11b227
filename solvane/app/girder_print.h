#pragma once
// The girder program's Print items and its sketch box: the report printed
// through the suite's print driver, the sketch drawn on a canvas.

#include <QStringList>
#include <cstdint>

#include "platform/canvas.h"
#include "solvane/engine/girder_state.h"

class QWidget;

namespace solvane {

// PrintReportCopies with PrintGirderReport: the printer dialog, then one
// report per copy; returns the copies printed. A cancel prints nothing and
// says nothing; a failure is told and abandons the copy and the ones after it.
// caseNames: the project and identification boxes' texts.
int PrintGirderReportCopies(QWidget* owner, const QStringList& caseNames, GirderState& s);

// The Print items "Buckling", "Yield" and "Buckling/Yield": reportKind set
// (BucklingReport, YieldReport, BucklingAndYieldReport), then printed.
int PrintGirderReportOfKind(QWidget* owner, const QStringList& caseNames, GirderState& s, int16_t reportKind);

}  // namespace solvane
