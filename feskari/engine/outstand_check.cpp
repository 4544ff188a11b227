// The outstand check after DNV-RP-C201 ch 6.7 and the recalculation driver.
//
// Notation: fy = fyk, gm = γM, s = b (width), t; SigxA = sigx1 at the
// supported edge A, SigxB = sigx2 at the free edge B, compression negative;
// psi = ψ, the stress of the less compressed edge over that of the more
// compressed one; k_sigma = kσ; lamdap = λp; rho = ρ. Units: N, mm, MPa.
//
// Arithmetic runs in double; members the record keeps as 32-bit floats are
// stored as such and read back as stored. Values the formulas cannot take
// (t = 0, fy <= 0, gm = 0, which only a file or a refused field brings) raise
// platform::RunError instead of NaN or infinity.

#include <cmath>
#include <string>

#include "feskari/engine/outstand_engine.h"
#include "feskari/engine/outstand_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace feskari {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::FormatNumber;
using platform::ToSingle;

// The first that holds of: both edges in tension or unloaded (5); both
// compressed, B the more (1) or A the more (3); only B compressed (2); only A
// compressed (4).
int16_t StressCase(float sigxA, float sigxB) {
  if (sigxA >= 0 && sigxB >= 0) return 5;
  if (sigxA <= 0 && sigxB <= 0) return sigxB <= sigxA ? 1 : 3;
  if (sigxA >= 0 && sigxB < 0) return 2;
  if (sigxA < 0 && sigxB >= 0) return 4;
  return 5;
}

// Buckling factor of an outstand, Table 6-2: maximum compression at the free
// edge (cases 1, 2) or at the supported edge (cases 3, 4).
double BucklingFactor(int16_t stressCase, float psi) {
  if (stressCase <= 2) {
    if (psi > -3 && psi <= 1) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    return 1;
  }
  if (psi >= 0) return 0.578 / (psi + 0.34);
  return 1.7 - 5.0 * psi + 17.1 * psi * psi;  // in double, as all intermediate arithmetic
}

}  // namespace

void CheckOutstandPlate(OutstandState& s) {
  const OutstandCase& c = s.plate;
  OutstandResults& r = s.results;
  ResultLine& line = r.ufLine;
  line.Clear();

  const double fy = c.fyk;
  r.epsilon = ToSingle(CheckedSqrt(CheckedDiv(235.0, fy)));

  float psi = 1;
  if (c.sigx1 >= c.sigx2) {
    if (c.sigx2 != 0) psi = ToSingle(static_cast<double>(c.sigx1) / c.sigx2);
    r.Sigx = c.sigx2;
  } else {
    if (c.sigx1 != 0) psi = ToSingle(static_cast<double>(c.sigx2) / c.sigx1);
    r.Sigx = c.sigx1;
  }

  r.stressCase = StressCase(c.sigx1, c.sigx2);
  if (r.stressCase == 5) {
    line.text = "No Buckling ";
    return;
  }

  const double kSigma = BucklingFactor(r.stressCase, psi);
  r.lamdap = ToSingle(CheckedDiv(CheckedDiv(CheckedDiv(c.b, c.t), 28.4), r.epsilon) / std::sqrt(kSigma));
  // The threshold is held as a 32-bit float, as the slenderness is.
  constexpr float kThreshold = 0.749f;
  if (kThreshold >= r.lamdap) {
    r.rho = 1;
  } else {
    r.rho = ToSingle((r.lamdap - 0.188) / (static_cast<double>(r.lamdap) * r.lamdap));
  }

  r.SigxRd = ToSingle(CheckedDiv(static_cast<double>(static_cast<float>(c.fyk)) * r.rho, c.gm));
  r.Sigx = std::fabs(r.Sigx);
  r.UFbuck = ToSingle(CheckedDiv(r.Sigx, r.SigxRd));
  line.colour = r.UFbuck > c.uf ? shell::Red : shell::Green;
  line.text = "UF = Sigx/SigxRd = ";
  line.valueText = FormatNumber(r.Sigx, "0.0") + "/" + FormatNumber(r.SigxRd, "0.0") + " = ";
  line.ratioText = FormatNumber(r.UFbuck, "0.00");
  // " < " stands also when the usage factor exceeds the allowable one.
  line.reference = " < " + FormatNumber(c.uf, "0.00") + "  (Ch 6.7)";

  // Effective width and the ineffective strip, measured from edge A.
  const double width = c.b;
  if (psi > 0) {
    r.beff = ToSingle(r.rho * width);
    r.ineffFrom = r.beff;
    r.ineffTo = c.b;
  } else {
    r.bc = ToSingle(width / (1.0 - psi));  // in double
    r.beff = ToSingle(static_cast<double>(r.rho) * r.bc);
    if (r.stressCase <= 2) {
      // The tension zone at A and the effective part next to it count.
      r.ineffFrom = ToSingle(width - r.bc + r.beff);
      r.ineffTo = c.b;
    } else {
      // The effective part lies at A; the tension zone beyond bc counts.
      r.ineffTo = r.bc;
      r.ineffFrom = r.beff;
    }
  }
}

bool RecalculateOutstand(OutstandState& s) {
  OutstandView& view = *s.view;
  view.ClearOutstandResults();
  try {
    shell::RunCalculation(s.run.lastCalculation, [&s, &view] {
      LookUpFyk(s, s.plate.fykMatIndex);
      CheckOutstandPlate(s);
      view.PrintOutstandResults();
      view.ClearOutstandFigure();
      view.DrawOutstandFigure();
    });
  } catch (const platform::RunError&) {
    view.ClearOutstandResults();
    view.ClearOutstandFigure();
    view.ShowCalculationFailure(s.run.lastCalculation.FailureLine());
    return false;
  }
  return true;
}

}  // namespace feskari
