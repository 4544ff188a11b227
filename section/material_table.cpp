// The material table and the yield strength by thickness.

#include "section/material_table.h"

#include <cmath>
#include <cstddef>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"

namespace section {

namespace {

// What a program can make of a table's yield strength: a test and the rule
// that its message states.
struct StrengthRule {
  bool (*usable)(float value);
  const char* text;
};

// The panel and girder programs keep a yield strength as a 32-bit float.
const StrengthRule kFloatStrength{[](float value) { return value > 0; }, "a yield strength lies above 0 MPa"};

// The plate programs keep fyk as a 16-bit whole number (LookUpFyk rounds it,
// halves to the even neighbour): 0.4 would give 0 and 1E30 no number at all.
const StrengthRule kWholeStrength{
    [](float value) {
      const float whole = std::nearbyint(value);
      return whole >= 1 && whole <= 32767;
    },
    "a yield strength lies from 1 to 32767 MPa as a whole number"};

// A steel row that a look-up can take must hold yield strengths that a
// calculation can use and thickness limits above zero: a table that reads
// but holds 0 or negative numbers would fail every calculation later, far from
// its cause. A strength outside the range a typed value is warned of (50 to
// 2000 MPa) is read: a case that takes it from its row is refused.
void CheckSteelRows(const MaterialTable& table, int userRow, const std::string& path, const StrengthRule& rule) {
  for (int i = 0; i < userRow; ++i) {
    const auto& row = table.matData[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < row.size(); ++k) {
      const bool strength = k % 2 == 0;
      const bool possible = strength ? rule.usable(row[k]) : row[k] > 0;
      if (possible) continue;
      const std::string name = strength ? "fy" + std::to_string(k / 2 + 1) : "t" + std::to_string(k / 2 + 1);
      throw platform::RunError(
          platform::ErrorCode::InvalidCall,
          "Impossible value in row " + std::to_string(i + 1) + " (\"" + table.matNames[static_cast<std::size_t>(i)] +
              "\"): " + name + " = " + platform::FormatSingle(row[k]) + ", " +
              (strength ? rule.text : "a thickness limit lies above 0 mm") + ": " + path);
    }
  }
}

void ReadTable(MaterialTable& table, const std::string& folder, const StrengthRule& rule) {
  const std::string path = folder + "/DNVmat.dat";
  MaterialTable read;
  int i = 0;
  try {
    platform::InputFile file(path);
    while (!file.AtEnd()) {
      if (i >= MaterialTable::kMaxRows) {
        throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
      }
      const auto row = static_cast<std::size_t>(i);
      read.matNames[row] = file.ReadText();
      for (float& value : read.matData[row]) value = platform::ToSingle(file.ReadNumber());
      ++i;
    }
    // A table without a row would leave every list empty.
    if (i == 0) throw platform::RunError(platform::ErrorCode::InputPastEndOfFile);
  } catch (const platform::RunError& e) {
    throw platform::FileReadFailure(e, path);
  }
  CheckSteelRows(read, i - 1, path, rule);
  const auto last = static_cast<int16_t>(i - 1);
  read.matLast = {last, last};
  // The stiffener list starts as a copy of the plate list.
  read.matNames2 = read.matNames;
  read.matData2 = read.matData;
  table = read;
}

}  // namespace

void ReadMaterialTable(MaterialTable& table, const std::string& folder) { ReadTable(table, folder, kFloatStrength); }

float YieldStrength(const std::array<float, 13>& row, double thickness) {
  // Positions of a row: fy1 t1 fy2 t2 ... fy6 t6 fy7, so fy(n) sits at 2(n-1)
  // and t(n) at 2n-1.
  if (thickness <= row[1]) return row[0];
  for (std::size_t n = 2; n <= 6; ++n) {
    const double lower = row[2 * n - 3];
    const double upper = row[2 * n - 1];
    if (lower < thickness && thickness <= upper) return row[2 * n - 2];
  }
  return row[12];
}

void LookUpYieldStrength(const MaterialTable& table, int list, double materialRow,
                         double thickness, float& value) {
  const int16_t k = platform::ToInt16(materialRow);
  if (k >= table.matLast[list == 0 ? 0 : 1]) return;
  if (k < 0) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  const auto& data = list == 0 ? table.matData : table.matData2;
  value = YieldStrength(data[static_cast<std::size_t>(k)], thickness);
}

void ReadFykMaterialTable(FykMaterialTable& table, const std::string& folder) {
  MaterialTable read;
  ReadTable(read, folder, kWholeStrength);
  table.matLast = read.matLast[0];
  table.matNames = read.matNames;
  table.matData = read.matData;
}

void LookUpFyk(const FykMaterialTable& table, int16_t row, float t, int16_t& fyk) {
  if (row >= table.matLast) return;
  if (row < 0) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  fyk = platform::ToInt16(YieldStrength(table.matData[static_cast<std::size_t>(row)], t));
}

}  // namespace section
