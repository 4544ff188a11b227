#pragma once
// The procedures of the outstand check (DNV-RP-C201 ch 6.7). Arithmetic
// failures raise platform::RunError (never NaN or infinity).

#include "feskari/engine/outstand_state.h"

namespace feskari {

// The New-file case (all of OutstandCase but fyk) and the run-state members it
// resets. Shows nothing; the caller refreshes the window and recalculates.
void NewOutstandFileDefaults(OutstandState& s);

// fyk from the material list for the case's thickness (the user row keeps it).
void LookUpFyk(OutstandState& s, int16_t row);

// The recalculate-and-show step: looks up fy, checks, prints the results and
// draws the figure. A case holding a value that the window's fields refuse is
// not calculated, and a run-time error of the check or the figure is caught:
// the case has no results (run.lastCalculation), the view shows the failure
// line and the figure stays empty. Returns false after such a failure.
bool RecalculateOutstand(OutstandState& s);

// The first step of the check: no line of a case before, and an input the
// check cannot take (fy, E, gm, s or t zero or negative) named by a
// platform::NamedCause.
void StartOutstandCheck(OutstandState& s);

// Every result of the check into s.results. An input the check cannot take
// (fy, E, gm, s or t zero or negative) raises a platform::NamedCause that
// names it; a resistance SigxRd of zero or less leaves the line a failed one
// that names it, with no usage factor (the outcome keeps the cause).
void CheckOutstandPlate(OutstandState& s);

}  // namespace feskari
