// Readers of the four profile tables. Each table is a stream of numbers read in
// column order, so a row may span lines and numbers may be separated by blanks,
// commas or line ends; the end of the file is tested only before a row.

#include "section/profile_tables.h"

#include <cstddef>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "section/stiffener_profile.h"
#include "platform/text_file.h"

namespace section {
namespace {

// Reads rows of kColumns numbers into rows, at most rows.size() of them, and
// returns the index of the last row read (-1 for an empty file). rows is
// written only when the whole file was read; every failure names the file.
// A dimension of a rolled profile is above zero: a row of zeros or negative
// numbers would be listed and chosen like any other, and fail every
// calculation with it far from its cause.
template <typename Row, std::size_t kColumns>
void CheckDimensions(const Row& row, std::size_t index, float Row::*const (&columns)[kColumns],
                     const char* const (&names)[kColumns], const std::string& path) {
  for (std::size_t k = 0; k < kColumns; ++k) {
    if (row.*columns[k] > 0) continue;
    throw platform::RunError(platform::ErrorCode::InvalidCall,
                             "Impossible value in row " + std::to_string(index + 1) + ": " + names[k] + " = " +
                                 platform::FormatSingle(row.*columns[k]) + ", a dimension lies above 0 mm: " + path);
  }
}

template <typename Row, std::size_t kRows, std::size_t kColumns>
int16_t ReadTable(std::array<Row, kRows>& rows, float Row::*const (&columns)[kColumns],
                  const char* const (&names)[kColumns], const std::string& folder, const char* fileName) {
  const std::string path = folder + "/" + fileName;
  std::array<Row, kRows> read{};
  std::size_t i = 0;
  try {
    platform::InputFile file(path);
    while (!file.AtEnd()) {
      if (i >= kRows) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
      for (float Row::*column : columns) read[i].*column = platform::ToSingle(file.ReadNumber());
      ++i;
    }
  } catch (const platform::RunError& e) {
    throw platform::FileReadFailure(e, path);
  }
  for (std::size_t k = 0; k < i; ++k) CheckDimensions(read[k], k, columns, names, path);
  rows = read;
  return static_cast<int16_t>(static_cast<int>(i) - 1);
}

}  // namespace

void ReadBulbFlatTable(ProfileTables& tables, const std::string& folder) {
  static float BulbFlatRow::*const columns[] = {&BulbFlatRow::h, &BulbFlatRow::tw, &BulbFlatRow::c,
                                                &BulbFlatRow::r, &BulbFlatRow::A};
  static const char* const names[] = {"h", "tw", "c", "r", "A"};
  tables.bfprofLast = ReadTable(tables.bfprof, columns, names, folder, "bfprof.dat");
}

void ReadAngleTable(ProfileTables& tables, const std::string& folder) {
  static float AngleRow::*const columns[] = {&AngleRow::h, &AngleRow::b, &AngleRow::tw,
                                             &AngleRow::tf};
  static const char* const names[] = {"h", "b", "tw", "tf"};
  tables.lprofLast = ReadTable(tables.lprof, columns, names, folder, "lprof.dat");
}

void ReadTeeTable(ProfileTables& tables, const std::string& folder) {
  static float TeeRow::*const columns[] = {&TeeRow::h, &TeeRow::b, &TeeRow::tw, &TeeRow::tf};
  static const char* const names[] = {"h", "b", "tw", "tf"};
  tables.tprofLast = ReadTable(tables.tprof, columns, names, folder, "tprof.dat");
}

void ReadFlatBarTable(ProfileTables& tables, const std::string& folder) {
  static float FlatBarRow::*const columns[] = {&FlatBarRow::h, &FlatBarRow::t};
  static const char* const names[] = {"h", "t"};
  tables.fprofLast = ReadTable(tables.fprof, columns, names, folder, "fprof.dat");
}

void ReadStiffenerTables(ProfileTables& tables, MaterialTable& materials, const std::string& folder) {
  ReadBulbFlatTable(tables, folder);
  ReadAngleTable(tables, folder);
  ReadTeeTable(tables, folder);
  ReadFlatBarTable(tables, folder);
  ReadMaterialTable(materials, folder);
}

std::optional<int16_t> FindAngleRow(const ProfileTables& tables, float h, float b, float tw) {
  std::optional<int16_t> found;
  for (int16_t i = 0; i <= tables.lprofLast; ++i) {
    const AngleRow& row = tables.lprof[static_cast<size_t>(i)];
    if (row.h == h && row.b == b && row.tw == tw) found = i;
  }
  return found;
}

std::optional<int16_t> FindBulbFlatRow(const ProfileTables& tables, float h, float tw) {
  std::optional<int16_t> found;
  for (int16_t i = 0; i <= tables.bfprofLast; ++i) {
    const BulbFlatRow& row = tables.bfprof[static_cast<size_t>(i)];
    if (row.h == h && row.tw == tw) found = i;
  }
  return found;
}

const char* ProfileTableFileName(int16_t typeCode) {
  switch (typeCode) {
    case LTable: return "lprof.dat";
    case TTable: return "tprof.dat";
    case FlatbarTable: return "fprof.dat";
    case BulbFlat: return "bfprof.dat";
    default: return nullptr;
  }
}

void SetUpProfileNamingItsTable(const std::string& folder, int16_t typeCode, const std::function<void()>& setUp) {
  try {
    setUp();
  } catch (const platform::RunError& e) {
    const char* table = ProfileTableFileName(typeCode);
    if (table == nullptr) throw;
    throw platform::RunError(e.code(), platform::RunError::DefaultMessage(e.code()) + ": " + folder + "/" + table);
  }
}

}  // namespace section
