#pragma once
// The material table DNVmat.dat: steel grades with their yield strength by
// thickness. The last row is the user-defined material.

#include <array>
#include <cstdint>
#include <string>

namespace section {

struct MaterialTable {
  static constexpr int kMaxRows = 21;
  std::array<int16_t, 2> matLast{-1, -1};  // [0] plate list, [1] stiffener list
  std::array<std::string, kMaxRows> matNames{};
  std::array<std::array<float, 13>, kMaxRows> matData{};
  std::array<std::string, kMaxRows> matNames2{};
  std::array<std::array<float, 13>, kMaxRows> matData2{};
};

// Reads DNVmat.dat from the program folder; failures raise a RunError.
void ReadMaterialTable(MaterialTable& table, const std::string& folder);

}  // namespace section
