#pragma once
// The fields of a data row of a batch database, with the conversions of the
// batch formats, and the profile columns: a code ("LR", "LW", "TG", "FB",
// "BF", "RHS", "TPZ", "IG") and its dimensions joined by a lower-case "x".

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/number_format.h"
#include "shell/batch_run.h"
#include "shell/refused_input.h"
#include "shell/result_text.h"

namespace shell {

// The fields of a data row and the column that each field belongs to, named
// as the result file's header names it (without the colon).
class BatchRowFields {
 public:
  BatchRowFields(const std::vector<std::string_view>& fields, std::span<const std::string_view> columns)
      : fields_(fields), columns_(columns) {}

  // A missing field raises IndexOutOfRange.
  std::string_view Text(size_t k) const;
  // The number of field k, read alike in every locale (ParseLeadingNumber:
  // the leading number, an empty cell 0). A cell without a leading number,
  // or with one beyond the range of a single, is kept as a cell of no number
  // of its column and reads 0: the row is refused for that column, and the
  // reading goes on.
  float Number(size_t k);
  // A number within a field (a dimension of a profile), read as Number reads
  // one; nothing for a text that holds none (the caller keeps its cell,
  // NoNumber).
  static std::optional<float> Parse(std::string_view text);
  // Field k holds no number where the row needs one: its column and cell.
  void NoNumber(size_t k, std::string cell);
  size_t size() const { return fields_.size(); }
  // The cells that held no number, in the order they were read.
  const std::vector<BatchCell>& noNumbers() const { return noNumbers_; }

 private:
  const std::vector<std::string_view>& fields_;
  std::span<const std::string_view> columns_;
  std::vector<BatchCell> noNumbers_;
};

// A profile of a batch row: its ProfileTypeCode and dimensions (mm). A is the
// trapezoid's a, Ecc the flange eccentricity of a built-up L; Tw is also the
// thickness of a flat bar, a bulb flat, an RHS and a trapezoid.
struct BatchProfile {
  int16_t type = 0;
  float H = 0, B = 0, A = 0, Tw = 0, Tf = 0, Ecc = 0;
  // Every dimension held a number (for an L or a bulb flat of a table, one
  // above zero): a table's row can be looked up by them.
  bool numbers = true;
};

// The profile of a code and its dimension field. An "LW" profile reads five
// dimensions when lwEccentricity is true (H, B, tw, tf, eccentricity), else
// four. Nothing for a code outside the list (compared exactly); fewer
// dimensions than the code needs raise IndexOutOfRange naming the column as
// the result file's header names it ("Subscript out of range (3 dimensions in
// column Girder where TG needs 4)"). A dimension that is no number reads 0,
// and the row keeps the profile's cells, code and dimensions joined, as a
// cell of no number of the column; so does an "LR" or "BF" with a dimension
// at zero or below (an empty one reads 0), which no table holds.
std::optional<BatchProfile> ReadBatchProfile(BatchRowFields& row, size_t codeField, bool lwEccentricity,
                                             std::string_view column);

// A profile's two cells as a note names a profile that no table or code
// gives: the code and the dimensions ("BF 375x14"); an empty cell is named
// as one ("(no code) 1500x300", "XX (no dimensions)"), and both empty as the
// column ("Girder empty").
std::string BatchProfileCells(std::string_view code, std::string_view dims, std::string_view column);

// A profile's two cells as the result file writes a profile that no code
// gives: the code and the dimensions joined ("XX400x30"), an empty code
// named as one ("(no code)1200x300x12x15"), both empty as nothing.
std::string TypedBatchProfile(std::string_view code, std::string_view dims);

// Columns 2 to 8 of a panel or girder data row: the design method must be 0
// or 1, the usage factor and the material factor within the main window's
// ranges (kUfField, kGmField), the two yield strengths and E positive, and
// the z* optimisation 0 or 1 (the choices as the row gives them: 1.4 is no
// choice, whatever it would round to).
void CheckBatchLeadColumns(InputRangeCheck& check, float designMethod, float ufa, float fyp, float fys, float e,
                           float gm, float optimizeZstar);

// Reads columns 3 to 8 of data row n of a panel or girder database: the usage
// factor, the two yield strengths, E, the material factor and the z*
// optimisation, each as ParseNumber reads it.
template <typename Database>
void ReadBatchMaterialColumns(Database& db, size_t n, BatchRowFields& row) {
  db.dbUfa[n] = row.Number(3);
  db.dbFyp[n] = row.Number(4);
  db.dbFys[n] = row.Number(5);
  db.dbE[n] = row.Number(6);
  db.dbGm[n] = row.Number(7);
  db.dbOptimizeZstar[n] = row.Number(8);
}

// The choice of buckling length and moment factors (as the row gives it) must
// be 0 or 1; for 1 the typed Lk, mf and, for a continuous member, ms must lie
// within the main window's ranges of the member's support condition, named as
// names says.
void CheckBatchBucklingChoice(InputRangeCheck& check, float choice, bool continuous, float lk, float mf, float ms,
                              const BucklingValueNames& names = kBucklingColumns);

// Columns Lk, mf and ms of the result line of a panel or girder row that was
// not calculated: the values the row types where its choice is 1 (Lk "0", mf
// and ms "0.0", those that refused the row as the row gives them; ms " - "
// where the row gives none, withMs false: a sniped member), " - " where it
// chooses the recommended values, which only a calculation forms, or holds
// no choice.
std::array<std::string, 3> RefusedBucklingColumns(const InputRangeCheck& refused, float choice, bool withMs,
                                                  float lk, float mf, float ms);

// Checks the dimensions a profile's code gives (for "LR" and "BF" the table's
// keys) under the column's name: each must be positive, but for the flange
// offset of "LW" and the a of "TPZ", which may be 0. A built-up section that
// cannot exist is refused for its cause (section::ImpossibleBuiltUpSection),
// named as the calculation of a case that holds it names it. A profile in no
// table (inNoTable: the row holds it as typed) is refused as "profile not
// found", unless its dimensions hold no number (refused for them already).
void CheckBatchProfile(InputRangeCheck& check, const BatchProfile& p, std::string_view column, bool inNoTable = false);

// Collects the columns of one result line, a tab after each but the last.
class ResultLineBuilder {
 public:
  ResultLineBuilder() { line_.reserve(640); }
  void Add(std::string_view value) {
    if (count_++ > 0) line_ += '\t';
    line_ += value;
  }
  // A 32-bit float keeps its type so that it rounds from its own 7 digits.
  template <typename T>
  void Number(T value, std::string_view pattern) {
    Add(platform::FormatNumber(value, pattern));
  }
  // A value of the case written as text: its 32-bit value to 7 significant
  // digits, or its own digits where no float holds it (a corrected span).
  void Text(double value) { Add(platform::FormatSingleDigits(value)); }
  void YesNo(bool yes) { Add(yes ? "Yes" : "No"); }
  // A value only where it applies (a continuous member's), else " - ".
  template <typename T>
  void NumberWhere(bool applies, T value, std::string_view pattern) {
    if (applies) {
      Number(value, pattern);
    } else {
      Add(kNoValue);
    }
  }
  // A usage factor ("0.00"), or " - " while a condition of the calculation
  // leaves every usage factor in doubt (shown false).
  template <typename T>
  void Usage(bool shown, T value) {
    NumberWhere(shown, value, "0.00");
  }
  // The usage factor of a check whose line is given: " - " also where the
  // check was not made (its line failed), whatever value it left.
  template <typename T>
  void Usage(bool shown, T value, const ResultLine& check) {
    Usage(shown && !check.failed, value);
  }
  int count() const { return count_; }
  std::string Take() { return std::move(line_); }

 private:
  std::string line_;
  int count_ = 0;
};

// Columns 1 to 9 of the panel's and the girder's result lines: project,
// identification, design method ("LRFD", "WSD"), the allowable usage factor
// ("0.##"), the two yield strengths ("0.##", "0.00"), E ("0.00E+0"), the
// material factor ("0.00") and the z* optimisation ("Yes", "No"). A row that
// was not calculated writes the columns that refused it as they read out of
// range (refused, CheckBatchLeadColumns).
template <typename Ufa>
void AddCaseLeadColumns(ResultLineBuilder& line, std::string_view proj, std::string_view ident, bool lrfd, Ufa ufa,
                        float fyp, float fys, float e, float gm, bool optimizeZstar,
                        const InputRangeCheck& refused = InputRangeCheck()) {
  line.Add(proj);
  line.Add(ident);
  line.Add(refused.Written("Design-method", lrfd ? "LRFD" : "WSD"));
  line.Add(refused.Written("Allow/Basic Usage Factor", platform::FormatNumber(ufa, "0.##")));
  line.Add(refused.Written("Material-plate", platform::FormatNumber(fyp, "0.##")));
  line.Add(refused.Written("Material-stiff", platform::FormatNumber(fys, "0.00")));
  line.Add(refused.Written("E-modulus", platform::FormatNumber(e, "0.00E+0")));
  line.Add(refused.Written("Materialfactor", platform::FormatNumber(gm, "0.00")));
  line.Add(refused.Written("z*-optimize", optimizeZstar ? "Yes" : "No"));
}

// The forces and moments of the beam-column check that the panel's and the
// girder's result lines share: NSd, NRd1, NRd2 ("00.0"), NksRd1 ... NkpRd2, Ne
// ("0.0"), then M1Sdmax, M1Sdmin, M2Sdmax, M2Sdmin, Ms1Rd and Ms2Rd ("0.0"),
// the support moments and Ms1Rd " - " for a sniped member. Each value keeps
// its type (a 32-bit float rounds from its own digits).
template <typename Results>
void AddBeamColumnForceColumns(ResultLineBuilder& line, const Results& b, bool continuous) {
  line.Number(b.NSd, "00.0");
  line.Number(b.NRd1, "00.0");
  line.Number(b.NRd2, "00.0");
  line.Number(b.NksRd1, "0.0");
  line.Number(b.NksRd2, "0.0");
  line.Number(b.NkpRd1, "0.0");
  line.Number(b.NkpRd2, "0.0");
  line.Number(b.Ne, "0.0");
  line.NumberWhere(continuous, b.M1Sdmax, "0.0");
  line.NumberWhere(continuous, b.M1Sdmin, "0.0");
  line.Number(b.M2Sdmax, "0.0");
  line.Number(b.M2Sdmin, "0.0");
  line.NumberWhere(continuous, b.Ms1Rd, "0.0");
  line.Number(b.Ms2Rd, "0.0");
}

// The lines of the four interaction equations of the beam-column check, in
// the order of their usage factors.
struct InteractionLines {
  const ResultLine& uf1;
  const ResultLine& uf1p;
  const ResultLine& uf2;
  const ResultLine& uf2p;
};

// The interaction usage factors of the beam-column check ("0.00"): the two at
// the support (" - " for a sniped member), then the two in the field; " - "
// for an equation whose check was not made (its line failed: the axial force
// at the Euler load), and all " - " while a condition leaves every usage
// factor in doubt (shown false).
template <typename Support, typename SupportPlate, typename Field, typename FieldPlate>
void AddInteractionColumns(ResultLineBuilder& line, bool continuous, Support uf1, SupportPlate uf1p, Field uf2,
                           FieldPlate uf2p, const InteractionLines& checks, bool shown) {
  line.Usage(continuous && shown, uf1, checks.uf1);
  line.Usage(continuous && shown, uf1p, checks.uf1p);
  line.Usage(shown, uf2, checks.uf2);
  line.Usage(shown, uf2p, checks.uf2p);
}

}  // namespace shell
