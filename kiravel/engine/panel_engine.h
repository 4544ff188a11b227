#pragma once
// The procedures of the panel calculation. Each reads what the earlier steps
// left in the state and writes its own records; nothing else is passed.
// Arithmetic failures raise platform::RunError (never NaN or infinity).

#include <string>
#include <string_view>

#include "kiravel/engine/panel_state.h"

namespace kiravel {

// Start-up: the four profile tables (bulb flat, L, T, flat bar) and the
// material table read from appPath (a failure raises a RunError naming the
// file); then fyp, the current stiffener and fys, in this order.
void ReadPanelTables(PanelState& s);
void ResolveMaterialsAndStiffener(PanelState& s);
// The set-up of a case read from a file, before it is shown: s1s2, then as
// ResolveMaterialsAndStiffener. A case it cannot set up still opens: the
// calculation runs the same steps and shows the failure.
void SetUpPanelCase(PanelState& s);

// New file and input corrections.
void NewFileDefaults(PanelState& s);
void CorrectPanelInput(PanelState& s);

// Current stiffener and yield strengths.
// The table rows and built-up dimensions of the case, as the current
// stiffener takes its dimensions from them.
section::StiffenerSource StiffenerSourceOf(const PanelCase& c);
void SetCurrentPanelStiffener(PanelState& s, int16_t typeCode);
// A case whose stiffener no table or code gives (stiffenerNotFound) is never
// calculated: raises shell::InputRefused with "Calc Error, profile not found".
void RequireKnownStiffener(const PanelCase& c);
// A case that holds cells of its batch row that no control shows
// (heldCells) is never corrected or calculated: raises shell::InputRefused
// naming them with the fields refused (shell::RefusedStiffenedCaseInput).
void RequireNoHeldPanelCells(const PanelCase& c);
// The batch row's column of the stiffener profile, whose cell the case holds
// where a dimension holds no number (heldCells).
inline constexpr std::string_view kProfileColumn = "Profile";
// The name of the case's stiffener as the main window's label shows it (the
// page's asHeld): the profile as its row names it where no table or code
// gives one, or a dimension holds no number.
std::string PanelStiffenerText(const PanelCase& c, const StiffenerProfile& p, bool asHeld = false);
void LookUpFyp(PanelState& s, double materialRow);
void LookUpFys(PanelState& s, double materialRow);

// The checks, in the order of a calculation.
void ComputePanelDesignStresses(PanelState& s);
void ComputeStiffenerEffectiveWidths(PanelState& s);
void SetYieldPlateWidth(PanelState& s);
void CheckPlateBuckling(PanelState& s);
void ComputeStiffenerEffectiveSection(PanelState& s);
// Torsional and column buckling strengths (part of the stiffener buckling check).
void ComputeStiffenerBucklingStrengths(PanelState& s);
void CheckStiffenerBuckling(PanelState& s);
float CheckStiffenerContinuousPlateSide(PanelState& s);
float CheckStiffenerContinuousStiffenerSide(PanelState& s);
float CheckStiffenerSnipedPlateSide(PanelState& s);
float CheckStiffenerSnipedStiffenerSide(PanelState& s);
void OptimizeStiffenerZStar(PanelState& s);
// The optimisation after its buckling check: the scans of the families the
// pressures call for (when each can be optimised) and the check at the
// chosen z*.
void ChooseStiffenerZStar(PanelState& s);
double ScanStiffenerZStarPlateSide(PanelState& s);
double ScanStiffenerZStarStiffenerSide(PanelState& s);
void CheckWebStiffenerStiffness(PanelState& s);
void CheckPlateScantling(PanelState& s);
void CheckStiffenerScantling(PanelState& s);
void ComputeStiffenerCapacityCurve(PanelState& s);
void ComputePlateCapacityCurve(PanelState& s);

// The recalculation driver.
void RecalculatePanel(PanelState& s);
void RecalculatePanelQuietly(PanelState& s);
// Every chain, once the stiffener and the yield stresses are set: the plate
// thickness, E, the two yield stresses and the material factor must be
// positive, or the calculation stops naming the input (a platform::NamedCause).
void RequirePositivePanelInputs(const PanelCase& c);
// Every chain that lists, after its checks: a condition in calcError (no
// positive root of Eq 7.16, 5.2 or 5.3) is kept by the outcome as a condition
// and no usage factor is shown (shell::WithholdUsageFactors).
void WithholdAfterCondition(PanelState& s);
// Every chain that shows its case, once the stiffener's check has set it: the
// recommended buckling length beside "Recommended values: Lk = " (printing
// leaves the main window alone).
void ShowRecommendedBucklingLength(PanelState& s);

}  // namespace kiravel
