// The batch database reader: line kinds, limits, fields, profile look-ups and
// the failures with their codes.

#include <ostream>
#include <string>
#include <vector>

#include "batch_test_support.h"
#include "shell/batch_database.h"

namespace kiravel::testing {
namespace {

using platform::ErrorCode;

TEST_F(BatchTest, CommentAndDataRowsAreCountedUpToTheEndRow) {
  std::vector<std::string> lines = {"% Bottom deck", "%second comment"};
  for (int k = 0; k < 10; ++k) lines.push_back(Row({{1, "S" + std::to_string(k)}}));
  lines.push_back("End");
  ReadBatch(CrLfLines(lines));
  EXPECT_EQ(db.dbRowCount, 12);
  EXPECT_EQ(db.dbRowKind[0], BatchComment);
  EXPECT_EQ(db.dbRowKind[1], BatchComment);
  for (size_t n = 2; n < 12; ++n) EXPECT_EQ(db.dbRowKind[n], BatchData) << n;
  EXPECT_EQ(db.dbProject[1], "%second comment");
  EXPECT_EQ(db.dbIdent[11], "S9");
  EXPECT_EQ(db.dbProject[12], "End");  // the End row's entry keeps its first field
  EXPECT_EQ(db.dbFile, folder.File("case.kirvi"));
}

TEST_F(BatchTest, EndRowInAnyLetterCaseClosesTheDatabase) {
  for (const char* end : {"End", "END", "end", "eNd", "  End  ", "End\tanything"}) {
    SCOPED_TRACE(end);
    // Lines after the End row are never read, even unreadable ones.
    ReadBatch(CrLfLines({Row(), end, "", "garbage\twith\ttabs"}));
    EXPECT_EQ(db.dbRowCount, 1);
  }
}

TEST_F(BatchTest, EndFollowedByABlankBeforeItsTabIsADataRow) {
  ReadBatch(CrLfLines({Row({{0, "End "}}), "End"}));
  EXPECT_EQ(db.dbRowCount, 1);
  EXPECT_EQ(db.dbRowKind[0], BatchData);
  EXPECT_EQ(db.dbProject[0], "End ");
}

TEST_F(BatchTest, BlanksAroundALineAreRemovedTabsAreKept) {
  ReadBatch(CrLfLines({"   % Bottom deck 87000", "  " + Row({{0, ""}, {29, "0.1"}}) + "   ", "End"}));
  EXPECT_EQ(db.dbRowKind[0], BatchComment);
  EXPECT_EQ(db.dbProject[0], "% Bottom deck 87000");
  // The row begins with a tab: field 0 is empty and the row is data.
  EXPECT_EQ(db.dbRowKind[1], BatchData);
  EXPECT_EQ(db.dbProject[1], "");
  EXPECT_FLOAT_EQ(db.dbP1[1], 0.1f);
}

TEST_F(BatchTest, CommentRowKeepsItsFirstFieldOnly) {
  ReadBatch(CrLfLines({"% Side shell\tfirst column\t3", "End"}));
  EXPECT_EQ(db.dbProject[0], "% Side shell");
}

TEST_F(BatchTest, TenThousandRowsAreReadTenThousandAndOneRefused) {
  const std::string row = Row() + "\r\n";
  std::string rows;
  for (int k = 0; k < BatchDatabase::kMaxIndex; ++k) rows += row;
  ReadBatch(rows + "End\r\n");
  EXPECT_EQ(db.dbRowCount, 10000);
  EXPECT_EQ(db.dbRowKind[9999], BatchData);
  EXPECT_EQ(ReadError(rows + row + "End\r\n"), static_cast<int>(ErrorCode::IndexOutOfRange));
  // Without a line after the 10 001st row, the end of the file comes first.
  EXPECT_EQ(ReadError(rows + row), static_cast<int>(ErrorCode::InputPastEndOfFile));
}

TEST_F(BatchTest, FieldCountOfADataRow) {
  std::vector<std::string> fields = DefaultRowFields();
  ReadBatch(CrLfLines({JoinFields(fields) + "\t", JoinFields(fields) + "\textra\t7", "End"}));
  EXPECT_EQ(db.dbRowCount, 2);
  EXPECT_FLOAT_EQ(db.dbP1[1], 0.05f);
  fields.pop_back();
  EXPECT_EQ(ReadError(CrLfLines({JoinFields(fields), "End"})), static_cast<int>(ErrorCode::IndexOutOfRange));
}

TEST_F(BatchTest, DataRowFieldsGoToTheirMembers) {
  ReadBatch(CrLfLines({Row({{0, "Hull"}, {1, "F12"}, {2, "1"}, {3, "0,8"}, {4, "315"}, {5, "355.4"},
                            {6, "208000"}, {7, "1.0"}, {8, "1"}, {9, "0"}, {10, "1"}, {11, "2500"},
                            {12, "10"}, {13, "12.5"}, {14, "1"}, {15, "1"}, {18, "3200"}, {19, "4000"},
                            {20, "14"}, {21, "650"}, {22, "720"}, {23, "1600"}, {24, "-120"},
                            {25, "-80"}, {26, "-20"}, {27, "-10"}, {28, "35"}, {29, "0.2"}}),
                       "End"}));
  EXPECT_EQ(db.dbProject[0], "Hull");
  EXPECT_EQ(db.dbIdent[0], "F12");
  const std::vector<std::pair<float, float>> numbers = {
      {db.dbDesignMethod[0], 1},  {db.dbUfa[0], 0.8f},    {db.dbFyp[0], 315},     {db.dbFys[0], 355.4f},
      {db.dbE[0], 208000},        {db.dbGm[0], 1},        {db.dbOptimizeZstar[0], 1}, {db.dbContUserValues[0], 1},
      {db.dbLk[0], 2500},         {db.dbMcf[0], 10},      {db.dbMcs[0], 12.5f},   {db.dbL[0], 3200},
      {db.dbLg[0], 4000},         {db.dbT[0], 14},        {db.dbS1[0], 650},      {db.dbS2[0], 720},
      {db.dbLt[0], 1600},         {db.dbSigx1[0], -120},  {db.dbSigx2[0], -80},   {db.dbSigy1[0], -20},
      {db.dbSigy3[0], -10},       {db.dbTau1[0], 35},     {db.dbP1[0], 0.2f}};
  for (size_t k = 0; k < numbers.size(); ++k) EXPECT_EQ(numbers[k].first, numbers[k].second) << "number " << k;
  EXPECT_EQ(db.dbSupportCondition[0], Continuous);
  EXPECT_EQ(db.dbPlateFixation[0], 1);
  EXPECT_EQ(db.dbConsiderShear[0], 1);
}

TEST_F(BatchTest, SnipedRowReadsItsOwnChoiceAndLeavesTheContinuousOnes) {
  // An earlier file leaves a continuous row with typed values at index 0.
  ReadBatch(CrLfLines({Row({{10, "1"}, {11, "2500"}, {12, "10"}, {13, "12"}}), "End"}));
  ReadBatch(CrLfLines({Row({{9, "1"}, {10, "1"}, {11, "2900"}, {12, "7.5"}, {13, "not read"}}), "End"}));
  EXPECT_EQ(db.dbSupportCondition[0], Sniped);
  EXPECT_EQ(db.dbSnipedUserValues[0], 1);
  EXPECT_FLOAT_EQ(db.dbLk[0], 2900);
  EXPECT_FLOAT_EQ(db.dbMsf[0], 7.5f);
  // Members a row does not set keep the earlier file's values.
  EXPECT_FLOAT_EQ(db.dbContUserValues[0], 1);
  EXPECT_FLOAT_EQ(db.dbMcf[0], 10);
  EXPECT_FLOAT_EQ(db.dbMcs[0], 12);
}

// The choice fields were rounded (0.5 a continuous stiffener, 1.5 and 2.5
// the choice 2) and beyond 16 bits stopped the whole read with an overflow:
// they are kept as the row gives them, and the row is refused for them.
TEST_F(BatchTest, ChoiceFieldsAreKeptAsTheRowGivesThem) {
  ReadBatch(CrLfLines({Row({{9, "0.5"}, {14, "1.5"}, {15, "2.5"}}), Row({{9, "-32769"}, {14, "40000"}}), "End"}));
  EXPECT_EQ(db.dbSupportCondition[0], 0.5f);
  EXPECT_EQ(db.dbPlateFixation[0], 1.5f);
  EXPECT_EQ(db.dbConsiderShear[0], 2.5f);
  EXPECT_EQ(BatchRowInputError(db, 0), "Calc Error, input out of range: Cont Stiffener, kpp, Webreduction Vsd>0.5*Vrd");
  EXPECT_EQ(BatchRowInputError(db, 1), "Calc Error, input out of range: Cont Stiffener, kpp");
}

TEST_F(BatchTest, FieldsElevenToThirteenAreReadOnlyForTypedValues) {
  UseCommaLocale();
  // Recommended values: the three fields may be empty even in a comma locale.
  ReadBatch(CrLfLines({Row({{10, "0"}, {11, ""}, {12, ""}, {13, ""}, {29, "0,05"}}),
                       Row({{10, "1"}, {11, ""}, {12, ""}, {13, ""}}), "End"}));
  EXPECT_FLOAT_EQ(db.dbP1[0], 0.05f);
  EXPECT_EQ(BatchRowInputError(db, 0), "");
  // Typed values left empty read 0, which their fields refuse.
  EXPECT_EQ(BatchRowInputError(db, 1), "Calc Error, input out of range: Lk, mf, ms");
}

TEST_F(BatchTest, BothDecimalSeparatorsReadInBothLocales) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma locale" : "point locale");
    if (comma) UseCommaLocale();
    ReadBatch(CrLfLines({Row({{3, "0.85"}, {7, "1,15"}, {17, "250x90x10,5x15x0.5"}}), "End"}));
    EXPECT_FLOAT_EQ(db.dbUfa[0], 0.85f);
    EXPECT_FLOAT_EQ(db.dbGm[0], 1.15f);
    EXPECT_FLOAT_EQ(db.dbStiffenerTw[0], 10.5f);
    EXPECT_FLOAT_EQ(db.dbStiffenerEcc[0], 0.5f);
  }
}

// A field that is no number stopped the whole read where the locale writes
// decimals with "," and read as its leading number where it writes them with
// "."; then every cell was read as one whole number in both, which refused
// "355 MPa" and an empty stress cell (0 to a spreadsheet). In every locale a
// cell reads as the number it begins with, blanks aside and either separator,
// an empty one as 0; a cell that begins with none refuses its row for that
// column, and the reading goes on.
TEST_F(BatchTest, ACellReadsAsItsLeadingNumberInEveryLocale) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma locale" : "point locale");
    if (comma) UseCommaLocale();
    ReadBatch(CrLfLines({Row({{4, "355 MPa"}, {5, "abc"}, {17, "250x9 0x-x15x0"}, {24, ""}, {25, " - 1 00,5 x"},
                              {28, "x1"}, {9, " "}}),
                         Row(), "End"}));
    EXPECT_EQ(db.dbRowCount, 2);
    EXPECT_FLOAT_EQ(db.dbFyp[0], 355);
    EXPECT_FLOAT_EQ(db.dbStiffenerB[0], 90);
    EXPECT_FLOAT_EQ(db.dbSigx1[0], 0);
    EXPECT_FLOAT_EQ(db.dbSigx2[0], -100.5f);
    EXPECT_FLOAT_EQ(db.dbSupportCondition[0], 0);
    EXPECT_EQ(db.dbNoNumbers[0], (std::vector<shell::BatchCell>{{"Material-stiff", "abc"},
                                                                {"Profile", "LW250x9 0x-x15x0"},
                                                                {"Tau", "x1"}}));
    EXPECT_EQ(BatchRowInputError(db, 0), "Calc Error, input out of range: Material-stiff, Profile, Tau");
    EXPECT_EQ(BatchRowInputError(db, 1), "");
  }
}

struct ProfileCase {
  const char* name;
  const char* code;
  const char* dims;
  int16_t type;
  std::vector<float> hBATwTfEcc;  // H, B, a, tw, tf, ecc as the code sets them
};

void PrintTo(const ProfileCase& c, std::ostream* out) { *out << c.name; }

class BatchProfileCodes : public BatchTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(BatchProfileCodes, DimensionsGoToTheMembersOfTheCode) {
  const ProfileCase& c = GetParam();
  // Start from values that no code sets, to see which members each one writes.
  for (auto* member : {&db.dbStiffenerH, &db.dbStiffenerB, &db.dbStiffenerA, &db.dbStiffenerTw,
                       &db.dbStiffenerTf, &db.dbStiffenerEcc}) {
    (*member)[0] = -1;
  }
  ReadBatch(CrLfLines({Row({{16, c.code}, {17, c.dims}}), "End"}));
  EXPECT_EQ(db.dbStiffenerType[0], c.type);
  EXPECT_EQ(db.dbStiffenerH[0], c.hBATwTfEcc[0]);
  EXPECT_EQ(db.dbStiffenerB[0], c.hBATwTfEcc[1]);
  EXPECT_EQ(db.dbStiffenerA[0], c.hBATwTfEcc[2]);
  EXPECT_EQ(db.dbStiffenerTw[0], c.hBATwTfEcc[3]);
  EXPECT_EQ(db.dbStiffenerTf[0], c.hBATwTfEcc[4]);
  EXPECT_EQ(db.dbStiffenerEcc[0], c.hBATwTfEcc[5]);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BatchProfileCodes,
    ::testing::Values(ProfileCase{"LR", "LR", "250x90x10.5x15", section::LTable, {250, 90, -1, 10.5f, 15, -1}},
                      ProfileCase{"LW", "LW", "300x100x11x16x5", section::LBuiltUp, {300, 100, -1, 11, 16, 5}},
                      ProfileCase{"TG", "TG", "400x150x12x20", section::TBuiltUp, {400, 150, -1, 12, 20, -1}},
                      ProfileCase{"FB", "FB", "200x12", section::FlatbarBuiltUp, {200, -1, -1, 12, -1, -1}},
                      ProfileCase{"BF", "BF", "240x10", section::BulbFlat, {240, -1, -1, 10, -1, -1}},
                      ProfileCase{"RHS", "RHS", "200x100x8", section::Rhs, {200, 100, -1, 8, -1, -1}},
                      ProfileCase{"TPZ", "TPZ", "250x300x100x8", section::Trapez, {250, 300, 100, 8, -1, -1}},
                      ProfileCase{"IG", "IG", "300x150x10x15x99", section::IBuiltUp, {300, 150, -1, 10, 15, -1}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BatchTest, AngleAndBulbFlatTableRowsAreFoundWithoutTf) {
  ReadBatch(CrLfLines({Row({{16, "LR"}, {17, "250x90x10.5x99"}}), Row({{16, "LR"}, {17, "400x120x11.5x23"}}),
                       Row({{16, "BF"}, {17, "240x10"}}), "End"}));
  EXPECT_EQ(db.dbStiffenerLRow[0], 2);
  EXPECT_EQ(db.dbStiffenerLRow[1], 10);
  EXPECT_EQ(db.dbStiffenerBfRow[2], 22);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(BatchRowInputError(db, i), "") << i;
  EXPECT_TRUE(view.messages.empty());
}

// An LR whose dimensions no row of the L table has was calculated as the
// table's first row, a BF that the bulb-flat table does not hold with the
// bulb flat the case held before: each written "Calc OK". Such a row, and one
// whose code is none of the batch codes, is marked with its profile as typed
// and sets no table row, so that it is never calculated with another
// profile, of an earlier row, file or case.
TEST_F(BatchTest, ProfileThatNoTableOrCodeGivesMarksTheRowAsTyped) {
  ReadBatch(CrLfLines({Row({{16, "IG"}, {17, "300x150x10x15"}}), "End"}));
  struct Case {
    const char* code;
    const char* dims;
    int16_t type;
    const char* notFound;  // as a note names the profile
    const char* typed;     // the profile column of a code that gives no profile
  };
  const Case cases[] = {
      // Codes are compared exactly: "lr" and " LR" match nothing, whatever field 17 holds.
      {"lr", "not dimensions", kUnknownProfile, "lr not dimensions", "lrnot dimensions"},
      {" LR", "250x90x10.5x15", kUnknownProfile, " LR 250x90x10.5x15", " LR250x90x10.5x15"},
      {"ZZ", "", kUnknownProfile, "ZZ (no dimensions)", "ZZ"},
      {"", "", kUnknownProfile, "Profile empty", ""},
      {"LR", "251x90x10.5x15", section::LTable, "LR 251x90x10.5x15", ""},
      {"BF", "245x10", section::BulbFlat, "BF 245x10", ""},
  };
  std::vector<std::string> rows;
  for (const Case& c : cases) rows.push_back(Row({{16, c.code}, {17, c.dims}}));
  rows.push_back("End");
  ReadBatch(CrLfLines(rows));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.notFound);
    EXPECT_EQ(db.dbStiffenerType[i], c.type);
    EXPECT_EQ(db.dbProfileNotFound[i], c.notFound);
    EXPECT_EQ(db.dbStiffenerText[i], c.typed);
    EXPECT_EQ(BatchRowInputError(db, i), "Calc Error, profile not found");
  }
  EXPECT_FLOAT_EQ(db.dbStiffenerH[0], 300);  // no dimensions set
  EXPECT_TRUE(view.messages.empty());
  // A row found again where the earlier file's was not.
  ReadBatch(CrLfLines({Row({{16, "BF"}, {17, "240x10"}}), "End"}));
  EXPECT_EQ(db.dbProfileNotFound[0], "");
  EXPECT_EQ(db.dbStiffenerText[0], "");
}

TEST_F(BatchTest, LinesEndWithCrLfCrOrLf) {
  ReadBatch("% a\r" + Row() + "\n" + Row() + "\r\nEnd");
  EXPECT_EQ(db.dbRowCount, 3);
  EXPECT_EQ(db.dbProject[0], "% a");
  EXPECT_FLOAT_EQ(db.dbP1[2], 0.05f);
}

struct BrokenFile {
  const char* name;
  std::string bytes;
  ErrorCode code;
  std::string failure = {};  // the failure's text, where it says more than its code
};

void PrintTo(const BrokenFile& c, std::ostream* out) { *out << c.name; }

class BatchBrokenFiles : public BatchTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BatchBrokenFiles, FailWithTheirCodeAndKeepTheEarlierDatabase) {
  ReadBatch(CrLfLines({"% earlier", Row({{1, "kept"}}), "End"}), "earlier.kirvi");
  EXPECT_EQ(ReadError(GetParam().bytes), static_cast<int>(GetParam().code));
  if (!GetParam().failure.empty()) {
    EXPECT_EQ(readFailure, GetParam().failure);
  }
  // Nothing of the failed file is mixed into the rows of the earlier one.
  EXPECT_EQ(db.dbRowCount, 2);
  EXPECT_EQ(db.dbProject[0], "% earlier");
  EXPECT_EQ(db.dbRowKind[0], BatchComment);
  EXPECT_EQ(db.dbIdent[1], "kept");
  EXPECT_EQ(db.dbFile, folder.File("earlier.kirvi"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BatchBrokenFiles,
    ::testing::Values(
        BrokenFile{"NoEndRow", CrLfLines({Row({{1, "new"}}), Row()}), ErrorCode::InputPastEndOfFile},
        BrokenFile{"EmptyFile", "", ErrorCode::InputPastEndOfFile},
        BrokenFile{"BlankLine", CrLfLines({Row({{1, "new"}}), "   ", "End"}), ErrorCode::IndexOutOfRange},
        BrokenFile{"EmptyLine", CrLfLines({"% new", "", "End"}), ErrorCode::IndexOutOfRange},
        // "Subscript out of range" without the column.
        BrokenFile{"TooFewDimensions", CrLfLines({Row({{1, "LW-1"}, {16, "LW"}, {17, "250x90x10x15"}}), "End"}),
                   ErrorCode::IndexOutOfRange,
                   "line 1, LW-1: Subscript out of range (4 dimensions in column Profile where LW needs 5)"},
        BrokenFile{"NoDimensions", CrLfLines({"% c", Row({{1, "FB-2"}, {16, "FB"}, {17, ""}}), "End"}),
                   ErrorCode::IndexOutOfRange,
                   "line 2, FB-2: Subscript out of range (0 dimensions in column Profile where FB needs 2)"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BatchTest, MissingFileIsFileNotFound) {
  try {
    ReadPanelDatabase(s, db, folder.File("absent.kirvi"));
    FAIL() << "no error";
  } catch (const platform::RunError& error) {
    EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
  }
}

TEST_F(BatchTest, EndRowFirstGivesAnEmptyDatabase) {
  ReadBatch(CrLfLines({Row(), "End"}), "one.kirvi");
  ReadBatch(CrLfLines({"END"}));
  EXPECT_EQ(db.dbRowCount, 0);
  EXPECT_EQ(shell::FirstDataRow(db), -1);
}

TEST_F(BatchTest, FirstDataRowIsSoughtAmongTheRowsReadOnly) {
  ReadBatch(CrLfLines({"% a", "% b", Row(), "End"}));
  EXPECT_EQ(shell::FirstDataRow(db), 2);
  // The End row's entry and those behind it were data in no row of this file.
  ReadBatch(CrLfLines({"% only comments", "End"}));
  EXPECT_EQ(shell::FirstDataRow(db), -1);
}

}  // namespace
}  // namespace kiravel::testing
