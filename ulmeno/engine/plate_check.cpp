// Design stresses, lateral pressure (DNV-RP-C201 ch 5) and the von Mises
// stress control of an unstiffened plate field: steps 1 to 8 of CheckPlate.
//
// Notation: fy = fyk, E = e, gm = γM, L = a (along x), s = b (across), t;
// SigxA/SigxB = sigx1/sigx2 on the long edges, SigyA/SigyC = sigy1/sigy3 at
// the ends, tau = τ, p the lateral pressure. Sigj = σj (von Mises), pRd the
// lateral resistance, psi = ψ the stress ratio across the width.
// Units: N, mm, MPa. Compression negative.
//
// Arithmetic runs in double; members the record keeps as 32-bit floats are
// stored as such (their later readers see the float). Where the original
// formulas leave their domain the check raises platform::RunError.

#include <cmath>
#include <string>

#include "shell/check_causes.h"
#include "shell/result_text.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "ulmeno/engine/plate_engine.h"

namespace ulmeno {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::ErrorCode;
using platform::FormatNumber;
using platform::RunError;

// von Mises stress of a plane stress state, Eq 5.2 of the stress control.
double VonMises(double sigx, double sigy, double tau) {
  return std::sqrt(sigx * sigx + sigy * sigy - sigx * sigy + 3.0 * tau * tau);
}

// The value of larger magnitude, sign kept; the second on equal magnitudes.
float LargerMagnitude(float first, float second) { return std::fabs(first) > std::fabs(second) ? first : second; }

// Step 5: the more compressive longitudinal stress and the ratio of the other.
void LongitudinalStressRatio(const PlateCase& c, PlateResults& r) {
  double psi = 1;
  if (c.sigx1 >= c.sigx2) {
    r.Sigx = c.sigx2;
    if (c.sigx2 != 0) psi = static_cast<double>(c.sigx1) / c.sigx2;
  } else {
    r.Sigx = c.sigx1;
    if (c.sigx1 != 0) psi = static_cast<double>(c.sigx2) / c.sigx1;
  }
  r.psi = platform::ToSingle(psi);
  if (r.psi > 2) r.psi = 2;
}

// Step 6: the design transverse stress, taken at sigyDist from the more
// compressed end, but not below 0.75 of that end's stress.
void DesignTransverseStress(const PlateCase& c, PlateResults& r) {
  r.sigyDist = c.b / 2.0f;
  if (c.a / 4.0f < c.b / 2.0f) r.sigyDist = c.a / 4.0f;
  if (c.sigy1 == c.sigy3) {
    r.Sigy = c.sigy1;
  } else {
    const double s1 = c.sigy1 < c.sigy3 ? c.sigy1 : c.sigy3;
    const double s2 = c.sigy1 < c.sigy3 ? c.sigy3 : c.sigy1;
    const double v = s1 + (s2 - s1) * r.sigyDist / c.a;
    if (v > 0.75 * s1) {
      r.Sigy = static_cast<float>(0.75 * s1);
      r.sigyDist = static_cast<float>(std::fabs(0.25 * s1 * c.a / (s1 - s2)));
    } else {
      r.Sigy = static_cast<float>(v);
    }
  }
  if (c.sigy3 > 0 && c.sigy1 > 0) r.Sigy = platform::ToSingle(platform::Mean(c.sigy1, c.sigy3));
}

// Step 7: lateral pressure capacity, Ch 5.
void CheckLateralPressure(shell::CalculationOutcome& outcome, const PlateCase& c, PlateResults& r) {
  const double fy = c.fyk;
  const double tau = c.tau;
  r.Sigj = VonMises(r.sigxMax, r.sigyMax, tau);
  r.lateralNoCapacity = false;
  if (c.p <= 0) {
    // Only the lateral line reads the capacity: without pressure it is not
    // formed, so a stress beyond its domain cannot stop the other checks.
    r.UFlat = 0;
    return;
  }
  r.lateralNote = "Sigj = " + FormatNumber(r.Sigj, "0.0") + " MPa";
  if (r.Sigj >= fy) {
    // c <= 0: the in-plane stresses leave no capacity for pressure (this
    // covers every non-positive root argument below).
    r.lateralNoCapacity = true;
    r.UFlat = PlateResults::kNoCapacity;
    r.lateralLine.text = "UF = p/pRd = ";
    r.lateralLine.valueText.clear();
    r.lateralLine.ratioText = kLateralNoCapacity;
    r.lateralLine.reference = "  (Ch 5)";
    r.lateralLine.colour = ResultColour::Red;
    // A check not made, as one against a resistance of zero or less: a batch
    // row says why and is listed after the run, never a bare " NOK".
    r.lateralLine.failed = true;
    outcome.AddUnmadeCheck(std::string(kLateralNoCapacity));
    return;
  }
  const double cFactor = 1.0 - (r.Sigj / fy) * (r.Sigj / fy);
  const double sx = r.sigxMax / fy, sy = r.sigyMax / fy, st = tau / fy;
  const double psiY = CheckedDiv(cFactor, CheckedSqrt(1.0 - 0.75 * sx * sx - 3.0 * st * st));
  const double psiX = CheckedDiv(cFactor, CheckedSqrt(1.0 - 0.75 * sy * sy - 3.0 * st * st));
  // 4 fy is a 16-bit product: fy above 8191 overflows.
  const int16_t fourFy = platform::ToInt16(4.0 * c.fyk);
  const double ts = static_cast<double>(c.t) / c.b;
  const double sl = static_cast<double>(c.b) / c.a;
  r.pRd = platform::ToSingle(fourFy / static_cast<double>(c.gm) * ts * ts * (psiY + sl * sl * psiX));
  // A resistance of zero or less (a plate too thin for it to be held) gives
  // no usage factor, and nothing is divided by it.
  const shell::Capacity pRd{"pRd", r.pRd, "0.000", " MPa"};
  if (const std::string cause = shell::CapacityCause({pRd}); !cause.empty()) {
    r.UFlat = 0;
    shell::SetFailedLine(outcome, r.lateralLine, "UF = p/pRd = ", cause, "  (Ch 5)");
    return;
  }
  r.UFlat = CheckedDiv(c.p, r.pRd);
  shell::SetUsageLine(outcome, r.lateralLine, "UF = p/pRd = ",
                      FormatNumber(c.p, "0.000") + "/" + FormatNumber(r.pRd, "0.000") + " = ", r.UFlat, {pRd},
                      c.uf, shell::kRefLead, "  (Ch 5)");
}

// Step 8: von Mises stress at the corners A to D and the middle.
void CheckStresses(shell::CalculationOutcome& outcome, const PlateCase& c, PlateResults& r) {
  struct Point {
    const char* name;
    double sigx, sigy;
  };
  const Point points[] = {
      {"A", c.sigx1, c.sigy1},
      {"B", c.sigx2, c.sigy1},
      {"C", c.sigx1, c.sigy3},
      {"D", c.sigx2, c.sigy3},
      {"Mid", platform::Mean(c.sigx1, c.sigx2), platform::Mean(c.sigy1, c.sigy3)},
  };
  const char* governing = nullptr;
  for (const Point& point : points) {
    const double sigj = VonMises(point.sigx, point.sigy, c.tau);
    // A later point replaces the current one only when strictly larger.
    if (governing == nullptr || sigj > r.SigjMax) {
      r.SigjMax = sigj;
      governing = point.name;
    }
  }
  r.UFyield = c.gm * r.SigjMax / c.fyk;
  const float sigRd = static_cast<float>(c.fyk / static_cast<double>(c.gm));
  shell::SetUsageLine(outcome, r.stressLine, "UF = Sigj/SigRd = ",
                      FormatNumber(r.SigjMax, "0.0") + "/" + FormatNumber(sigRd, "0.0") + " = ", r.UFyield,
                      {{"SigRd", sigRd, "0.0", " MPa"}}, c.uf, shell::kRefLead,
                      std::string("  (Point ") + governing + ")");
}

// Values the formulas cannot take (from files and imports, and a value a
// field refuses but stores) end the check with a run-time error naming them
// instead of NaN.
void RequirePositivePlateInputs(const PlateCase& c) {
  shell::RequirePositiveInputs({{"yield stress fy", static_cast<double>(c.fyk), "0", " MPa"},
                                {"E-modulus E", static_cast<double>(c.e), "0", " MPa"},
                                {"plate thickness t", c.t, "0.0", " mm"},
                                {"plate width s", c.b, "0", " mm"},
                                {"plate length L", c.a, "0", " mm"},
                                {"material factor gm", c.gm, "0.00"}});
}

}  // namespace

void StartPlateCheck(PlateState& s) {
  PlateResults& r = s.results;
  shell::ClearResultLines({&r.stressLine, &r.bucklingLine, &r.lateralLine});
  r.lateralNote.clear();
  RequirePositivePlateInputs(s.plate);
}

void CheckPlate(PlateState& s) {
  const PlateCase& c = s.plate;
  PlateResults& r = s.results;
  StartPlateCheck(s);
  r.epsilon = std::sqrt(235.0 / c.fyk);
  r.sigxMax = LargerMagnitude(c.sigx1, c.sigx2);
  r.sigyMax = LargerMagnitude(c.sigy1, c.sigy3);
  LongitudinalStressRatio(c, r);
  DesignTransverseStress(c, r);
  CheckLateralPressure(s.run.lastCalculation, c, r);
  CheckStresses(s.run.lastCalculation, c, r);
  CheckPlateBuckling(s);
}

}  // namespace ulmeno
