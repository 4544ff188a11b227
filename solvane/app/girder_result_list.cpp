/*
 * Builds the girder result list's rows without any widget. A local Rows helper appends headings,
 * notes and check rows to a GirderResultView in call order. Each view starts with the calculation
 * notices and any held extra loads, then adds its check blocks. GirderResultRows picks the view by
 * check mode, and GoverningGirderLine picks the one buckling line that the combined view lists.
 */
#include "solvane/app/girder_result_list.h"

#include <array>
#include <utility>

#include "solvane/engine/girder_result_texts.h"

namespace solvane {
namespace {

using shell::ResultRow;
using shell::ResultRowKind;

// Appends to the view it was given, so that view must outlive the helper; rows appear in the order
// of the calls.
class Rows {
 public:
  explicit Rows(GirderResultView& view) : view_(view) {}
  void Heading(std::string text) { view_.rows.push_back({ResultRowKind::Heading, std::move(text), {}, {}, 0}); }
  void Note(std::string text) { view_.rows.push_back({ResultRowKind::Note, std::move(text), {}, {}, 0}); }
  // The notices of the calculation, in red at the head of the list.
  void Notices(const RunState& run) {
    // Every view calls this first, so the notices end up ahead of all other rows.
    for (shell::ResultRow& row : shell::NoticeRows(run.lastCalculation)) view_.rows.push_back(std::move(row));
  }
  // The extra loads of an imported file, which no field shows, named in
  // every view while the case holds them.
  void ExtraLoads(const GirderCase& c) {
    if (HoldsExtraLoads(c)) Note(GirderExtraLoadsLine(c));
  }
  void Check(const ResultLine& line, const std::string& suffix = {}) {
    view_.rows.push_back(shell::CheckRow(line, suffix));
  }
  // Lines whose present() is false add no row at all, not even an empty one.
  void CheckIfPresent(const ResultLine& line, const std::string& suffix = {}) {
    if (line.present()) Check(line, suffix);
  }

 private:
  GirderResultView& view_;
};

void YieldBlock(Rows& rows, const GirderState& s) {
  const ScantlingResults& r = s.scantling;
  // Lists one yield line: the plate line when UFyp exceeds UFyg, otherwise the girder line. For
  // example, UFyp 0.8 and UFyg 0.8 tie, so the girder line is listed.
  rows.Check(shell::ListedLine(r.UFyp > r.UFyg, s.lines.yieldPLine, s.lines.yieldGLine));
}

void WebAreaBlock(Rows& rows, const GirderState& s) {
  if (!s.lines.webAreaLine.present()) return;
  rows.Heading(GirderWebAreaHeading(s.girder));
  rows.Check(s.lines.webAreaLine);
}

}  // namespace

const ResultLine& GoverningGirderLine(const GirderState& s) {
  const BucklingResults& b = s.buckling;
  const ResultLines& l = s.lines;
  // With only point 2, the point-1 factors are ignored. For example, UF2g 0.7 and UF2p 0.7 tie, so
  // uf2pLine is returned.
  if (s.girder.onlyPoint2 == 1) return shell::ListedLine(b.UF2g > b.UF2p, l.uf2gLine, l.uf2pLine);
  const std::array<std::pair<double, const ResultLine*>, 4> lines{{
      {b.UF1g, &l.uf1gLine}, {b.UF1p, &l.uf1pLine}, {b.UF2g, &l.uf2gLine}, {b.UF2p, &l.uf2pLine}}};
  // A check that could not be made comes before any usage factor.
  if (const ResultLine* failed = shell::FirstFailedLine({&l.uf1gLine, &l.uf1pLine, &l.uf2gLine, &l.uf2pLine})) {
    return *failed;
  }
  // Of tied largest factors the first in this order is listed.
  const std::pair<double, const ResultLine*>* governing = &lines[0];
  for (const auto& line : lines) {
    // Because the test is strict, a tie keeps the earlier entry. With UF1g 0.9, UF1p 0.9, UF2g 0.5
    // and UF2p 0.4, uf1gLine stays governing.
    if (line.first > governing->first) governing = &line;
  }
  return *governing->second;
}

GirderResultView GirderBucklingRows(const GirderState& s) {
  const GirderCase& c = s.girder;
  GirderResultView view;
  // The buckling view shows calcError and gives the ratio column 0.10 of the width; the yield and
  // combined views use 0.08.
  view.ratioWidth = 0.10;
  view.showsError = true;
  Rows rows(view);
  rows.Notices(s.run);
  rows.ExtraLoads(c);
  rows.Heading("GIRDER BUCKLING CONTROL: " + GirderBucklingLegend(c));
  rows.Note(GirderBucklingInfoLine(s));
  rows.CheckIfPresent(s.lines.uf1gLine);
  rows.CheckIfPresent(s.lines.uf1pLine);
  rows.CheckIfPresent(s.lines.uf2gLine);
  rows.CheckIfPresent(s.lines.uf2pLine);
  rows.CheckIfPresent(s.lines.shearLine, GirderShearSuffix(s));
  rows.Note(GirderTrippingRow(s.lines));
  return view;
}

GirderResultView GirderSummaryRows(const GirderState& s) {
  const GirderCase& c = s.girder;
  GirderResultView view;
  view.ratioWidth = 0.08;
  view.showsError = true;
  Rows rows(view);
  rows.Notices(s.run);
  rows.ExtraLoads(c);
  rows.Heading("GIRDER BUCKLING CONTROL: " + GirderBucklingLegend(c));
  // Only the single governing buckling line is listed here, and nothing is listed when that line
  // is absent.
  rows.CheckIfPresent(GoverningGirderLine(s));
  rows.CheckIfPresent(s.lines.shearLine, GirderShearSuffix(s));
  rows.Heading("GIRDER YIELD CHECK:" + GirderYieldPoints(c) + "Effective width Le = " + GirderYieldWidth(s) + GirderYieldReference(c));
  YieldBlock(rows, s);
  if (c.p1 != 0) {
    rows.Heading(GirderModulusHeading(c) + GirderModulusPoints(c));
    const ScantlingResults& r = s.scantling;
    // UFzp above UFzg lists the plate line; otherwise, including a tie, the girder line is listed.
    rows.CheckIfPresent(shell::ListedLine(r.UFzp > r.UFzg, s.lines.modulusPLine, s.lines.modulusGLine));
  }
  WebAreaBlock(rows, s);
  return view;
}

GirderResultView GirderYieldRows(const GirderState& s) {
  const GirderCase& c = s.girder;
  GirderResultView view;
  view.ratioWidth = 0.08;
  Rows rows(view);
  rows.Notices(s.run);
  rows.ExtraLoads(c);
  rows.Heading("GIRDER YIELD CHECK:");
  rows.Note(GirderYieldPoints(c) + "Effective width Le = " + GirderYieldWidth(s) + GirderYieldReference(c));
  // Both yield lines are listed unconditionally, whereas the combined view picks only one of them.
  rows.Check(s.lines.yieldPLine);
  rows.Check(s.lines.yieldGLine);
  if (c.p1 != 0) {
    rows.Heading(GirderModulusHeading(c));
    rows.Note(GirderModulusPoints(c) + " Effective width Le = " + GirderYieldWidth(s) + " mm calculated according to " +
              GirderModulusRule(c));
    rows.CheckIfPresent(s.lines.modulusPLine);
    rows.CheckIfPresent(s.lines.modulusGLine);
  }
  WebAreaBlock(rows, s);
  return view;
}

// Any mode other than Buckling or Yield, including an unexpected value, gets the combined view.
GirderResultView GirderResultRows(const GirderState& s, int16_t checkMode) {
  switch (checkMode) {
    case Buckling: return GirderBucklingRows(s);
    case Yield: return GirderYieldRows(s);
    default: return GirderSummaryRows(s);
  }
}

}  // namespace solvane
