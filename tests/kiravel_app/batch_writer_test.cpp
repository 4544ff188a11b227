// The batch result file's format: the header, the 68 columns of a data row
// with their number formats in both locales, the profile column, comment rows
// and the failures of the file itself. The results are set by hand here; the
// golden files check them as the checks compute them.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "batch_test_support.h"
#include "platform/text_file.h"

namespace kiravel::testing {
namespace {

// The 68 tab-separated labels, compared exactly and written as the first line of each result file.
// " Lk", " mf" and " ms" begin with a blank, and some labels end with ":" while others don't, so a
// label edited here must match what BatchResultHeader gives.
const std::string kHeader =
    "Project:\tIdentification:\tDesign-method:\tAllow/Basic Usage Factor\tMaterial-plate:\tMaterial-stiff:\t"
    "E-modulus:\tMaterialfactor:\tz*-optimize:\tCont Stiffener:\tRec lk/m-values:\t Lk\t mf\t ms\tkpp:\t"
    "Webreduction Vsd>0.5*Vrd:\tProfile\tL\tLg\tt\ts1\ts2\tLt\tSigxA\tSigxB\tSigyA\tSigyC\tTau\tpd\tz*\tse\t"
    "Sigxsd\tp0\tNsd\tNRd1\tNRd2\tNksRd1\tNksRd2\tNkpRd1\tNkpRd2\tNe\tM1Sdmax\tM1Sdmin\tM2Sdmax\tM2Sdmin\t"
    "Ms1Rd\tMs2Rd\tMst1Rd\tMst2Rd\tMp1Rd\tMp2Rd\tu\tUFp1\tUFp2\tUF1s\tUF1p\tUF2s\tUF2p\tUFv\tYield\tUFpyield\t"
    "UFplat\tUFt\tUFyp\tUFys\tUFzp\tUFzs\tComment";


// Expected text of a column, numbered from 1 as the file's users count them.
struct ColumnText {
  // ExpectColumns subtracts 1 from this before indexing, so 1 is the project and 68 the comment.
  int column;
  const char* text;
};

// Each test starts from this one filled case and changes only the members it checks. SetUp gives
// nearly every value a fraction that shows how its column rounds or pads.
class BatchWriterTest : public BatchTest {
 protected:
  // A continuous LRFD case with every written result set to a value that
  // shows its column's format.
  void SetUp() override {
    // The base SetUp comes first: it installs the recording view and the "." locale that the
    // formats below are read in.
    BatchTest::SetUp();
    PanelCase& c = s.panel;
    c.proj = "Deck A";
    c.ident = "Long. 12";
    c.safetyFormat = Lrfd;
    c.ufa = 1;
    c.fyp = 355;
    c.fys = 355;
    c.e = 210000;
    c.gm = 1.15f;
    c.optimizeZstar = 1;
    c.supportCondition = Continuous;
    c.contUserValues = Recommended;
    c.snipedUserValues = UserValues;
    c.mcf = 24;
    c.mcs = 12;
    c.msf = 8;
    c.plateFixation = 0;
    c.considerShear = 1;
    c.stiffenerType = section::LTable;
    // Stiffener dimensions live in s.stiffener, not in the panel case; with LTable they give
    // column 17 as "LR250x90x10.5x15.0".
    s.stiffener.H = 250;
    s.stiffener.B = 90;
    s.stiffener.tw = 10.5;
    s.stiffener.tf = 15;
    c.l = 3750;
    c.lg = 3000;
    c.t = 14.5;
    c.s1 = 600;
    c.s2 = 700;
    // One third shows that column 23 is written with seven significant digits: "0.3333333".
    c.lt = 1.0f / 3.0f;
    c.sigx1 = static_cast<float>(-100.25);
    c.sigx2 = -90;
    c.sigy1 = -30;
    c.sigy3 = 0;
    c.tau1 = 40;
    c.p1 = static_cast<float>(0.1);
    BucklingResults& b = s.buckling;
    // Written as the whole number "3000" in column 12, so a typed 2999.6 reads back rounded.
    b.Lk = 2999.6;
    // Column 30 shows "12.5" for this 0.0125, so z* is written scaled by 1000 with one decimal.
    b.zstar = 0.0125f;
    s.width.se = 580.26f;
    // Columns 32 and 34 pad to two integer digits: 9.04 gives "09.0" and 5.26 gives "05.3".
    b.Sigxsd = 9.04;
    b.p0 = 0.12345;
    b.NSd = 5.26;
    b.NRd1 = 2456.71f;
    b.NRd2 = 2000;
    b.NksRd1 = 1789.26;
    b.NksRd2 = 1500.04;
    b.NkpRd1 = 2100.06;
    b.NkpRd2 = 1999.94;
    b.Ne = 3456.78f;
    b.M1Sdmax = 45.67;
    b.M1Sdmin = -12.34;
    b.M2Sdmax = 22.83;
    b.M2Sdmin = -0.46f;
    b.Ms1Rd = 300.16;
    b.Ms2Rd = 280;
    b.Mst1Rd = 250.56;
    b.Mst2Rd = 240.44;
    b.Mp1Rd = 500.5;
    b.Mp2Rd = 499.96;
    // u keeps three decimals: 0.0125 gives "0.013", unlike the two of the usage factors.
    b.u = 0.0125f;
    b.UFp1 = 0.456;
    b.UFp2 = 0.5;
    b.UF1s = 0.781;
    b.UF1p = 0.665;
    b.UF2s = 0.123;
    // Usage factors round to two decimals, so 1.006 becomes "1.01", a fail that still shows as
    // above 1.
    b.UF2p = 1.006;
    b.UFv = 0.068;
    ScantlingResults& y = s.scantling;
    y.UFpyield = 0.71;
    y.UFplat = 0.33;
    y.UFt = 0.9f;
    y.UFyp = 0.41;
    y.UFys = 0.62;
    y.UFzp = 0.15;
    y.UFzs = 0.555;
    // With no calculation error the comment column reads "Calc OK".
    s.run.calcError.clear();
  }

  // Formats the whole state as one result line and splits it at tabs. The size is asserted first
  // so that indexing a short line cannot run past the end; columns not listed are not checked.
  void ExpectColumns(const std::vector<ColumnText>& expected) {
    const std::vector<std::string> columns = Columns(FormatBatchResultLine(s));
    ASSERT_EQ(columns.size(), 68u);
    for (const ColumnText& e : expected) {
      EXPECT_EQ(columns[static_cast<size_t>(e.column - 1)], e.text) << "column " << e.column;
    }
  }
};

TEST_F(BatchWriterTest, HeaderHasTheSixtyEightLabels) {
  EXPECT_EQ(BatchResultHeader(), kHeader);
  EXPECT_EQ(Columns(kHeader).size(), 68u);
}

// Point locale: a whole-number ufa and fyp keep a bare trailing point ("1.", "355."), and E is
// written in exponent form, 210000 as "2.10E+5".
TEST_F(BatchWriterTest, ContinuousRowColumnsInAPointLocale) {
  ExpectColumns({{1, "Deck A"},     {2, "Long. 12"},  {3, "LRFD"},       {4, "1."},         {5, "355."},
                 {6, "355.00"},     {7, "2.10E+5"},   {8, "1.15"},       {9, "Yes"},        {10, "Yes"},
                 {11, "Yes"},       {12, "3000"},     {13, "24.0"},      {14, "12.0"},      {15, "1.0"},
                 {16, "Yes"},       {17, "LR250x90x10.5x15.0"},          {18, "3750"},      {19, "3000"},
                 {20, "14.5"},      {21, "600"},      {22, "700"},       {23, "0.3333333"}, {24, "-100.25"},
                 {25, "-90"},       {26, "-30"},      {27, "0"},         {28, "40"},        {29, "0.1"},
                 {30, "12.5"},      {31, "580.3"},    {32, "09.0"},      {33, "0.123"},     {34, "05.3"},
                 {35, "2456.7"},    {36, "2000.0"},   {37, "1789.3"},    {38, "1500.0"},    {39, "2100.1"},
                 {40, "1999.9"},    {41, "3456.8"},   {42, "45.7"},      {43, "-12.3"},     {44, "22.8"},
                 {45, "-0.5"},      {46, "300.2"},    {47, "280.0"},     {48, "250.6"},     {49, "240.4"},
                 {50, "500.5"},     {51, "500.0"},    {52, "0.013"},     {53, "0.46"},      {54, "0.50"},
                 {55, "0.78"},      {56, "0.67"},     {57, "0.12"},      {58, "1.01"},      {59, "0.07"},
                 {60, "Yield"},     {61, "0.71"},     {62, "0.33"},      {63, "0.90"},      {64, "0.41"},
                 {65, "0.62"},      {66, "0.15"},     {67, "0.56"},      {68, "Calc OK"}});
}

// For a sniped stiffener, continuous-only results are written as " - " with a blank on each side,
// while the span-2 moments and factors keep their numbers.
TEST_F(BatchWriterTest, SnipedRowHasDashesWhereOnlyContinuousStiffenersHaveValues) {
  s.panel.supportCondition = Sniped;
  s.panel.optimizeZstar = 0;
  s.panel.snipedUserValues = UserValues;
  s.panel.safetyFormat = Wsd;
  // Column 13 reads msf here (8 as "8.0"), not the continuous mcf; column 11 follows the
  // user-values flag of the current support condition, "No" for UserValues.
  ExpectColumns({{3, "WSD"},  {9, "No"},   {10, "No"},  {11, "No"},  {13, "8.0"},  {14, " - "},
                 {42, " - "}, {43, " - "}, {44, "22.8"}, {45, "-0.5"}, {46, " - "}, {47, "280.0"},
                 {55, " - "}, {56, " - "}, {57, "0.12"}, {58, "1.01"}});
  // The same sniped case with recommended values turns column 11 to "Yes".
  s.panel.snipedUserValues = Recommended;
  ExpectColumns({{11, "Yes"}});
}

// The comma locale changes decimal separators inside numbers and the profile text, but column 15
// stays "0.5": it is a fixed text chosen by plateFixation, not a formatted number.
TEST_F(BatchWriterTest, CommaLocaleWritesItsSeparatorExceptInFixedTexts) {
  UseCommaLocale();
  s.panel.plateFixation = 1;
  ExpectColumns({{4, "1,"},       {5, "355,"},     {6, "355,00"},    {7, "2,10E+5"}, {8, "1,15"},
                 {15, "0.5"},     {17, "LR250x90x10,5x15,0"},        {20, "14,5"},   {23, "0,3333333"},
                 {24, "-100,25"}, {29, "0,1"},     {30, "12,5"},     {33, "0,123"},  {68, "Calc OK"}});
}

// Values held as 32-bit floats were widened to double before formatting, so a
// typed 0.285 (stored just below it) came out as 0.28 instead of 0.29.
TEST_F(BatchWriterTest, FloatValuesRoundFromTheirSevenDigits) {
  // Each float is stored just below or above its decimal; the expected texts are the seven-digit
  // decimal rounded, e.g. 0.285f gives "0.29".
  s.panel.ufa = 0.285f;
  s.panel.gm = 1.155f;
  s.panel.mcf = 0.45f;
  s.width.se = 100.45f;
  s.buckling.NRd1 = 2456.45f;
  s.buckling.Ne = 3456.45f;
  s.buckling.M2Sdmin = -0.45f;
  s.buckling.u = 0.0025f;
  s.scantling.UFt = 0.285f;
  ExpectColumns({{4, "0.29"},    {8, "1.16"},    {13, "0.5"},   {31, "100.5"}, {35, "2456.5"},
                 {41, "3456.5"}, {45, "-0.5"},   {52, "0.003"}, {63, "0.29"}});
  // The sniped branch reads msf for column 13 and must round the same way.
  s.panel.supportCondition = Sniped;
  s.panel.msf = 0.45f;
  ExpectColumns({{13, "0.5"}});
}

// A condition of the calculation leaves every usage factor in doubt: the row
// keeps its comment and its other numbers, and writes no usage factor (0.46
// and 0.56 read as passes).
TEST_F(BatchWriterTest, CalcErrorBecomesTheCommentAndNoUsageFactorIsWritten) {
  s.run.calcError = "any warning of a check";
  std::vector<ColumnText> expected{{30, "12.5"}, {34, "05.3"}, {52, "0.013"}, {68, "Calc Error, Sigy-stress too high"}};
  // Columns 53 to 67 become " - ", except column 60, which keeps its "Yield" text.
  for (int column = 53; column <= 67; ++column) expected.push_back({column, column == 60 ? "Yield" : " - "});
  ExpectColumns(expected);
}

TEST_F(BatchWriterTest, OptionColumnsFollowTheirFlags) {
  s.panel.optimizeZstar = 0;
  s.panel.considerShear = 0;
  s.panel.contUserValues = UserValues;
  s.panel.plateFixation = 2;  // any non-zero fixation is simply supported
  ExpectColumns({{9, "No"}, {11, "No"}, {15, "0.5"}, {16, "No"}});
}

// a is the fifth dimension written only for LW, rounded to one decimal (5.26 gives "5.3").
struct ProfileText {
  const char* name;
  int16_t type;
  double H, B, tw, tf, a;
  const char* text;
};

void PrintTo(const ProfileText& p, std::ostream* out) { *out << p.name; }

class BatchProfileTexts : public BatchWriterTest, public ::testing::WithParamInterface<ProfileText> {};

TEST_P(BatchProfileTexts, CodeAndDimensionsOfTheCurrentStiffener) {
  const ProfileText& p = GetParam();
  s.panel.stiffenerType = p.type;
  s.stiffener.H = p.H;
  s.stiffener.B = p.B;
  s.stiffener.tw = p.tw;
  s.stiffener.tf = p.tf;
  s.stiffener.a = p.a;
  s.stiffener.c = 55;  // the trapezoid's a is not written
  EXPECT_EQ(BatchProfileText(s), p.text);
}

// Table T and table flat-bar types give an empty profile text. SmallHeight shows H padded to two
// digits ("09") and tw rounded to one decimal.
INSTANTIATE_TEST_SUITE_P(
    Types, BatchProfileTexts,
    ::testing::Values(ProfileText{"LTable", 0, 250, 90, 10.5, 15, 0, "LR250x90x10.5x15.0"},
                      ProfileText{"LBuiltUp", 1, 300, 100, 11, 16, 5.26, "LW300x100x11.0x16.0x5.3"},
                      ProfileText{"TTable", 2, 300, 100, 11, 16, 0, ""},
                      ProfileText{"TBuiltUp", 3, 400, 150, 12, 20, 0, "TG400x150x12.0x20.0"},
                      ProfileText{"FlatbarTable", 4, 200, 0, 12, 0, 0, ""},
                      ProfileText{"FlatbarBuiltUp", 5, 200, 0, 12, 12, 0, "FB200x12.0"},
                      ProfileText{"BulbFlat", 6, 240, 0, 10, 0, 0, "BF240x10.0"},
                      ProfileText{"Rhs", 7, 200, 100, 8, 8, 0, "RHS200x100x8.0"},
                      ProfileText{"Trapez", 8, 250, 300, 8, 8, 0, "TPZ250x300x8.0"},
                      ProfileText{"IBuiltUp", 9, 300, 150, 10, 5, 0, "IG300x150x10.0x5.0"},
                      ProfileText{"SmallHeight", 5, 9, 0, 6.26, 0, 0, "FB09x6.3"}),
    [](const auto& param) { return std::string(param.param.name); });

// Comment rows are copied after the header with the outer blanks removed and the inner ones kept;
// the End row is not copied, and a successful save sets dbSelected back to 0.
TEST_F(BatchWriterTest, CommentRowsAreCopiedAndNoEndRowIsWritten) {
  WriteBytes(folder.File("notes.kirvi"), CrLfLines({"% Bottom deck", "   %  keep  blanks inside", "End"}));
  ReadPanelDatabase(s, db, folder.File("notes.kirvi"));
  db.dbSelected = 1;
  SavePanelDatabaseResults(s, db, folder.File("notes.kirvo"));
  EXPECT_EQ(ReadBytes(folder.File("notes.kirvo")), CrLfLines({kHeader, "% Bottom deck", "%  keep  blanks inside"}));
  EXPECT_EQ(db.dbSelected, 0);
}

// A lower-case "end" as the only line gives zero rows, so the file holds the header and one CR LF.
TEST_F(BatchWriterTest, EmptyDatabaseGivesTheHeaderAlone) {
  WriteBytes(folder.File("empty.kirvi"), "end\r\n");
  ReadPanelDatabase(s, db, folder.File("empty.kirvi"));
  SavePanelDatabaseResults(s, db, folder.File("empty.kirvo"));
  EXPECT_EQ(ReadBytes(folder.File("empty.kirvo")), kHeader + "\r\n");
}

// The fixture's database has no rows, so the longer old file must be cut down to the header line
// alone.
TEST_F(BatchWriterTest, ExistingResultFileIsOverwritten) {
  WriteBytes(folder.File("old.kirvo"), "an older and much longer result file\r\nwith two lines\r\n");
  SavePanelDatabaseResults(s, db, folder.File("old.kirvo"));
  EXPECT_EQ(ReadBytes(folder.File("old.kirvo")), kHeader + "\r\n");
}

// The failure comes as PathNotFound, and the missing folder is not created by the attempt.
TEST_F(BatchWriterTest, FolderThatDoesNotExistFailsBeforeWriting) {
  try {
    SavePanelDatabaseResults(s, db, folder.File("no such folder/x.kirvo"));
    FAIL() << "no error";
  } catch (const platform::RunError& error) {
    EXPECT_EQ(error.code(), platform::ErrorCode::PathNotFound);
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("no such folder")));
}

// The result file was written beside its target and renamed over it, which
// replaced a write-protected result file instead of failing.
TEST_F(BatchWriterTest, WriteProtectedResultFileFailsAndIsKept) {
  const std::string path = folder.File("kept.kirvo");
  WriteBytes(path, "kept\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  // A value other than 0, to show below that a failed save leaves dbSelected as it was.
  db.dbSelected = 3;
  try {
    SavePanelDatabaseResults(s, db, path);
    FAIL() << "no error";
  } catch (const platform::RunError& error) {
    EXPECT_EQ(error.code(), platform::ErrorCode::PermissionDenied);
  }
  EXPECT_EQ(ReadBytes(path), "kept\r\n");
  EXPECT_EQ(db.dbSelected, 3);
  std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

// A full disk while the result file was written: the rename went through and
// replaced the old results with a file cut mid-line.
TEST_F(BatchWriterTest, FullDiskKeepsTheOldResultFile) {
  // Forty rows, so the results go past the 4096-byte limit set below and the write fails part-way
  // through.
  std::vector<std::string> rows;
  for (int k = 0; k < 40; ++k) rows.push_back(Row({{1, "R" + std::to_string(k)}}));
  rows.push_back("End");
  ReadBatch(CrLfLines(rows));
  const std::string path = folder.File("case.kirvo");
  WriteBytes(path, "old results\r\n");
  platform::FailOutputFilesAfter(4096);
  try {
    SavePanelDatabaseResults(s, db, path);
    ADD_FAILURE() << "no error";
  } catch (const platform::RunError& error) {
    EXPECT_EQ(error.code(), platform::ErrorCode::DiskFull);
  }
  // Lifts the limit again before the checks, so the reads below and later tests write without it.
  platform::FailOutputFilesAfter(std::nullopt);
  EXPECT_EQ(ReadBytes(path), "old results\r\n");
  size_t files = 0;
  // Counts the folder's entries: any file left behind by the failed write would make this more
  // than two.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 2u);  // the batch file and the old results: no temporary file left
  // The failed save leaves the fixture's view in place.
  EXPECT_EQ(s.view, &view);
}

// The last five characters become "kirvo" in lower case, whatever their case was, and a name that
// already ends that way is returned unchanged.
TEST_F(BatchWriterTest, ResultNameReplacesTheLastFiveCharacters) {
  EXPECT_EQ(BatchResultFileName("/data/hull.kirvi"), "/data/hull.kirvo");
  EXPECT_EQ(BatchResultFileName("/data/hull.kirvo"), "/data/hull.kirvo");
  EXPECT_EQ(BatchResultFileName("/data/HULL.KIRVI"), "/data/HULL.kirvo");
}

}  // namespace
}  // namespace kiravel::testing
