#pragma once
// Shared pieces of the stiffener buckling, interaction and z* tests.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"

namespace kiravel::testing {

// A view that remembers the last text and enabled state of every control.
class RecordingView : public PanelView {
 public:
  void ShowText(std::string_view control, const std::string& text) override {
    texts[std::string(control)] = text;
  }
  void SetEnabled(std::string_view control, bool enabled) override {
    enabled_[std::string(control)] = enabled;
  }
  bool Shown(const std::string& control) const { return texts.count(control) != 0; }
  bool Enabled(const std::string& control) const {
    const auto it = enabled_.find(control);
    return it != enabled_.end() && it->second;
  }
  bool EnabledSet(const std::string& control) const { return enabled_.count(control) != 0; }

  std::map<std::string, std::string> texts;

 private:
  std::map<std::string, bool> enabled_;
};

// The steps of a calculation that come before the stiffener buckling check.
inline void RunChainToSection(PanelState& s) {
  s.run.calcError.clear();
  CorrectPanelInput(s);
  SetCurrentPanelStiffener(s, s.panel.stiffenerType);
  LookUpFyp(s, s.panel.fypMatIndex);
  LookUpFys(s, s.panel.fysMatIndex);
  ComputePanelDesignStresses(s);
  ComputeStiffenerEffectiveWidths(s);
  SetYieldPlateWidth(s);
  CheckPlateBuckling(s);
  ComputeStiffenerEffectiveSection(s);
}

// Inputs of the interaction equations set by hand: every resistance differs,
// so that an equation that reads the wrong one shows. NSd = 100 kN,
// Ne = 500 kN (A = 0.8), u = 0.03, z* = 0.04 m.
inline void SetInteractionInputs(PanelState& s) {
  BucklingResults& b = s.buckling;
  s.panel.ufa = 1.0f;
  b.NSd = 100;
  b.Ne = 500;
  b.u = 0.03f;
  b.zstar = 0.04f;
  b.NksRd1 = 1000;
  b.NkpRd1 = 1200;
  b.NksRd2 = 1100;
  b.NkpRd2 = 1300;
  b.NRd1 = 1500;
  b.NRd2 = 1600;
  b.Ms1Rd = 50;
  b.Ms2Rd = 55;
  b.Mst1Rd = 60;
  b.Mst2Rd = 65;
  b.Mp1Rd = 80;
  b.Mp2Rd = 85;
  b.M1Sdmax = 20;
  b.M2Sdmax = 10;
  b.M1Sdmin = 12;
  b.M2Sdmin = 6;
}

inline bool TextIsClean(const std::string& text) {
  return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos &&
         text.find("NaN") == std::string::npos && text.find("Inf") == std::string::npos;
}

// No result of the stiffener check and no text of its lines is NaN or infinite.
inline void ExpectCleanStiffenerResults(const PanelState& s) {
  const BucklingResults& b = s.buckling;
  const double values[] = {b.Lk,     b.pf,     b.lkRec,  b.Tautf,  b.NSd,     b.kc1,    b.kc2,
                           b.c01,    b.c02,    b.p0,     b.pSdmax, b.pSdmin,  b.M1Sdmax, b.M1Sdmin,
                           b.M2Sdmax, b.M2Sdmin, b.NksRd1, b.NkpRd1, b.NksRd2, b.NkpRd2, b.NRd1,
                           b.NRd2,   b.Ne,     b.Mst1Rd, b.Mst2Rd, b.Mp1Rd,   b.Mp2Rd,  b.Ms1Rd,
                           b.Ms2Rd,  b.u,      b.UF1s,   b.UF1p,   b.UF2s,    b.UF2p,   b.zstar,
                           b.ufInteractionMax, b.ufStiffener, s.panel.lkc, s.panel.lks};
  for (const double v : values) EXPECT_TRUE(std::isfinite(v));
  const ResultLines& l = s.lines;
  for (const ResultLine* line : {&l.uf1sLine, &l.uf1pLine, &l.uf2sLine, &l.uf2pLine, &l.shearLine,
                                 &l.deformationLine}) {
    EXPECT_TRUE(TextIsClean(line->valueText + line->ratioText + line->reference)) << line->valueText;
  }
}

}  // namespace kiravel::testing
