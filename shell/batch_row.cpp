/*
 * Reads and checks the fields of one batch data row. BatchRowFields hands out each field's text,
 * reads numbers, and keeps every cell that held no number under its column's name, so the row can
 * be refused later instead of at the first bad cell. ReadBatchProfile matches a profile code
 * against a fixed table, splits the next field at 'x' and fills a BatchProfile by the code's type.
 * The Check functions and RefusedBucklingColumns record refusals in an InputRangeCheck under
 * column names, and later read them back through it to write the columns of a row that was not
 * calculated.
 */
#include "shell/batch_row.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "section/stiffener_profile.h"
#include "shell/batch_lines.h"
#include "shell/number_parsing.h"
#include "shell/refused_input.h"

namespace shell {
namespace {

using platform::ErrorCode;
using platform::RunError;

// One code of the table: its section type, and how many values its dimension field must hold (an
// "LW" may need one more, see ReadBatchProfile).
struct ProfileCode {
  std::string_view code;
  int16_t type;
  size_t dims;  // values in the dimension field
};

// Searched in order by exact text, so "lr" or "LR " matches nothing and the row gets no profile.
constexpr ProfileCode kProfileCodes[] = {
    {"LR", section::LTable, 4},         {"LW", section::LBuiltUp, 4}, {"TG", section::TBuiltUp, 4},
    {"FB", section::FlatbarBuiltUp, 2}, {"BF", section::BulbFlat, 2}, {"RHS", section::Rhs, 3},
    {"TPZ", section::Trapez, 4},        {"IG", section::IBuiltUp, 4},
};

}  // namespace

std::string_view BatchRowFields::Text(size_t k) const {
  // A row shorter than the header raises IndexOutOfRange instead of reading past the end.
  if (k >= fields_.size()) throw RunError(ErrorCode::IndexOutOfRange);
  return fields_[k];
}

float BatchRowFields::Number(size_t k) {
  const std::string_view text = Text(k);
  // A value that cannot be read is recorded against the column and read as 0, so reading goes on
  // to the later fields.
  if (const std::optional<float> value = Parse(text)) return *value;
  NoNumber(k, std::string(text));
  return 0;
}

std::optional<float> BatchRowFields::Parse(std::string_view text) {
  try {
    return ParseLeadingNumber(text);
  } catch (const RunError& error) {
    // Only an overflow becomes "no number"; any other RunError from ParseLeadingNumber passes on
    // to the caller.
    if (error.code() == ErrorCode::Overflow) return std::nullopt;
    throw;
  }
}

void BatchRowFields::NoNumber(size_t k, std::string cell) {
  // A field beyond the known column names is kept under an empty column name.
  noNumbers_.push_back({std::string(k < columns_.size() ? columns_[k] : std::string_view()), std::move(cell)});
}

std::optional<BatchProfile> ReadBatchProfile(BatchRowFields& row, size_t codeField, bool lwEccentricity,
                                             std::string_view column) {
  const std::string_view code = row.Text(codeField);
  for (const ProfileCode& known : kProfileCodes) {
    if (code != known.code) continue;
    // The dimension field always follows the code field; a missing one raises IndexOutOfRange
    // through Text.
    const std::vector<std::string_view> dims = SplitAt(row.Text(codeField + 1), 'x');
    // For example, "LW" with "300x90x10x12" and lwEccentricity true splits into 4 values where 5
    // are needed, so the row throws. Extra values beyond the number needed are ignored.
    const size_t needed = known.type == section::LBuiltUp && lwEccentricity ? 5 : known.dims;
    if (dims.size() < needed) {
      throw RunError(ErrorCode::IndexOutOfRange, RunError::DefaultMessage(ErrorCode::IndexOutOfRange) + " (" +
                                                     std::to_string(dims.size()) + " dimensions in column " +
                                                     std::string(column) + " where " + std::string(code) +
                                                     " needs " + std::to_string(needed) + ")");
    }
    bool numbers = true;
    // Each unreadable dimension reads 0 and clears numbers. All dimensions are still read, so the
    // row is refused once, after the switch.
    const auto dim = [&](size_t k) {
      const std::optional<float> value = BatchRowFields::Parse(dims[k]);
      numbers = numbers && value.has_value();
      return value.value_or(0.0f);
    };
    BatchProfile p;
    p.type = known.type;
    // Values go into the fields in order by type. For example, "TPZ" with "400x200x100x8" gives H
    // 400, B 200, A 100 and Tw 8.
    switch (known.type) {
      case section::LTable:
      case section::TBuiltUp:
      case section::IBuiltUp:
      case section::LBuiltUp:
        p.H = dim(0);
        p.B = dim(1);
        p.Tw = dim(2);
        p.Tf = dim(3);
        // Only an "LW" read with eccentricity needs five values, so only it sets Ecc.
        if (needed == 5) p.Ecc = dim(4);
        break;
      case section::FlatbarBuiltUp:
      case section::BulbFlat:
        p.H = dim(0);
        p.Tw = dim(1);
        break;
      case section::Rhs:
        p.H = dim(0);
        p.B = dim(1);
        p.Tw = dim(2);
        break;
      case section::Trapez:
        p.H = dim(0);
        p.B = dim(1);
        p.A = dim(2);
        p.Tw = dim(3);
        break;
      default:
        break;
    }
    // A rolled profile has every dimension above zero: an L or a bulb flat
    // with one at zero or below (an empty dimension reads 0) is in no table
    // and stands as typed, refused as a dimension that holds no number is,
    // whichever dimension it is.
    if (known.type == section::LTable) numbers = numbers && p.H > 0 && p.B > 0 && p.Tw > 0 && p.Tf > 0;
    if (known.type == section::BulbFlat) numbers = numbers && p.H > 0 && p.Tw > 0;
    p.numbers = numbers;
    // The code and dimensions are recorded joined with nothing between them under the code field's
    // column, for example "LR" and "100x75x8x0" give "LR100x75x8x0".
    if (!numbers) row.NoNumber(codeField, std::string(code) + std::string(row.Text(codeField + 1)));
    // The profile is returned even when refused, so the caller still knows its type. Its
    // unreadable dimensions are 0.
    return p;
  }
  return std::nullopt;
}

std::string BatchProfileCells(std::string_view code, std::string_view dims, std::string_view column) {
  // For example, two empty cells in column "Girder" give "Girder empty".
  if (code.empty() && dims.empty()) return std::string(column) + " empty";
  return (code.empty() ? std::string("(no code)") : std::string(code)) + " " +
         (dims.empty() ? std::string("(no dimensions)") : std::string(dims));
}

std::string TypedBatchProfile(std::string_view code, std::string_view dims) {
  // Two empty cells give an empty string, because code is empty and no "(no code)" is added
  // without dimensions.
  return (code.empty() && !dims.empty() ? std::string("(no code)") : std::string(code)) + std::string(dims);
}

void CheckBatchLeadColumns(InputRangeCheck& check, float designMethod, float ufa, float fyp, float fys, float e,
                           float gm, float optimizeZstar) {
  check.Choice(designMethod, "Design-method");
  check.Field(kUfField, ufa, "Allow/Basic Usage Factor");
  // The window keeps a yield strength or E out of its range: only impossible ones are refused.
  check.Positive(fyp, "Material-plate");
  check.Positive(fys, "Material-stiff");
  check.Positive(e, "E-modulus");
  check.Field(kGmField, gm, "Materialfactor");
  check.Choice(optimizeZstar, "z*-optimize");
}

void CheckBatchBucklingChoice(InputRangeCheck& check, float choice, bool continuous, float lk, float mf, float ms,
                              const BucklingValueNames& names) {
  check.Choice(choice, "Rec lk/m-values");
  // Only a choice of exactly 1 checks the typed values. A refused choice such as 2 leaves Lk, mf
  // and ms unchecked.
  if (choice == 1) CheckTypedBucklingValues(check, continuous, lk, mf, ms, names);
}

std::array<std::string, 3> RefusedBucklingColumns(const InputRangeCheck& refused, float choice, bool withMs,
                                                  float lk, float mf, float ms) {
  std::array<std::string, 3> columns{std::string(kNoValue), std::string(kNoValue), std::string(kNoValue)};
  // All three columns stay " - " unless the row chose to type its own values.
  if (choice != 1) return columns;
  // Written returns the formatted value unless the check refused this column, in which case it
  // writes the refused form.
  columns[0] = refused.Written("Lk", platform::FormatNumber(lk, "0"));
  columns[1] = refused.Written("mf", platform::FormatNumber(mf, "0.0"));
  if (withMs) columns[2] = refused.Written("ms", platform::FormatNumber(ms, "0.0"));
  return columns;
}

void CheckBatchProfile(InputRangeCheck& check, const BatchProfile& p, std::string_view column, bool inNoTable) {
  if (inNoTable) {
    // Cause records nothing for a column that is already refused, so a profile whose dimensions
    // were refused as "no number" keeps that refusal.
    check.Cause(column, kProfileNotFound);
    return;
  }
  // H and Tw exist in every type. A and Ecc stay out of the minimum because they may be 0.
  float smallest = std::min(p.H, p.Tw);
  switch (p.type) {
    case section::LTable:
    case section::LBuiltUp:
    case section::TBuiltUp:
    case section::IBuiltUp:
      smallest = std::min({smallest, p.B, p.Tf});
      break;
    case section::Rhs:
    case section::Trapez:
      smallest = std::min(smallest, p.B);
      break;
    default:  // flat bar and bulb flat: H and t
      break;
  }
  // A built-up section that cannot exist, by the rule of the programs'
  // set-up, which a case from a file names by its cause too.
  const section::BuiltUpDims dims{p.H, p.B, p.Tw, p.Tf, p.type == section::Trapez ? p.A : p.Ecc};
  // A section that cannot exist is refused for its cause alone, and the positivity check is
  // skipped.
  if (const std::string cause = section::ImpossibleBuiltUpSection(p.type, dims); !cause.empty()) {
    check.SectionCause(column, cause);
    return;
  }
  // std::min keeps a NaN only in its first place.
  const bool positive = !(std::isnan(p.H) || std::isnan(p.B) || std::isnan(p.Tw) || std::isnan(p.Tf)) && smallest > 0;
  // Any non-positive dimension gives one refusal under the profile's column, with the value
  // recorded as 0, whichever dimension it was.
  check.Positive(positive ? 1.0 : 0.0, column);
}

}  // namespace shell
