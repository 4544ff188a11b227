#pragma once
// The four profile tables of rolled stiffeners, read once at start-up from the
// program folder: lprof.dat (L), tprof.dat (T), fprof.dat (flat bar) and
// bfprof.dat (bulb flat).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "section/material_table.h"

namespace section {

struct BulbFlatRow { float h = 0, tw = 0, c = 0, r = 0, A = 0; };
struct AngleRow { float h = 0, b = 0, tw = 0, tf = 0; };
struct TeeRow { float h = 0, b = 0, tw = 0, tf = 0; };
struct FlatBarRow { float h = 0, t = 0; };

struct ProfileTables {
  std::array<BulbFlatRow, 61> bfprof{};
  int16_t bfprofLast = -1;
  std::array<AngleRow, 41> lprof{};
  int16_t lprofLast = -1;
  std::array<TeeRow, 41> tprof{};
  int16_t tprofLast = -1;
  std::array<FlatBarRow, 41> fprof{};
  int16_t fprofLast = -1;
};

// Readers of the four tables from the program folder. A missing file, a file
// that ends inside a row or a row beyond the table's limit raise a RunError
// whose message names the file, and so does a row holding a number of zero or
// less (InvalidCall, naming the row and the value); the table is written only
// when read in full.
void ReadBulbFlatTable(ProfileTables& tables, const std::string& folder);
void ReadAngleTable(ProfileTables& tables, const std::string& folder);
void ReadTeeTable(ProfileTables& tables, const std::string& folder);
void ReadFlatBarTable(ProfileTables& tables, const std::string& folder);
// The start-up of the stiffener programs: the four profile tables (bulb flat,
// L, T, flat bar) and then the material table, in this order.
void ReadStiffenerTables(ProfileTables& tables, MaterialTable& materials, const std::string& folder);

// The last angle-table row whose h, b and tw equal the given values exactly
// (tf takes no part), or nothing.
std::optional<int16_t> FindAngleRow(const ProfileTables& tables, float h, float b, float tw);
// The last bulb-flat row whose h and tw equal the given values exactly, or nothing.
std::optional<int16_t> FindBulbFlatRow(const ProfileTables& tables, float h, float tw);

// The file of the table a profile type takes its row from ("lprof.dat" for
// the L from the table); nullptr for a built-up type.
const char* ProfileTableFileName(int16_t typeCode);

// Runs setUp, the set-up of the current profile of typeCode at start-up. A
// run-time error there (an empty table, a row of zeros) is raised again with
// the path of the type's table in folder, as for a table that cannot be
// read; a built-up type's error passes on as it is.
void SetUpProfileNamingItsTable(const std::string& folder, int16_t typeCode, const std::function<void()>& setUp);

}  // namespace section
