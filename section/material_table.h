#pragma once
// The material table DNVmat.dat: steel grades with their yield strength by
// thickness. The last row is the user-defined material.

#include <array>
#include <cstdint>
#include <string>

namespace section {

// The yield strengths (MPa) that a material row or a typed value may hold.
inline constexpr double kLowestYieldStrength = 50;
inline constexpr double kHighestYieldStrength = 2000;

struct MaterialTable {
  static constexpr int kMaxRows = 21;
  std::array<int16_t, 2> matLast{-1, -1};  // [0] plate list, [1] stiffener list
  std::array<std::string, kMaxRows> matNames{};
  std::array<std::array<float, 13>, kMaxRows> matData{};
  std::array<std::string, kMaxRows> matNames2{};
  std::array<std::array<float, 13>, kMaxRows> matData2{};
};

// Reads DNVmat.dat from the program folder. A missing file, a file without a
// row, a row that ends early or a 22nd row raise a RunError whose message
// names the file; so does a steel row (every row but the last, the
// user-defined material, whose numbers are never looked up) holding a yield
// strength or a thickness limit of zero or less (InvalidCall, naming the row
// and the value). A yield strength outside kLowestYieldStrength to
// kHighestYieldStrength is read: a case that takes it from its row is refused
// (the other rows stay usable).
void ReadMaterialTable(MaterialTable& table, const std::string& folder);

// The yield strength that a material row gives for a thickness: fy1 up to t1,
// then fy2 ... fy6 for the first band t(n-1) < thickness <= t(n) that holds,
// else fy7. A thickness on a limit belongs to the thinner band.
float YieldStrength(const std::array<float, 13>& row, double thickness);

// The look-up of a yield strength by material row (LookUpFyp, LookUpFys of
// both programs): list 0 is the plate list, list 1 the second list. A row
// before the list's last row (the user-defined material) sets value to that
// row's yield strength for the thickness; the last row and rows beyond it leave
// the typed value. A negative row (only a damaged file brings one) raises
// IndexOutOfRange, a row out of the 16-bit range Overflow.
void LookUpYieldStrength(const MaterialTable& table, int list, double materialRow,
                         double thickness, float& value);
// The plate programs keep one list of the same file: at most 21 rows, the last
// row read (matLast) being the user-defined material whose fy is typed.
struct FykMaterialTable {
  int16_t matLast = -1;
  std::array<std::string, MaterialTable::kMaxRows> matNames{};
  std::array<std::array<float, 13>, MaterialTable::kMaxRows> matData{};
};

// Reads DNVmat.dat from the program folder into the one list; failures as
// ReadMaterialTable, and the table is then left as it was. fyk is a 16-bit
// whole number: a steel's yield strength must round to 1 to 32767.
void ReadFykMaterialTable(FykMaterialTable& table, const std::string& folder);

// Sets fyk from row `row` for the plate thickness t, rounded to a whole number
// with halves to the even neighbour. A row at or above matLast leaves fyk as it
// is (typed by hand); a negative row lies outside the table (IndexOutOfRange).
void LookUpFyk(const FykMaterialTable& table, int16_t row, float t, int16_t& fyk);

}  // namespace section
