// Capacity curves: for a ladder of longitudinal compressions sigx the
// transverse compression sigy at which the governing usage factor U reaches
// the allowable value A. The stiffened-panel curve follows the checks of the
// current check mode, the plate curve the plate thickness requirement.
//
// Stresses in MPa, compression negative; the points hold magnitudes of
// compression (x = 10 i at level i, y = -sigy reached).

#include <algorithm>
#include <limits>
#include <string>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

// Gives the stresses that a curve varies back, and the mouse pointer its
// default, when the curve ends, also when a calculation fails.
class CurveScope {
 public:
  explicit CurveScope(PanelState& s)
      : s_(s),
        sigx1_(s.panel.sigx1),
        sigx2_(s.panel.sigx2),
        sigy1_(s.panel.sigy1),
        sigy3_(s.panel.sigy3),
        tau1_(s.panel.tau1) {}
  CurveScope(const CurveScope&) = delete;
  CurveScope& operator=(const CurveScope&) = delete;
  ~CurveScope() {
    if (busy_) s_.view->SetWaitCursor(false);
    s_.panel.sigx1 = sigx1_;
    s_.panel.sigx2 = sigx2_;
    s_.panel.sigy1 = sigy1_;
    s_.panel.sigy3 = sigy3_;
    s_.panel.tau1 = tau1_;
  }
  void ShowBusy() {
    s_.view->SetWaitCursor(true);
    busy_ = true;
  }

 private:
  PanelState& s_;
  double sigx1_;
  float sigx2_;
  double sigy1_;
  float sigy3_;
  float tau1_;
  bool busy_ = false;
};

// The members of one curve in CapacityCurves.
struct CurveTarget {
  std::vector<CurvePoint>& points;
  double& sigxLimit;
  float& sigyLimit;
  std::string& noCapacity;
};

// A usage factor that does not grow as the compression grows would keep the
// searches going for ever: they give up at a compression this many times the
// larger yield strength (and never below kMinSearchStress).
constexpr double kSearchStressFactor = 10;
constexpr double kMinSearchStress = 1000;

double SearchStressBound(const PanelCase& c) {
  return std::max(kSearchStressFactor * std::max<double>(c.fyp, c.fys), kMinSearchStress);
}

[[noreturn]] void ThrowSearchWithoutEnd(const std::string& where, double allowable) {
  throw platform::NamedCause(
      platform::ErrorCode::Overflow,
      "Capacity curve stopped: the usage factor stays below the allowable value " +
          platform::FormatNumber(allowable, "0.00") + " " + where + ".");
}

void SetLongitudinal(PanelCase& c, double sigx) {
  c.sigx1 = sigx;
  c.sigx2 = static_cast<float>(sigx);
}

void SetTransverse(PanelCase& c, double sigy) {
  c.sigy1 = sigy;
  c.sigy3 = static_cast<float>(sigy);
}

// How a curve's searches step into compression.
enum class Search {
  // One calculation per step, as long as the usage factor stays below the
  // allowable value: for usage factors of any shape.
  StepByStep,
  // For usage factors that, once they reach the allowable value (or report a
  // case they cannot evaluate), keep doing so further into compression: the
  // same first step is found by galloping from a guess and bisecting, with a
  // number of calculations that does not grow with the yield strength.
  Bisect,
};

// The first step j of first..last (first >= 0) at which done(j) holds, last + 1
// when none does. For Search::Bisect, done must stay true once it holds and
// guess is where to start looking; a calculation that fails while the search
// probes beyond the answer is never seen, as when stepping.
template <class Done>
int FirstStepDone(Search search, int first, int last, int guess, Done done) {
  if (search == Search::StepByStep) {
    for (int j = first; j <= last; ++j) {
      if (done(j)) return j;
    }
    return last + 1;
  }
  guess = std::clamp(guess, first, last);
  // Bracket: below is known not done (or first - 1), above known done (or last + 1).
  int below = first - 1;
  int above = last + 1;
  const auto probe = [&](int j) {
    try {
      if (done(j)) {
        above = j;
      } else {
        below = j;
      }
    } catch (...) {
      // Stepping would meet this failure only if no step before it is done.
      const int answer = FirstStepDone(Search::StepByStep, below + 1, j - 1, 0, done);
      if (answer < j) {
        above = answer;
        below = answer - 1;
        return;
      }
      throw;
    }
  };
  probe(guess);
  for (int width = 1; above == last + 1 && below < last; width *= 2) {
    probe(std::min(below + width, last));
  }
  for (int width = 1; below == first - 1 && above > first; width *= 2) {
    probe(std::max(above - width, first));
  }
  while (above - below > 1) probe(below + (above - below) / 2);
  return above;
}

// Why the point just calculated ends its level at once: the cause that the
// calculation names (cause: a check it could not make, a condition), else its
// usage factor u at or above the allowable value.
template <class Cause>
std::string FirstPointCause(const PanelCase& c, Cause cause, double u, double allowable) {
  std::string why = cause();
  if (!why.empty()) return why;
  return "the usage factor " + platform::FormatCauseValue(u, "0.00") + " reaches the allowable value " +
         platform::FormatCauseValue(allowable, "0.00") + " at Sigx = " + platform::FormatCauseValue(c.sigx1, "0.0") +
         " MPa and Sigy = " + platform::FormatCauseValue(c.sigy1, "0.0") + " MPa";
}

// Steps 1 to 12 of a curve; evaluate runs the calculation of one point and
// returns U; cause names what the calculation of the point reported that
// ends its level (empty where nothing).
template <class Evaluate, class Cause>
void ComputeCapacityCurve(PanelState& s, Evaluate evaluate, Cause cause, double allowable, CurveTarget out,
                          bool recalculateAfterLevels, Search search) {
  PanelCase& c = s.panel;
  CurveScope scope(s);
  const double bound = SearchStressBound(c);
  out.noCapacity.clear();
  double lastUsage = 0;

  // Limit of sigx with sigy = 0: the first k >= 1 with U >= A at sigx = -10 k.
  SetTransverse(c, 0);
  const int lastK = static_cast<int>(bound / 10.0);
  const int k = FirstStepDone(search, 1, lastK, 1, [&](int j) {
    SetLongitudinal(c, -10.0 * j);
    return evaluate() >= allowable;
  });
  if (k > lastK) {
    ThrowSearchWithoutEnd(
        "for Sigx down to " + platform::FormatNumber(-bound, "0") + " MPa (Sigy = 0 MPa)", allowable);
  }
  SetLongitudinal(c, -10.0 * k);

  out.sigxLimit = c.sigx1;
  out.sigyLimit = 0;
  out.points.assign(static_cast<size_t>(k) + 1, CurvePoint{});

  scope.ShowBusy();
  // Levels sigx = -0.5 - 10 i; at each, sigy = -5 j for j = 0, 1, ... until
  // calcError is set or U >= A. The level before is the guess for the next.
  const int lastJ = static_cast<int>(bound / 5.0);
  int j = 0;
  int level = 0;
  do {
    const double sigx = -0.5 - 10.0 * level;
    j = FirstStepDone(search, 0, lastJ, j, [&](int step) {
      SetLongitudinal(c, sigx);
      SetTransverse(c, -5.0 * step);
      lastUsage = evaluate();
      return !s.run.calcError.empty() || lastUsage >= allowable;
    });
    if (j > lastJ) {
      ThrowSearchWithoutEnd("for Sigy down to " + platform::FormatNumber(-bound, "0") +
                                " MPa at Sigx = " + platform::FormatNumber(sigx, "0.0") + " MPa",
                            allowable);
    }
    SetTransverse(c, -5.0 * j);
    // A limit at the first step of Sigx whose first level ends at Sigy = 0
    // leaves nothing of a curve but the stretch of the Sigx axis to that
    // step. Both searches end at Sigy = 0 on the calculation of this point.
    if (k == 1 && j == 0) out.noCapacity = FirstPointCause(c, cause, lastUsage, allowable);
    if (c.sigy1 < out.sigyLimit) out.sigyLimit = static_cast<float>(c.sigy1);
    out.points.at(static_cast<size_t>(level)) =
        CurvePoint{static_cast<float>(10 * level), static_cast<float>(0.0 - c.sigy1)};
    ++level;
    SetLongitudinal(c, -0.5 - 10.0 * level);
    SetTransverse(c, 5);
  } while (c.sigx1 > out.sigxLimit);

  if (recalculateAfterLevels) RecalculatePanelQuietly(s);
  if (out.sigyLimit == 0) out.sigyLimit = -0.1f;
}

// Why a stiffener check that the curve follows in the check mode could not be
// made at the point (the axial force at the Euler load, a resistance of zero
// or less), empty where every one was; the plate's own checks do not govern
// this curve.
std::string StiffenerCheckNotMade(const PanelState& s) {
  if (s.run.lastCalculation.unmadeChecks().empty()) return {};
  const ResultLines& l = s.lines;
  const int16_t mode = s.run.checkMode;
  const auto governing = [mode](const ResultLine& line, bool buckling) {
    return line.failed && (buckling ? mode != Yield : mode != Buckling);
  };
  for (const ResultLine* line : {&l.uf1sLine, &l.uf1pLine, &l.uf2sLine, &l.uf2pLine}) {
    if (governing(*line, true)) return line->valueText;
  }
  for (const ResultLine* line : {&l.yieldPLine, &l.yieldSLine, &l.modulusPLine, &l.modulusSLine}) {
    if (governing(*line, false)) return line->valueText;
  }
  return {};
}

// The calculation's condition at the point, where it reported one.
std::string ConditionAtPoint(const PanelState& s) { return s.run.calcError; }

}  // namespace

void ComputeStiffenerCapacityCurve(PanelState& s) {
  auto evaluate = [&s] {
    RecalculatePanelQuietly(s);
    // A check that cannot be made at a point is no pass: the point is beyond
    // the capacity.
    if (!StiffenerCheckNotMade(s).empty()) return std::numeric_limits<double>::infinity();
    switch (s.run.checkMode) {
      case Buckling:
        return s.buckling.ufStiffener;
      case Yield:
        return s.scantling.ufScantlingMax;
      default:
        return std::max(s.buckling.ufStiffener, s.scantling.ufScantlingMax);
    }
  };
  auto cause = [&s] {
    const std::string notMade = StiffenerCheckNotMade(s);
    return notMade.empty() ? ConditionAtPoint(s) : notMade;
  };
  CapacityCurves& cc = s.curves;
  ComputeCapacityCurve(
      s, evaluate, cause, s.panel.ufa,
      CurveTarget{cc.stiffCurvePoints, cc.stiffCurveSigxLimit, cc.stiffCurveSigyLimit, cc.stiffCurveNoCapacity},
      false, Search::StepByStep);
}

// The plate thickness requirement grows with the von Mises stress of each
// point, which is convex in sigy at a level (and grows with |sigx| at sigy = 0),
// and the lateral-pressure check reports "not evaluable" from a |sigy| on: once
// a level's search is done, it stays done further into compression.
void ComputePlateCapacityCurve(PanelState& s) {
  auto evaluate = [&s] {
    s.run.calcError.clear();
    // The lateral-pressure step of the plate check reads the design stresses:
    // they must follow the stresses of the point, not those of the case.
    ComputePanelDesignStresses(s);
    CheckPlateScantling(s);
    return static_cast<double>(s.scantling.UFtCopy);
  };
  CapacityCurves& cc = s.curves;
  const double allowable = s.panel.safetyFormat == Lrfd ? static_cast<double>(s.panel.ufa) : 1.0;
  ComputeCapacityCurve(
      s, evaluate, [&s] { return ConditionAtPoint(s); }, allowable,
      CurveTarget{cc.plateCurvePoints, cc.plateCurveSigxLimit, cc.plateCurveSigyLimit, cc.plateCurveNoCapacity},
      true, Search::Bisect);
}

}  // namespace kiravel
