/*
 * Table and material readers with empty bodies: each ignores its path and leaves the tables it is
 * given unchanged, raising nothing.
 */
#include "section/material_table.h"
#include "section/profile_tables.h"
namespace section {
void ReadBulbFlatTable(ProfileTables&, const std::string&) {}
void ReadAngleTable(ProfileTables&, const std::string&) {}
void ReadTeeTable(ProfileTables&, const std::string&) {}
void ReadFlatBarTable(ProfileTables&, const std::string&) {}
void ReadMaterialTable(MaterialTable&, const std::string&) {}
}  // namespace section
