#include "solvane/app/girder_result_list.h"

#include <array>
#include <utility>

#include "platform/number_format.h"

namespace solvane {
namespace {

using platform::FormatNumber;
using shell::ResultRow;
using shell::ResultRowKind;

class Rows {
 public:
  explicit Rows(GirderResultView& view) : view_(view) {}
  void Heading(std::string text) { view_.rows.push_back({ResultRowKind::Heading, std::move(text), {}, {}, 0}); }
  void Note(std::string text) { view_.rows.push_back({ResultRowKind::Note, std::move(text), {}, {}, 0}); }
  void Check(const ResultLine& line, const std::string& suffix = {}) {
    view_.rows.push_back(
        {ResultRowKind::Check, line.text + line.valueText + suffix, line.ratioText, line.reference, line.colour});
  }
  void CheckIfPresent(const ResultLine& line, const std::string& suffix = {}) {
    if (line.present()) Check(line, suffix);
  }

 private:
  GirderResultView& view_;
};

bool IsContinuous(const GirderCase& c) { return c.supportCondition == Continuous; }

std::string BucklingLegend(const GirderCase& c) {
  return IsContinuous(c) ? " (1 = Support, 2 = field  g = girder, p = plate)" : " (2 = field  g = girder, p = plate)";
}

std::string YieldPoints(const GirderCase& c) {
  return IsContinuous(c) ? "(check at points 1-2, plate(p) and girder(g)). "
                         : "(check at point 2, plate(p) and girder(g)). ";
}

std::string YieldReference(const GirderCase& c) {
  return c.safetyFormat == Lrfd ? " , ref DNV OS C101, sec 5, G400" : " , ref DNV OS C201, sec 6, C400";
}

std::string ModulusHeading(const GirderCase& c) {
  return c.safetyFormat == Lrfd ? "GIRDER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, G 600):"
                                : "GIRDER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, C 600):";
}

std::string WebAreaHeading(const GirderCase& c) {
  return c.safetyFormat == Lrfd ? "GIRDER WEB AREA: (DNV-OS-C101, sec 5, G 603):"
                                : "GIRDER WEB AREA: (DNV-OS-C201, sec 6, C 603):";
}

std::string LeYield(const GirderState& s) { return FormatNumber(s.width.leYield, "#0.0"); }

std::string ShearSuffix(const GirderState& s) {
  return s.girder.considerShear != 0 ? "     " + s.lines.shearNote : std::string();
}

GirderResultView::Zstar ZstarOf(const GirderCase& c) {
  if (!IsContinuous(c)) return {};
  const bool optimize = c.optimizeZstar == 1;
  return {true, optimize, optimize};
}

std::string InfoLine(const GirderState& s) {
  const EffectiveWidth& w = s.width;
  std::string line = "Le = " + FormatNumber(w.Le, "#0.0");
  if (s.girder.widthMethod == Method1 && w.LeBending != w.Le) {
    line += " / " + FormatNumber(w.LeBending, "#0.0") + " mm (buckling/bending, ref ch 8.4.2)";
  } else {
    line += " mm";
  }
  line += "    Sigxsd = " + FormatNumber(w.Sigxsd, "#0.0") + " MPa";
  line += "    p0 = " + FormatNumber(s.buckling.p0, "#0.000") + " MPa";
  line += "    z* = " + FormatNumber(1000 * s.buckling.zstar, "#0.0") + " mm";
  return line;
}

void YieldBlock(Rows& rows, const GirderState& s) {
  const ScantlingResults& r = s.scantling;
  rows.Check(r.UFyp > r.UFyg ? s.lines.yieldPLine : s.lines.yieldGLine);
}

void WebAreaBlock(Rows& rows, const GirderState& s) {
  if (!s.lines.webAreaLine.present()) return;
  rows.Heading(WebAreaHeading(s.girder));
  rows.Check(s.lines.webAreaLine);
}

}  // namespace

const ResultLine& GoverningGirderLine(const GirderState& s) {
  const BucklingResults& b = s.buckling;
  const ResultLines& l = s.lines;
  if (s.girder.onlyPoint2 == 1) return b.UF2g > b.UF2p ? l.uf2gLine : l.uf2pLine;
  const std::array<std::pair<double, const ResultLine*>, 4> lines{{
      {b.UF1g, &l.uf1gLine}, {b.UF1p, &l.uf1pLine}, {b.UF2g, &l.uf2gLine}, {b.UF2p, &l.uf2pLine}}};
  // Of tied largest factors the first in this order is listed.
  const std::pair<double, const ResultLine*>* governing = &lines[0];
  for (const auto& line : lines) {
    if (line.first > governing->first) governing = &line;
  }
  return *governing->second;
}

GirderResultView GirderBucklingRows(const GirderState& s) {
  const GirderCase& c = s.girder;
  GirderResultView view;
  view.ratioWidth = 0.10;
  view.zstar = ZstarOf(c);
  view.showsError = true;
  Rows rows(view);
  rows.Heading("GIRDER BUCKLING CONTROL: " + BucklingLegend(c));
  rows.Note(InfoLine(s));
  rows.CheckIfPresent(s.lines.uf1gLine);
  rows.CheckIfPresent(s.lines.uf1pLine);
  rows.CheckIfPresent(s.lines.uf2gLine);
  rows.CheckIfPresent(s.lines.uf2pLine);
  rows.CheckIfPresent(s.lines.shearLine, ShearSuffix(s));
  const ResultLine& tripping = s.lines.trippingLine;
  rows.Note(tripping.text + " =  " + tripping.valueText + "  " + tripping.reference);
  return view;
}

GirderResultView GirderSummaryRows(const GirderState& s) {
  const GirderCase& c = s.girder;
  GirderResultView view;
  view.ratioWidth = 0.08;
  view.zstar = ZstarOf(c);
  view.showsError = true;
  Rows rows(view);
  rows.Heading("GIRDER BUCKLING CONTROL: " + BucklingLegend(c));
  rows.CheckIfPresent(GoverningGirderLine(s));
  rows.CheckIfPresent(s.lines.shearLine, ShearSuffix(s));
  rows.Heading("GIRDER YIELD CHECK:" + YieldPoints(c) + "Effective width Le = " + LeYield(s) + YieldReference(c));
  YieldBlock(rows, s);
  if (c.p1 != 0) {
    rows.Heading(ModulusHeading(c) + (IsContinuous(c) ? " (check at points 1-3, plate(p) and girder(g))"
                                                      : " (check at point 2, plate(p) and girder(g))"));
    const ScantlingResults& r = s.scantling;
    rows.CheckIfPresent(r.UFzp > r.UFzg ? s.lines.modulusPLine : s.lines.modulusGLine);
  }
  WebAreaBlock(rows, s);
  return view;
}

GirderResultView GirderYieldRows(const GirderState& s) {
  const GirderCase& c = s.girder;
  GirderResultView view;
  view.ratioWidth = 0.08;
  Rows rows(view);
  rows.Heading("GIRDER YIELD CHECK:");
  rows.Note(YieldPoints(c) + "Effective width Le = " + LeYield(s) + YieldReference(c));
  rows.Check(s.lines.yieldPLine);
  rows.Check(s.lines.yieldGLine);
  if (c.p1 != 0) {
    rows.Heading(ModulusHeading(c));
    rows.Note((IsContinuous(c) ? " (check at points 1-3, plate(p) and girder(g)) "
                               : " (check at point 2, plate(p) and girder(g)) ") +
              std::string("Effective width Le = ") + LeYield(s) + " mm calculated according to " +
              (c.safetyFormat == Lrfd ? "DNV OS C101, sec 5, G400, Np>5" : "DNV OS C201, sec 6, C400, Np>5"));
    rows.CheckIfPresent(s.lines.modulusPLine);
    rows.CheckIfPresent(s.lines.modulusGLine);
  }
  WebAreaBlock(rows, s);
  return view;
}

GirderResultView GirderResultRows(const GirderState& s, int16_t checkMode) {
  switch (checkMode) {
    case Buckling: return GirderBucklingRows(s);
    case Yield: return GirderYieldRows(s);
    default: return GirderSummaryRows(s);
  }
}

}  // namespace solvane
