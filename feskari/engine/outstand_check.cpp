// The outstand check after DNV-RP-C201 ch 6.7 and the recalculation driver.
//
// Notation: fy = fyk, gm = γM, s = b (width), t; SigxA = sigx1 at the
// supported edge A, SigxB = sigx2 at the free edge B, compression negative;
// psi = ψ, the stress of the less compressed edge over that of the more
// compressed one; k_sigma = kσ; lamdap = λp; rho = ρ. Units: N, mm, MPa.
//
// Arithmetic runs in double; members the record keeps as 32-bit floats are
// stored as such and read back as stored. Inputs the formulas cannot take
// (fy, E, gm, s or t zero or negative, which only a file or a refused field
// brings) stop the check with their cause named; a resistance of zero or less,
// or one too small to take a usage factor against, gives no usage factor:
// the line names it.

#include <cmath>
#include <limits>
#include <string>

#include "feskari/engine/outstand_engine.h"
#include "feskari/engine/outstand_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/check_causes.h"
#include "shell/refused_input.h"
#include "shell/result_text.h"

namespace feskari {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::FormatNumber;
using platform::ToSingle;

constexpr float kLargestSingle = std::numeric_limits<float>::max();

// The inputs the check divides by or that size the plate, in the words of
// the plate program. A positive value, however small (the 1E-45 a file can
// bring), is no zero: the fields' ranges refuse it, as the plate program's do.
void RequirePositiveOutstandInputs(const OutstandCase& c) {
  shell::RequirePositiveInputs({{"yield stress fy", static_cast<double>(c.fyk), "0", " MPa"},
                                {"E-modulus E", static_cast<double>(c.e), "0", " MPa"},
                                {"plate thickness t", c.t, "0.0", " mm"},
                                {"plate width s", c.b, "0", " mm"},
                                {"material factor gm", c.gm, "0.00"}});
}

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

void StartOutstandCheck(OutstandState& s) {
  s.results.ufLine.Clear();
  RequirePositiveOutstandInputs(s.plate);
}

void CheckOutstandPlate(OutstandState& s) {
  const OutstandCase& c = s.plate;
  OutstandResults& r = s.results;
  ResultLine& line = r.ufLine;
  StartOutstandCheck(s);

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
  const double slenderness = (static_cast<double>(c.b) / c.t) / 28.4 / r.epsilon / std::sqrt(kSigma);
  // The threshold is held as a 32-bit float, as the slenderness is.
  constexpr float kThreshold = 0.749f;
  if (slenderness <= kLargestSingle) {
    r.lamdap = static_cast<float>(slenderness);
    r.rho = kThreshold >= r.lamdap ? 1.0f
                                   : ToSingle((r.lamdap - 0.188) / (static_cast<double>(r.lamdap) * r.lamdap));
  } else {
    // A plate so thin that its slenderness passes the largest float: the
    // member holds that largest float, and the reduction factor is taken from
    // the slenderness itself (below the smallest normal float, zero once it
    // passes the smallest float).
    r.lamdap = kLargestSingle;
    r.rho = static_cast<float>((slenderness - 0.188) / slenderness / slenderness);
  }

  r.SigxRd = ToSingle(CheckedDiv(static_cast<double>(static_cast<float>(c.fyk)) * r.rho, c.gm));
  r.Sigx = std::fabs(r.Sigx);
  // A resistance of zero or less gives no usage factor, nor does one so
  // small that the usage factor taken against it passes the largest float.
  const double usage = r.SigxRd > 0 ? r.Sigx / static_cast<double>(r.SigxRd) : 0;
  const shell::Capacity sigxRd{"SigxRd", r.SigxRd, "0.0", " MPa"};
  std::string cause = shell::CapacityCause({sigxRd});
  if (cause.empty() && usage > kLargestSingle) cause = shell::TooSmallCapacityCause(sigxRd);
  if (!cause.empty()) {
    r.UFbuck = 0;
    shell::SetFailedLine(s.run.lastCalculation, line, "UF = Sigx/SigxRd = ", cause, "  (Ch 6.7)");
  } else {
    r.UFbuck = static_cast<float>(usage);
    // " < " stands also when the usage factor exceeds the allowable one.
    shell::SetUsageLine(s.run.lastCalculation, line, "UF = Sigx/SigxRd = ",
                        FormatNumber(r.Sigx, "0.0") + "/" + FormatNumber(r.SigxRd, "0.0") + " = ", r.UFbuck,
                        {sigxRd}, c.uf, shell::kRefLead, "  (Ch 6.7)");
  }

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
  const auto failed = [&s, &view] {
    view.ClearOutstandResults();
    view.ClearOutstandFigure();
    view.ShowCalculationFailure(s.run.lastCalculation.FailureLine());
    return false;
  };
  try {
    shell::RunCalculation(s.run.lastCalculation, [&s, &view] {
      LookUpFyk(s, s.plate.fykMatIndex);
      // A value that the window's fields refuse, loaded from a file, is never
      // calculated (one that no check can take is named first).
      StartOutstandCheck(s);
      shell::RequireAcceptedInput(shell::RefusedPlateCaseInput(s));
      CheckOutstandPlate(s);
      view.PrintOutstandResults();
      view.ClearOutstandFigure();
      view.DrawOutstandFigure();
    });
  } catch (const shell::InputRefused&) {
    return failed();
  } catch (const platform::RunError&) {
    return failed();
  }
  return true;
}

}  // namespace feskari
