#include "shell/check_causes.h"

#include <cmath>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/result_text.h"

namespace shell {

using platform::ErrorCode;
using platform::NamedCause;

void RequirePositiveInputs(std::initializer_list<NamedInput> inputs) {
  for (const NamedInput& in : inputs) {
    // Only a strictly positive value passes. A NaN fails this test too, because every comparison
    // with it is false, and it is caught just below.
    if (in.value > 0) continue;
    std::string cause = "the ";
    cause += in.name;
    // A value that is no number has no digits to show; it is named all the same.
    if (std::isnan(in.value)) throw NamedCause(ErrorCode::Overflow, cause + " is not a number");
    cause += " = ";
    cause += platform::FormatCauseValue(in.value, in.pattern);
    cause += in.unit;
    cause += " is zero or negative";
    throw NamedCause(ErrorCode::DivisionByZero, cause);
  }
}

double ShearReductionRoot(double radicand, double tau, double fy) {
  // Only a negative radicand is named. A radicand of exactly 0 gives a root of 0, and a NaN
  // radicand goes on to CheckedSqrt.
  if (radicand < 0) {
    // The capacity bounds the shear stress of either sign: a negative one is
    // named by its magnitude, which is what lies above the capacity.
    throw NamedCause(ErrorCode::InvalidCall, std::string("the shear stress ") + (tau < 0 ? "|Tau|" : "Tau") + " = " +
                                                 platform::FormatCauseValue(std::fabs(tau), "0.0") +
                                                 " MPa is above the shear capacity fy/sqrt(3) = " +
                                                 platform::FormatCauseValue(fy / std::sqrt(3.0), "0.0") + " MPa");
  }
  return platform::CheckedSqrt(radicand);
}

// The test is a negated "> 0" so that a NaN ratio (NSd and Ne both 0) also counts as reaching the
// load. Example: NSd 792 and Ne 779.6 give 1 - 1.016 = -0.016, which is not positive, so the
// result is true.
bool ReachesEulerLoad(double nsd, double ne) { return !(1.0 - nsd / ne > 0); }

std::string EulerLoadCause(std::string_view nsd, std::string_view ne) {
  std::string cause = "the axial force NSd = ";
  cause += nsd;
  cause += " kN reaches the Euler load Ne = ";
  cause += ne;
  cause += " kN";
  return cause;
}

std::string NoSectionCause(std::string_view stress, double stressValue, std::string_view strength,
                           double strengthValue) {
  std::string cause = "the stress ";
  cause += stress;
  cause += " = " + platform::FormatCauseValue(stressValue, "0.0") + " MPa reaches ";
  cause += strength;
  cause += " = " + platform::FormatCauseValue(strengthValue, "0.0") + " MPa: no section meets the rule";
  return cause;
}

namespace {

// One equation of a continuous family: its resistances by member and name.
struct Resistance {
  double BeamColumnForces::*value;
  const char* name;
  const char* unit;
};
struct FamilyEquation {
  Resistance nk;
  Resistance nr;  // name empty: the equation has no term -2 NSd/NR
  Resistance mr;
};

using F = BeamColumnForces;
// The empty name of kNone is what tells a two-term equation from a three-term one below. Its null
// member pointer is never read, because Named is not called for it.
constexpr Resistance kNone{nullptr, "", ""};
constexpr FamilyEquation kPlateSide[] = {
    {{&F::NksRd1, "NksRd1", " kN"}, kNone, {&F::Ms1Rd, "Ms1Rd", " kNm"}},                           // Eq 7.50
    {{&F::NkpRd1, "NkpRd1", " kN"}, {&F::NRd1, "NRd1", " kN"}, {&F::Mp1Rd, "Mp1Rd", " kNm"}},    // Eq 7.51
    {{&F::NksRd2, "NksRd2", " kN"}, {&F::NRd2, "NRd2", " kN"}, {&F::Mst2Rd, "Mst2Rd", " kNm"}},  // Eq 7.52
    {{&F::NkpRd2, "NkpRd2", " kN"}, kNone, {&F::Mp2Rd, "Mp2Rd", " kNm"}},                           // Eq 7.53
};
constexpr FamilyEquation kOtherSide[] = {
    {{&F::NksRd1, "NksRd1", " kN"}, {&F::NRd1, "NRd1", " kN"}, {&F::Mst1Rd, "Mst1Rd", " kNm"}},  // Eq 7.54
    {{&F::NkpRd1, "NkpRd1", " kN"}, kNone, {&F::Mp1Rd, "Mp1Rd", " kNm"}},                           // Eq 7.55
    {{&F::NksRd2, "NksRd2", " kN"}, kNone, {&F::Ms2Rd, "Ms2Rd", " kNm"}},                           // Eq 7.56
    {{&F::NkpRd2, "NkpRd2", " kN"}, {&F::NRd2, "NRd2", " kN"}, {&F::Mp2Rd, "Mp2Rd", " kNm"}},    // Eq 7.57
};

// Reads the resistance through its member pointer and pairs it with its line name, the one-decimal
// pattern and its unit, ready for CapacityCause.
Capacity Named(const BeamColumnForces& f, const Resistance& r) { return {r.name, f.*r.value, "0.0", r.unit}; }

}  // namespace

std::string ZStarFamilyCause(const BeamColumnForces& f, bool plateSide) {
  // Ne is checked before anything else because every amplification divides by it. An empty result
  // means the listed values raise no cause.
  if (std::string cause = CapacityCause({{"Ne", f.Ne, "0.0", " kN"}}); !cause.empty()) return cause;
  if (ReachesEulerLoad(f.NSd, f.Ne)) {
    // When Ne came from a 32-bit value, it is formatted from its float digits so that the cause
    // shows the same number as the result line.
    const std::string ne = f.neSingle ? platform::FormatCauseValue(static_cast<float>(f.Ne), "0.0")
                                      : platform::FormatCauseValue(f.Ne, "0.0");
    return EulerLoadCause(platform::FormatCauseValue(f.NSd, "0.0"), ne);
  }
  // The equations are tried in table order, so the cause names the first failing resistance of the
  // lowest-numbered equation.
  for (const FamilyEquation& eq : plateSide ? kPlateSide : kOtherSide) {
    std::string cause = *eq.nr.name != 0 ? CapacityCause({Named(f, eq.nk), Named(f, eq.nr), Named(f, eq.mr)})
                                         : CapacityCause({Named(f, eq.nk), Named(f, eq.mr)});
    if (!cause.empty()) return cause;
  }
  return {};
}

ZStarScans PlanZStarScans(const BeamColumnForces& f, double psdMax, double psdMin) {
  // At a pressure of exactly 0 both flags are set. The other family is asked only when the plate
  // side gave no cause, so any cause belongs to the first family scanned.
  ZStarScans scans{psdMax >= 0, psdMin <= 0, {}};
  if (scans.plateSide) scans.cause = ZStarFamilyCause(f, true);
  if (scans.cause.empty() && scans.otherSide) scans.cause = ZStarFamilyCause(f, false);
  return scans;
}

bool PlateSideGoverns(const ZStarScans& scans, const BeamColumnForces& f, double plateSide, double otherSide) {
  // Only a strictly larger plate-side factor lets the plate side govern, and then only if it was
  // scanned or has no cause. On a tie or smaller, the other side governs unless it was unscanned
  // and blocked.
  if (plateSide > otherSide) return scans.plateSide || ZStarFamilyCause(f, true).empty();
  return !scans.otherSide && !ZStarFamilyCause(f, false).empty();
}

}  // namespace shell
