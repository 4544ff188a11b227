/*
 * Builds girder profiles for the section tests. ShippedTables reads the bulb-flat, angle, tee and
 * flat-bar tables from the suite's data folder once and keeps them for the whole run.
 * NewFileSource fills a profile source with fixed table rows and built-up dimensions. MakeGirder
 * hands the tables and a source to SetGirderProfile for the section type asked for.
 */
#pragma once
// Helpers of the girder section tests: the shipped profile tables and the
// New-file girder.

#include <gtest/gtest.h>

#include "platform/number_format.h"
#include "section/profile_tables.h"
#include "section/table_files.h"
#include "solvane/section/girder_profile.h"

namespace solvane::testing {

using section::testing::ExpectPrinted;

inline const ProfileTables& ShippedTables() {
  // The lambda runs only on the first call, as a function-local static is initialised once, so the
  // four table files are read once per test binary and every later call returns the same object.
  static const ProfileTables tables = [] {
    ProfileTables t;
    section::ReadBulbFlatTable(t, SUITE_DATA_DIR);
    section::ReadAngleTable(t, SUITE_DATA_DIR);
    section::ReadTeeTable(t, SUITE_DATA_DIR);
    section::ReadFlatBarTable(t, SUITE_DATA_DIR);
    return t;
  }();
  return tables;
}

inline BuiltUpDims Dims(double H, double B, double tw, double tf, double a = 0) {
  BuiltUpDims d;
  d.H = H;
  d.B = B;
  d.tw = tw;
  d.tf = tf;
  d.a = a;
  return d;
}

// The New-file source: rows 4, 0, 0, 16 and the built-up dimensions.
inline ProfileSource NewFileSource() {
  ProfileSource s;
  s.lRow = 4;
  s.tRow = 0;
  s.fbRow = 0;
  s.bfRow = 16;
  s.lbDims = Dims(600, 200, 12, 20, 0);
  s.tbDims = Dims(600, 200, 12, 20);
  s.fbDims = Dims(600, 0, 12, 0);
  s.rhsDims = Dims(600, 200, 12, 0);
  s.uspDims = Dims(600, 200, 12, 0, 50);
  return s;
}

// With the default source, a test that passes only a type gets that type's profile from the
// New-file rows and dimensions; pass another source to vary one of them.
inline GirderProfile MakeGirder(int16_t type, const ProfileSource& source = NewFileSource()) {
  GirderProfile g;
  SetGirderProfile(g, type, ShippedTables(), source);
  return g;
}

}  // namespace solvane::testing
