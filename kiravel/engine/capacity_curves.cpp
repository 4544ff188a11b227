// Capacity curves: for a ladder of longitudinal compressions sigx the
// transverse compression sigy at which the governing usage factor U reaches
// the allowable value A. The stiffened-panel curve follows the checks of the
// current check mode, the plate curve the plate thickness requirement.
//
// Stresses in MPa, compression negative; the points hold magnitudes of
// compression (x = 10 i at level i, y = -sigy reached).

#include <algorithm>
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
  throw platform::RunError(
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

// Steps 1 to 12 of a curve; evaluate runs the calculation of one point and
// returns U.
template <class Evaluate>
void ComputeCapacityCurve(PanelState& s, Evaluate evaluate, double allowable, CurveTarget out,
                          bool recalculateAfterLevels) {
  PanelCase& c = s.panel;
  CurveScope scope(s);
  const double bound = SearchStressBound(c);

  // Limit of sigx with sigy = 0.
  SetTransverse(c, 0);
  int k = 0;
  double u = 0;
  do {
    ++k;
    if (10.0 * k > bound) {
      ThrowSearchWithoutEnd(
          "for Sigx down to " + platform::FormatNumber(-bound, "0") + " MPa (Sigy = 0 MPa)",
          allowable);
    }
    SetLongitudinal(c, -10.0 * k);
    u = evaluate();
  } while (u < allowable);

  out.sigxLimit = c.sigx1;
  out.sigyLimit = 0;
  out.points.assign(static_cast<size_t>(k) + 1, CurvePoint{});

  scope.ShowBusy();
  int level = 0;
  SetLongitudinal(c, -0.5);
  SetTransverse(c, 5);
  do {
    do {
      c.sigy1 = c.sigy1 - 5;
      c.sigy3 = c.sigy3 - 5;
      if (-c.sigy1 > bound) {
        ThrowSearchWithoutEnd("for Sigy down to " + platform::FormatNumber(-bound, "0") +
                                  " MPa at Sigx = " + platform::FormatNumber(c.sigx1, "0.0") +
                                  " MPa",
                              allowable);
      }
      u = evaluate();
    } while (s.run.calcError.empty() && u < allowable);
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

}  // namespace

void ComputeStiffenerCapacityCurve(PanelState& s) {
  auto evaluate = [&s] {
    RecalculatePanelQuietly(s);
    switch (s.run.checkMode) {
      case Buckling:
        return s.buckling.ufStiffener;
      case Yield:
        return s.scantling.ufScantlingMax;
      default:
        return std::max(s.buckling.ufStiffener, s.scantling.ufScantlingMax);
    }
  };
  CapacityCurves& cc = s.curves;
  ComputeCapacityCurve(
      s, evaluate, s.panel.ufa,
      CurveTarget{cc.stiffCurvePoints, cc.stiffCurveSigxLimit, cc.stiffCurveSigyLimit}, false);
}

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
      s, evaluate, allowable,
      CurveTarget{cc.plateCurvePoints, cc.plateCurveSigxLimit, cc.plateCurveSigyLimit}, true);
}

}  // namespace kiravel
