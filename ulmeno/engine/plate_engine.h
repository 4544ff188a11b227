#pragma once
// The procedures of the plate calculation. Arithmetic failures raise
// platform::RunError (never NaN or infinity).

#include "ulmeno/engine/plate_state.h"

namespace ulmeno {

// The New-file case (all of PlateCase but fyk) and the run-state members it
// resets. Shows nothing; the caller refreshes the window and recalculates.
void NewPlateFileDefaults(PlateState& s);

// fyk from the material list for the case's thickness (the user row keeps it).
void LookUpFyk(PlateState& s, int16_t row);

// The recalculate-and-show step: keeps s within L, looks up fy, checks, prints
// the results and redraws the figure. A case holding a value that the
// window's fields refuse is not calculated: its failure names the fields.
void RecalculatePlate(PlateState& s);


// The first step of CheckPlate: no line of a case before, and the inputs
// that every check divides by or that size the plate (fy, E, t, s, L, gm):
// one that is zero, negative or no number raises the cause naming it.
void StartPlateCheck(PlateState& s);

// Every result of the program into s.results: design stresses, the lateral
// pressure check (Ch 5), the stress control, the buckling check (Ch 6).
void CheckPlate(PlateState& s);

// Steps 9 to 11 of CheckPlate: the stress case, its buckling check and the
// effective-width values of the figure.
void CheckPlateBuckling(PlateState& s);

}  // namespace ulmeno
