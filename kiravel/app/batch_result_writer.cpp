// The batch result writer: a header line, then per row of the database either
// its comment text or the 68 columns of its case and results, tab-separated,
// lines ending with CR LF, numbers with the locale's decimal separator.

#include <array>
#include <string_view>
#include <utility>

#include "kiravel/app/batch_database.h"
#include "kiravel/engine/panel_view.h"
#include "shell/batch_database.h"
#include "shell/batch_quiet_run.h"
#include "shell/batch_row.h"
#include "shell/batch_run.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"

namespace kiravel {
namespace {

using platform::FormatNumber;
using platform::FormatSingle;

constexpr std::array<std::string_view, 68> kColumnLabels = {
    "Project:", "Identification:", "Design-method:", "Allow/Basic Usage Factor", "Material-plate:",
    "Material-stiff:", "E-modulus:", "Materialfactor:", "z*-optimize:", "Cont Stiffener:",
    "Rec lk/m-values:", " Lk", " mf", " ms", "kpp:", "Webreduction Vsd>0.5*Vrd:", "Profile", "L", "Lg",
    "t", "s1", "s2", "Lt", "SigxA", "SigxB", "SigyA", "SigyC", "Tau", "pd", "z*", "se", "Sigxsd", "p0",
    "Nsd", "NRd1", "NRd2", "NksRd1", "NksRd2", "NkpRd1", "NkpRd2", "Ne", "M1Sdmax", "M1Sdmin",
    "M2Sdmax", "M2Sdmin", "Ms1Rd", "Ms2Rd", "Mst1Rd", "Mst2Rd", "Mp1Rd", "Mp2Rd", "u", "UFp1", "UFp2",
    "UF1s", "UF1p", "UF2s", "UF2p", "UFv", "Yield", "UFpyield", "UFplat", "UFt", "UFyp", "UFys", "UFzp",
    "UFzs", "Comment"};

using shell::kNoValue;

using shell::ResultLineBuilder;

// Results that some cases leave untouched start every row at 0.
void ClearUntouchedResults(BucklingResults& b) {
  b.NSd = 0;
  b.NRd2 = 0;
  b.NksRd2 = 0;
  b.NkpRd2 = 0;
  b.Ne = 0;
  b.Ms1Rd = 0;
  b.Ms2Rd = 0;
  b.Mst2Rd = 0;
  b.Mp2Rd = 0;
}

}  // namespace

std::string BatchResultHeader() {
  ResultLineBuilder line;
  for (const std::string_view label : kColumnLabels) line.Add(label);
  return line.Take();
}

namespace {

// The code and the dimensions: H "00", B "00", tw "0.0", tf "#0.0", a "#0.0";
// FB and BF have H and tw only, RHS and TPZ no tf.
std::string ProfileText(int16_t type, double H, double B, double tw, double tf, double a) {
  const auto dims = [&](std::string_view code, int count) {
    std::string text(code);
    text += FormatNumber(H, "00");
    if (count == 2) return text + "x" + FormatNumber(tw, "0.0");
    text += "x" + FormatNumber(B, "00") + "x" + FormatNumber(tw, "0.0");
    if (count >= 4) text += "x" + FormatNumber(tf, "#0.0");
    if (count >= 5) text += "x" + FormatNumber(a, "#0.0");
    return text;
  };
  switch (type) {
    case section::LTable: return dims("LR", 4);
    case section::LBuiltUp: return dims("LW", 5);
    case section::TBuiltUp: return dims("TG", 4);
    case section::FlatbarBuiltUp: return dims("FB", 2);
    case section::BulbFlat: return dims("BF", 2);
    case section::Rhs: return dims("RHS", 3);
    case section::Trapez: return dims("TPZ", 3);  // its dimension a is not written
    case section::IBuiltUp: return dims("IG", 4);
    default: return {};
  }
}

// Columns 1 to 29: the case as loaded. lkColumns holds columns 12 to 14. A
// row that was not calculated writes the columns that refused it as they
// read out of range (refused).
void AddInputColumns(ResultLineBuilder& line, const PanelCase& c, const std::array<std::string, 3>& lkColumns,
                     const std::string& profile, const shell::InputRangeCheck& refused = shell::InputRangeCheck()) {
  const bool continuous = c.supportCondition == Continuous;
  shell::AddCaseLeadColumns(line, c.proj, c.ident, c.safetyFormat == Lrfd, c.ufa, c.fyp, c.fys, c.e, c.gm,
                            c.optimizeZstar != 0, refused);
  line.Add(refused.Written("Cont Stiffener", continuous ? "Yes" : "No"));
  const bool recommended = (continuous ? c.contUserValues : c.snipedUserValues) == Recommended;
  line.Add(refused.Written("Rec lk/m-values", recommended ? "Yes" : "No"));
  for (const std::string& column : lkColumns) line.Add(column);
  line.Add(refused.Written("kpp", c.plateFixation != 0 ? "0.5" : "1.0"));
  line.Add(refused.Written("Webreduction Vsd>0.5*Vrd", c.considerShear != 0 ? "Yes" : "No"));
  line.Add(refused.Written("Profile", profile));
  const std::pair<std::string_view, double> values[] = {
      {"L", c.l},         {"Lg", c.lg},       {"t", c.t},         {"s1", c.s1},       {"s2", c.s2},
      {"Lt", c.lt},       {"SigxA", c.sigx1}, {"SigxB", c.sigx2}, {"SigyA", c.sigy1}, {"SigyC", c.sigy3},
      {"Tau", c.tau1},    {"pd", c.p1}};
  for (const auto& [column, value] : values) {
    line.Add(refused.Written(column, FormatSingle(static_cast<float>(value))));
  }
}

}  // namespace

std::string BatchProfileText(const PanelState& s) {
  const StiffenerProfile& p = s.stiffener;
  return ProfileText(s.panel.stiffenerType, p.H, p.B, p.tw, p.tf, p.a);
}

std::string FormatRefusedBatchLine(const PanelState& s, const BatchDatabase& db, size_t i,
                                   const std::string& comment) {
  // The row as it stands in the file, whatever part of it was loaded.
  PanelCase c = s.panel;
  CopyBatchRowToCase(c, s.materials, db, i);
  const shell::InputRangeCheck refused = BatchRowInputCheck(db, i);
  const std::array<std::string, 3> lk = shell::RefusedBatchBucklingColumns(refused, db, i);
  ResultLineBuilder line;
  // The dimensions as the row gives them: the stiffener is never set from
  // them. A code that gives no profile stands as typed.
  const int16_t type = db.dbStiffenerType[i];
  AddInputColumns(line, c, lk,
                  type == kUnknownProfile
                      ? db.dbStiffenerText[i]
                      : ProfileText(type, db.dbStiffenerH[i], db.dbStiffenerB[i], db.dbStiffenerTw[i],
                                    db.dbStiffenerTf[i], db.dbStiffenerEcc[i]),
                  refused);
  while (line.count() < static_cast<int>(kColumnLabels.size()) - 1) line.Add(kNoValue);
  line.Add(comment);
  return line.Take();
}

std::string FormatBatchResultLine(const PanelState& s) {
  const PanelCase& c = s.panel;
  const BucklingResults& b = s.buckling;
  const ScantlingResults& y = s.scantling;
  const bool continuous = c.supportCondition == Continuous;
  ResultLineBuilder line;
  AddInputColumns(line, c,
                  {FormatNumber(b.Lk, "0"), FormatNumber(continuous ? c.mcf : c.msf, "0.0"),
                   continuous ? FormatNumber(c.mcs, "0.0") : std::string(kNoValue)},
                  BatchProfileText(s));
  // Results, columns 30 to 68. z* is held in m; the column shows mm.
  line.Number(static_cast<float>(b.zstar * 1000.0f), "0.0");
  line.Number(s.width.se, "00.0");
  line.Number(b.Sigxsd, "00.0");
  line.Number(b.p0, "0.000");
  shell::AddBeamColumnForceColumns(line, b, continuous);
  line.Number(b.Mst1Rd, "0.0");
  line.Number(b.Mst2Rd, "0.0");
  line.Number(b.Mp1Rd, "0.0");
  line.Number(b.Mp2Rd, "0.0");
  line.Number(b.u, "0.000");
  // A condition of the calculation (calcError) leaves every usage factor in
  // doubt, a check not made (the axial force at the Euler load) its own: the
  // row keeps its other numbers and says why in its comment.
  const bool shown = s.run.calcError.empty();
  const ResultLines& l = s.lines;
  line.Usage(shown, b.UFp1, l.pl1BucklingLine);
  // With equal spacings the PL1/PL2 line stands for both fields.
  line.Usage(shown, b.UFp2, c.s1 != c.s2 ? l.pl2BucklingLine : l.pl1BucklingLine);
  shell::AddInteractionColumns(line, continuous, b.UF1s, b.UF1p, b.UF2s, b.UF2p,
                               {l.uf1sLine, l.uf1pLine, l.uf2sLine, l.uf2pLine}, shown);
  line.Usage(shown, b.UFv, l.shearLine);
  line.Add(kBatchYieldMark);
  line.Usage(shown, y.UFpyield, l.plateYieldLine);
  line.Usage(shown, y.UFplat, l.plateLateralLine);
  line.Usage(shown, y.UFt, l.plateThicknessLine);
  line.Usage(shown, y.UFyp, l.yieldPLine);
  line.Usage(shown, y.UFys, l.yieldSLine);
  line.Usage(shown, y.UFzp, l.modulusPLine);
  line.Usage(shown, y.UFzs, l.modulusSLine);
  if (const std::string failure = shell::UnmadeCheckComment(s.run.lastCalculation); !failure.empty()) {
    line.Add(failure);
  } else {
    line.Add(shown ? shell::kCalcOk : shell::kSigyStressTooHigh);
  }
  return line.Take();
}

namespace {

// The panel's rows as the shared run writes them.
class PanelRowRun : public shell::DatabaseRowRun<BatchDatabase> {
 public:
  PanelRowRun(PanelState& s, const BatchDatabase& db) : DatabaseRowRun(db), s_(s) {}
  shell::CheckedRow CheckedLine(size_t i) override {
    ClearUntouchedResults(s_.buckling);
    const std::string refused = LoadPanelDatabaseRow(s_, db_, static_cast<int16_t>(i));
    // A profile not found: its comment in the file, the profile in the note.
    if (!refused.empty()) throw shell::BatchRowRefused(refused, shell::RefusedRowNote(refused, db_.dbProfileNotFound[i]));
    shell::RequireCalculated(s_.run.lastCalculation);
    return {FormatBatchResultLine(s_), shell::UnmadeCheckComment(s_.run.lastCalculation)};
  }
  std::string FailedLine(size_t i, const std::string& comment) override {
    return FormatRefusedBatchLine(s_, db_, i, comment);
  }
  std::string_view CommentColumn() const override { return "Comment"; }

 private:
  PanelState& s_;
};

}  // namespace

shell::BatchRunNotes SavePanelDatabaseResults(PanelState& s, BatchDatabase& db, const std::string& path) {
  PanelRowRun rows(s, db);
  shell::BatchRunNotes notes = shell::RunBatchQuietly<PanelView, MessageIcon>(
      s, ShowBatchCase, path, BatchResultHeader(), static_cast<size_t>(db.dbRowCount), rows);
  db.dbSelected = 0;
  return notes;
}

}  // namespace kiravel
