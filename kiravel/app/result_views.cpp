#include "kiravel/app/result_views.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "shell/qt/result_list.h"

namespace kiravel {

namespace {

// ------------------------------------------------------------ row building

// Collects the rows and actions of one fill in the order they happen.
class FillBuilder {
 public:
  void Heading(std::string text) { fill_.rows.push_back({ResultRowKind::Heading, std::move(text), {}, {}, 0}); }
  void Note(std::string text) { fill_.rows.push_back({ResultRowKind::Note, std::move(text), {}, {}, 0}); }
  // The notices of the calculation, in red at the head of the list.
  void Notices(const RunState& run) {
    for (shell::ResultRow& row : shell::NoticeRows(run.lastCalculation)) fill_.rows.push_back(std::move(row));
  }
  // A check row; the list shows the line whether or not its text is empty.
  void Check(const ResultLine& line, const std::string& suffix = std::string()) {
    fill_.rows.push_back(shell::CheckRow(line, suffix));
  }
  void CheckIfPresent(const ResultLine& line, const std::string& suffix = std::string()) {
    if (line.present()) Check(line, suffix);
  }
  void Action(ResultListAction action) { fill_.actions.push_back({action, fill_.rows.size()}); }

  ResultListFill& fill() { return fill_; }

 private:
  ResultListFill fill_;
};

bool IsContinuous(const PanelCase& c) { return c.supportCondition == Continuous; }
bool IsSniped(const PanelCase& c) { return c.supportCondition == Sniped; }

// z_chbox and chart1 follow the case: both disabled for a sniped stiffener
// (the tick stays), for a continuous one enabled and ticked by optimizeZstar.
ZstarControls ZstarControlsOf(const PanelCase& c) { return shell::ZstarControlsOf(IsContinuous(c), c.optimizeZstar); }

void SyncZstar(FillBuilder& b, const PanelCase& c) {
  b.fill().zstar = ZstarControlsOf(c);
  b.Action(ResultListAction::SyncZstarControls);
}

void WarnIfAny(FillBuilder& b, const RunState& run) {
  if (run.calcError.empty()) return;
  b.fill().warning = run.calcError;
  b.Action(ResultListAction::ShowCalcWarning);
}

std::string StiffenerBucklingPoints(const PanelCase& c) {
  return IsContinuous(c) ? " (1 = Support, 2 = field; s = stiffener, p = plate)"
                         : " (2 = field; s = stiffener, p = plate)";
}

// The web-area note follows the shear line only while the reduction is on.
std::string ShearSuffix(const PanelState& s) {
  return s.panel.considerShear != 0 ? "     " + s.lines.shearNote : std::string();
}

void AddShearRow(FillBuilder& b, const PanelState& s) { b.CheckIfPresent(s.lines.shearLine, ShearSuffix(s)); }

// The stiffness block, guarded as the check itself: its slot keeps stale texts
// whenever the check did not run.
void AddStiffnessBlock(FillBuilder& b, const PanelState& s) {
  const PanelCase& c = s.panel;
  if (!(IsSniped(c) && c.stiffnessControl == 1)) return;
  b.Heading(std::string("STIFFENER STIFFNESS:") +
            (c.webStiffenerDirection == Transverse ? " (Transverse web stiffener) "
                                                   : " (Longitudinal web stiffener) "));
  b.CheckIfPresent(s.lines.stiffnessLine);
}

std::string PlateYieldHeading(const PanelCase& c) {
  return c.p1 != 0 ? "PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:" : "PLATE YIELD CHECK (Points A-D):";
}

std::string PlateThicknessHeading(const PanelCase& c) {
  const bool lateral = c.p1 != 0;
  if (c.safetyFormat == Lrfd) {
    return lateral ? "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):"
                   : "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 200):";
  }
  return lateral ? "PLATE THICKNESS CHECK (DNV-OS-C201, sec 6, B 300):"
                 : "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, B 200):";
}

void AddPlateThicknessBlock(FillBuilder& b, const PanelState& s) {
  if (!s.lines.plateThicknessLine.present()) return;
  b.Heading(PlateThicknessHeading(s.panel));
  b.Check(s.lines.plateThicknessLine);
}

std::string SectionModulusHeading(const PanelCase& c) {
  return c.safetyFormat == Lrfd ? "STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"
                                : "STIFFENER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, B 400):";
}

std::string YieldPoints(const PanelCase& c) {
  return IsContinuous(c) ? " (check at points 1-3, plate(p) and stiffener(s))"
                         : " (check at point 2, plate(p) and stiffener(s))";
}

std::string LeYieldText(const PanelState& s) { return platform::FormatNumber(s.yield.leYield, "#0.0"); }

// Effective width and design stresses of the stiffener buckling check.
std::string BucklingNote(const PanelState& s) {
  const BucklingResults& r = s.buckling;
  std::string note = "se = " + platform::FormatNumber(s.width.se, "#0.0") + " mm";
  note += "    Sigxsd = " + platform::FormatNumber(r.Sigxsd, "#0.0") + " MPa";
  if (static_cast<double>(r.Sigysd2) == r.Sigysd1) {
    note += "    Sigysd = " + platform::FormatNumber(r.Sigysd1, "#0.0") + " MPa";
  } else {
    note += "    Sigysd(PL1) = " + platform::FormatNumber(r.Sigysd1, "#0.0") + " MPa";
    note += "    Sigysd(PL2) = " + platform::FormatNumber(r.Sigysd2, "#0.0") + " MPa";
  }
  note += "    p0 = " + platform::FormatNumber(r.p0, "#0.000") + " MPa";
  // z* is held in metres as a 32-bit float; the product stays one as well.
  const float zstarMm = r.zstar * 1000.0f;
  note += "    z* = " + platform::FormatNumber(zstarMm, "#0.0") + " mm";
  return note;
}

// The governing interaction line: the largest of UF1s, UF1p, UF2s, UF2p.
// When the largest value is shared, the first of the tied lines in that order
// is listed, so the governing check never drops out of the list.
const ResultLine& GoverningInteractionLine(const PanelState& s) {
  const BucklingResults& r = s.buckling;
  const ResultLines& l = s.lines;
  const std::array<std::pair<double, const ResultLine*>, 4> candidates{{
      {r.UF1s, &l.uf1sLine},
      {r.UF1p, &l.uf1pLine},
      {r.UF2s, &l.uf2sLine},
      {r.UF2p, &l.uf2pLine},
  }};
  // A check that could not be made comes before any usage factor.
  if (const ResultLine* failed = shell::FirstFailedLine({&l.uf1sLine, &l.uf1pLine, &l.uf2sLine, &l.uf2pLine})) {
    return *failed;
  }
  const auto* governing = &candidates[0];
  for (const auto& candidate : candidates) {
    if (candidate.first > governing->first) governing = &candidate;
  }
  return *governing->second;
}

// ---------------------------------------------------------------- rendering

void RunAction(const ResultListFill& fill, ResultListAction action, ResultListHost& host) {
  switch (action) {
    case ResultListAction::SyncZstarControls: host.SyncZstarControls(fill.zstar); break;
    case ResultListAction::ShowCalcWarning: host.ShowCalcWarning(fill.warning); break;
    case ResultListAction::RedrawUsageFactorChart: host.RedrawUsageFactorChart(); break;
  }
}

// Adds the rows one by one and runs each action when the list holds the rows
// before it, so that a warning box shown at once (outside a calculation of the
// main window, which holds it until the list is whole) opens over the rows
// already listed.
void Render(const ResultListFill& fill, ResultListHost& host) {
  QTreeWidget* list = host.resultList();
  assert(list != nullptr);
  shell::PrepareResultList(*list);
  auto action = fill.actions.begin();
  for (std::size_t i = 0; i <= fill.rows.size(); ++i) {
    for (; action != fill.actions.end() && action->rowsBefore == i; ++action) {
      RunAction(fill, action->action, host);
    }
    if (i < fill.rows.size()) shell::AddResultRow(*list, fill.rows[i]);
  }
  shell::FitResultColumns(*list);
}

}  // namespace

// ------------------------------------------------------------------- views

ResultListFill BucklingResultRows(const PanelState& s) {
  const PanelCase& c = s.panel;
  const ResultLines& l = s.lines;
  FillBuilder b;
  b.Notices(s.run);
  if (l.pl1BucklingLine.present() || l.pl2BucklingLine.present()) {
    b.Heading("PLATE BUCKLING CHECK (DNV-RP-C201):");
    b.CheckIfPresent(l.pl1BucklingLine);
    b.CheckIfPresent(l.pl2BucklingLine);
  }
  SyncZstar(b, c);
  b.Heading("STIFFENER BUCKLING CHECK (DNV-RP-C201):" + StiffenerBucklingPoints(c));
  b.Note(BucklingNote(s));
  b.CheckIfPresent(l.uf1sLine);
  b.CheckIfPresent(l.uf1pLine);
  b.CheckIfPresent(l.uf2sLine);
  b.CheckIfPresent(l.uf2pLine);
  AddShearRow(b, s);
  if (c.p1 != 0 && s.run.inclDeformation == 1) {
    b.Heading(
        "STIFFENER DEFORMATION CHECK: (Based on same effective width for plate as for Stiffener buckling check) ");
    b.CheckIfPresent(l.deformationLine);
  }
  AddStiffnessBlock(b, s);
  WarnIfAny(b, s.run);
  b.Action(ResultListAction::RedrawUsageFactorChart);
  return std::move(b.fill());
}

ResultListFill ScantlingResultRows(const PanelState& s) {
  const PanelCase& c = s.panel;
  const ResultLines& l = s.lines;
  FillBuilder b;
  b.Notices(s.run);
  b.Heading(PlateYieldHeading(c));
  b.CheckIfPresent(l.plateYieldLine);
  b.CheckIfPresent(l.plateLateralLine);
  AddPlateThicknessBlock(b, s);
  b.Heading("STIFFENER YIELD CHECK:" + YieldPoints(c) + ".  Effective width se = " + LeYieldText(s));
  b.Check(l.yieldPLine);
  b.Check(l.yieldSLine);
  if (c.p1 != 0) {
    b.Heading(SectionModulusHeading(c));
    b.Note(YieldPoints(c) + " Effective width se = " + LeYieldText(s) + " mm");
    b.CheckIfPresent(l.modulusPLine);
    b.CheckIfPresent(l.modulusSLine);
  }
  return std::move(b.fill());
}

ResultListFill AllResultRows(const PanelState& s) {
  const PanelCase& c = s.panel;
  const ResultLines& l = s.lines;
  const BucklingResults& br = s.buckling;
  const ScantlingResults& sr = s.scantling;
  FillBuilder b;
  b.Notices(s.run);
  if (l.pl1BucklingLine.present() || l.pl2BucklingLine.present()) {
    b.Heading("PLATE BUCKLING CHECK (DNV-RP-C201): ");
    // With equal spacings the PL1 line is worded for both fields.
    b.Check(c.s1 == c.s2 ? l.pl1BucklingLine : shell::ListedLine(br.UFp1 > br.UFp2, l.pl1BucklingLine, l.pl2BucklingLine));
  }
  SyncZstar(b, c);
  b.Heading("STIFFENER BUCKLING CHECK (DNV-RP-C201): " + StiffenerBucklingPoints(c));
  b.CheckIfPresent(GoverningInteractionLine(s));
  AddShearRow(b, s);
  WarnIfAny(b, s.run);
  b.Heading(PlateYieldHeading(c));
  b.CheckIfPresent(shell::ListedLine(sr.UFpyield > sr.UFplat, l.plateYieldLine, l.plateLateralLine));
  AddPlateThicknessBlock(b, s);
  b.Heading("STIFFENER YIELD CHECK:" + YieldPoints(c) + ". Effective width se = " + LeYieldText(s));
  b.Check(shell::ListedLine(sr.UFyp > sr.UFys, l.yieldPLine, l.yieldSLine));
  if (c.p1 != 0) {
    b.Heading(SectionModulusHeading(c) + YieldPoints(c));
    b.Note("Effective width se = " + LeYieldText(s) + " mm calculated according to " +
           (c.safetyFormat == Lrfd ? "DNV OS C101, sec 5, G400, Np>5" : "DNV OS C201, sec 6, C400, Np>5"));
    b.CheckIfPresent(shell::ListedLine(sr.UFzp > sr.UFzs, l.modulusPLine, l.modulusSLine));
  }
  AddStiffnessBlock(b, s);
  return std::move(b.fill());
}

void ListBucklingResults(const PanelState& s, ResultListHost& host) { Render(BucklingResultRows(s), host); }
void ListScantlingResults(const PanelState& s, ResultListHost& host) { Render(ScantlingResultRows(s), host); }
void ListAllResults(const PanelState& s, ResultListHost& host) { Render(AllResultRows(s), host); }

}  // namespace kiravel
