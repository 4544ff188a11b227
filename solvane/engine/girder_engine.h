#pragma once
// The procedures of the girder calculation. Each reads what the earlier steps
// left in the state and writes its own records; what it shows goes through
// the state's view. Arithmetic failures raise platform::RunError (never NaN or
// infinity).

#include "solvane/engine/girder_state.h"

namespace solvane {

// Start-up: the four profile tables and the material table read from appPath
// (a failure raises a RunError naming the file).
void ReadGirderTables(GirderState& s);

// The New-file case (all but fyp and fys, the folders, the decimal probe and
// calcError); shows nothing.
void NewGirderFileDefaults(GirderState& s);

// Yield strengths of plate (by t) and girder (by GirderProfile.tGov), shown in
// "ifyp" and "ifys".
void LookUpFyp(GirderState& s, double materialRow);
void LookUpFys(GirderState& s, double materialRow);

// The table rows and built-up dimensions of the case that the current girder
// and the current stiffener take their dimensions from.
ProfileSource GirderSourceOf(const GirderCase& c);
ProfileSource StiffenerSourceOf(const GirderCase& c);

// The current girder: GirderProfile for the type, its profile text on the
// main window and the bracket window, its button picture, then fys. The
// dimensions and the text come first, also for a section that cannot exist.
void SetCurrentGirder(GirderState& s, int16_t typeCode);
// The current stiffener: StiffenerProfile with As and Is, its profile text
// and button picture; the dimensions and the text first, as for the girder.
void SetCurrentStiffener(GirderState& s, int16_t typeCode);
// The first steps of those: the dimensions of the case's girder or
// stiffener and their texts, for a case that is shown but not calculated.
void ShowCurrentGirderDimensions(GirderState& s, int16_t typeCode);
void ShowCurrentStiffenerDimensions(GirderState& s, int16_t typeCode);
// Both of them for the case's types, each on its own: their dimensions become
// the current ones, so that the window, the saved file and the page name the
// case's own; a profile that no table or code gives leaves only its own label
// as it is.
void ShowCurrentProfiles(GirderState& s);
// The sections of the case's girder (then fys) and stiffener, once both
// texts are shown: a girder that cannot exist never leaves an earlier case's
// stiffener named beside it.
void MakeCurrentSections(GirderState& s);
// What the main window shows of the case's input alone, also for a case that
// is never calculated (a refused batch row): the profile texts, the
// recommended buckling values and the sketch of its loads.
void ShowGirderCaseInput(GirderState& s);
// The set-up of a case read from a file, before it is shown: fyp, the texts
// and sections of the current girder and stiffener, fys. A case it cannot set up
// still opens: the calculation runs the same steps and shows the failure.
void SetUpGirderCase(GirderState& s);

// Input corrections at the start of a calculation: Lp >= L1 + L2 and
// Lg >= 2 s, each with its warning.
void CorrectGirderInput(GirderState& s);

// Design stresses and effective widths of the plate flange (Ch 8.4).
void ComputeGirderDesignStresses(GirderState& s);
void ComputeGirderEffectiveWidthMethod1(GirderState& s);
void ComputeGirderEffectiveWidthMethod2(GirderState& s);
void ComputeGirderShearLagWidth(GirderState& s);

// The girder with its effective plate flange, classes, shear and outline.
void ComputeGirderEffectiveSection(GirderState& s);

// Yield, section modulus and web area (DNV-OS-C101 sec 5, DNV-OS-C201 sec 6).
void CheckGirderScantling(GirderState& s);

// The girder as a beam-column (Ch 8) with its interaction families, shear
// and tripping brackets. writeFamilyLines false leaves the interaction
// lines' texts to a family run that follows (as the z* optimisation's does).
// The recommended buckling lengths and moment factors where the case asks for
// them (Lk = Lg; km 12 and 24 continuous, 8 sniped), shown in their boxes;
// the recommended length Lg is shown in olk on every run.
void ApplyRecommendedGirderValues(GirderState& s);
// The recommended values of a support (SupportCondition) of the case as it
// stands, into its buckling length and moment factors.
void SetRecommendedGirderValues(GirderCase& c, int16_t support);
void CheckGirderBuckling(GirderState& s, bool writeFamilyLines = true);
// Each family writes its usage factors and returns the largest; writeLines
// false leaves the texts of its lines alone (a run whose lines the governing
// family's rerun overwrites anyway).
float CheckGirderContinuousPlateSide(GirderState& s, bool writeLines = true);
float CheckGirderContinuousGirderSide(GirderState& s, bool writeLines = true);
float CheckGirderSnipedPlateSide(GirderState& s, bool writeLines = true);
float CheckGirderSnipedGirderSide(GirderState& s, bool writeLines = true);

// z* optimisation of a continuous girder.
void OptimizeGirderZStar(GirderState& s);
// The optimisation after its buckling check: the scans of the families the
// pressures call for (when each can be optimised) and the check at the
// chosen z*.
void ChooseGirderZStar(GirderState& s);
double ScanGirderZStarPlateSide(GirderState& s);
double ScanGirderZStarGirderSide(GirderState& s);

// The recalculate-and-show step that every committed input ends in.
void RecalculateGirder(GirderState& s);
// Its steps once the girder and the stiffener are set: the plate thickness,
// E, the two yield stresses and the material factor must be positive, or the
// calculation stops naming the input (a platform::NamedCause).
void RequirePositiveGirderInputs(const GirderCase& c);
// After its checks: a condition in calcError (a negative root of Eq 7.16, a
// failure of the first effective-width method) is kept by the outcome as a
// condition and no usage factor is shown (shell::WithholdUsageFactors).
void WithholdAfterGirderCondition(GirderState& s);

}  // namespace solvane
