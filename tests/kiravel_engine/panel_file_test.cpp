// The panel input file: what a save writes byte for byte, what every version
// of the file reads into the case, the imports of the older programs' files,
// and the failures that the file commands report.

#include "kiravel/engine/panel_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "panel_fixture.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace kiravel::testing {
namespace {


namespace fs = std::filesystem;

fs::path PanelFileFixtures() { return fs::path(__FILE__).parent_path() / "fixtures" / "panel_file"; }

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

class CaptionView : public PanelView {
 public:
  void ShowCaption(const std::string& text) override { captions.push_back(text); }
  std::vector<std::string> captions;
};

// A New-file state in a "." locale with a fresh temporary folder.
class PanelFileTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    s.view = &view;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& ch : name) {
      if (ch == '/') ch = '_';
    }
    dir = fs::temp_directory_path() / ("kiravel_panel_file_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // A save over "case.kirv" (which holds "old bytes") that raises error: the
  // file, the current file and the caption stay as they were, and no
  // temporary file is left.
  void ExpectSaveRaisesAndLeavesTheFile(int error);

  CaptionView view;
  fs::path dir;
};

// Runs f and returns the number of the RunError it raises (0 when none).
template <typename F>
int RunErrorOf(F&& f) {
  try {
    f();
  } catch (const platform::RunError& e) {
    return e.number();
  }
  return 0;
}

// One numeric member that the input file holds, read from the state.
struct SavedMember {
  const char* name;
  double (*get)(const PanelState&);
};

#define KIRAVEL_CASE_MEMBER(m) \
  SavedMember { #m, [](const PanelState& st) { return static_cast<double>(st.panel.m); } }
#define KIRAVEL_PROFILE_MEMBER(m) \
  SavedMember { "stiffener." #m, [](const PanelState& st) { return static_cast<double>(st.stiffener.m); } }

// The numeric members of the file's lines 4 to 49.
const std::vector<SavedMember>& SavedMembers() {
  static const std::vector<SavedMember> members = {
      KIRAVEL_CASE_MEMBER(fypMatIndex),    KIRAVEL_CASE_MEMBER(fysMatIndex),
      KIRAVEL_CASE_MEMBER(supportCondition), KIRAVEL_CASE_MEMBER(contUserValues),
      KIRAVEL_CASE_MEMBER(snipedUserValues), KIRAVEL_CASE_MEMBER(optimizeZstar),
      KIRAVEL_CASE_MEMBER(stiffenerType),  KIRAVEL_CASE_MEMBER(stiffenerBfRow),
      KIRAVEL_CASE_MEMBER(stiffenerLRow),  KIRAVEL_CASE_MEMBER(stiffenerTRow),
      KIRAVEL_CASE_MEMBER(stiffenerFbRow), KIRAVEL_CASE_MEMBER(stiffnessControl),
      KIRAVEL_CASE_MEMBER(webStiffenerDirection), KIRAVEL_CASE_MEMBER(gm),
      KIRAVEL_CASE_MEMBER(ufa),            KIRAVEL_CASE_MEMBER(fyp),
      KIRAVEL_CASE_MEMBER(fys),            KIRAVEL_CASE_MEMBER(e),
      KIRAVEL_CASE_MEMBER(s1),             KIRAVEL_CASE_MEMBER(s2),
      KIRAVEL_CASE_MEMBER(l),              KIRAVEL_CASE_MEMBER(lks),
      KIRAVEL_CASE_MEMBER(lkc),            KIRAVEL_CASE_MEMBER(lt),
      KIRAVEL_CASE_MEMBER(lg),             KIRAVEL_CASE_MEMBER(t),
      KIRAVEL_CASE_MEMBER(sigx1),          KIRAVEL_CASE_MEMBER(sigx2),
      KIRAVEL_CASE_MEMBER(sigy1),          KIRAVEL_CASE_MEMBER(sigy3),
      KIRAVEL_CASE_MEMBER(tau1),           KIRAVEL_CASE_MEMBER(p1),
      KIRAVEL_PROFILE_MEMBER(As),          KIRAVEL_PROFILE_MEMBER(H),
      KIRAVEL_PROFILE_MEMBER(B),           KIRAVEL_PROFILE_MEMBER(tw),
      KIRAVEL_PROFILE_MEMBER(tf),          KIRAVEL_PROFILE_MEMBER(r),
      KIRAVEL_PROFILE_MEMBER(c),           KIRAVEL_PROFILE_MEMBER(a),
      KIRAVEL_CASE_MEMBER(mcs),            KIRAVEL_CASE_MEMBER(msf),
      KIRAVEL_CASE_MEMBER(mcf),            KIRAVEL_CASE_MEMBER(plateFixation),
      KIRAVEL_CASE_MEMBER(safetyFormat),   KIRAVEL_CASE_MEMBER(considerShear),
  };
  return members;
}

#undef KIRAVEL_CASE_MEMBER
#undef KIRAVEL_PROFILE_MEMBER


// Test names from a case table's name column.
template <typename T>
std::string CaseName(const ::testing::TestParamInfo<T>& param) {
  return param.param.name;
}

std::string SeparatorName(const ::testing::TestParamInfo<char>& param) {
  return param.param == '.' ? "Point" : "Comma";
}

constexpr int kFileNotFound = 53;
constexpr int kPermissionDenied = 70;
constexpr int kPathNotFound = 76;
constexpr int kPastEnd = 62;
constexpr int kTypeMismatch = 13;
constexpr int kOverflow = 6;
constexpr int kIndexOutOfRange = 9;
constexpr int kInvalidCall = 5;
constexpr int kDivisionByZero = 11;

// The lines of a file, split at CR LF, CR or LF.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += bytes[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The typed dimensions of a built-up type, nullptr for a table type.
const BuiltUpDims* DimsOf(const PanelCase& c, int16_t type) {
  switch (type) {
    case section::LBuiltUp: return &c.stiffenerLbDims;
    case section::TBuiltUp: return &c.stiffenerTbDims;
    case section::FlatbarBuiltUp: return &c.stiffenerFbDims;
    case section::Rhs: return &c.stiffenerRhsDims;
    case section::Trapez: return &c.stiffenerUspDims;
    case section::IBuiltUp: return &c.stiffenerIbDims;
    default: return nullptr;
  }
}

void ExpectSameDims(const BuiltUpDims& actual, const BuiltUpDims& expected) {
  EXPECT_EQ(actual.H, expected.H);
  EXPECT_EQ(actual.B, expected.B);
  EXPECT_EQ(actual.tw, expected.tw);
  EXPECT_EQ(actual.tf, expected.tf);
  EXPECT_EQ(actual.a, expected.a);
}

// ---------------------------------------------------------------------------
// Round trip

// A case in which every saved member differs from its New-file default, with
// values that need the exponent form, 15 digits, or more than 7 digits of a
// float.
void FillDistinctCase(PanelState& s, int16_t type, int16_t support, int16_t format) {
  PanelCase& c = s.panel;
  c.proj = "Deck 4, frame \"12\"";
  c.ident = "Case \xE6 1";
  c.fypMatIndex = s.materials.matLast[0];
  c.fysMatIndex = 5;
  c.supportCondition = support;
  c.safetyFormat = format;
  c.contUserValues = UserValues;
  c.snipedUserValues = UserValues;
  c.optimizeZstar = 1;
  c.stiffnessControl = 1;
  c.webStiffenerDirection = Longitudinal;
  c.considerShear = 1;
  c.stiffenerType = type;
  c.stiffenerLRow = 4;
  c.stiffenerTRow = 2;
  c.stiffenerFbRow = 3;
  c.stiffenerBfRow = 12;
  c.stiffenerLbDims = {210.5, 95, 9.5, 13, 4.5};
  c.stiffenerTbDims = {220, 100, 10, 14.5, 0};
  c.stiffenerFbDims = {180, 0, 11.5, 0, 0};
  c.stiffenerRhsDims = {160, 120, 8, 0, 0};
  c.stiffenerUspDims = {150, 200, 6, 0, 80};
  c.stiffenerIbDims = {300, 150, 10, 16.5, 0};
  SetCurrentPanelStiffener(s, type);  // looks fys up: the typed values follow
  c.gm = 1.155f;
  c.ufa = 0.87f;
  c.fyp = 312.5f;
  c.fys = std::nextafter(355.0f, 400.0f);  // 355.00003: 7 digits read back 355
  c.e = 206000.5f;
  c.s1 = 612.345678901234;
  c.s2 = 0.1;
  c.l = 3000;
  c.lks = 2750.25;
  c.lkc = 1234.5;
  c.lt = 1.0e-5f;
  c.lg = 4.5e7f;
  c.t = 12.7;
  c.sigx1 = -123.456789;
  c.sigx2 = -0.001f;
  c.sigy1 = -1e-7;
  c.sigy3 = -45.5f;
  c.tau1 = 33.3f;
  c.p1 = 0.05;
  c.mcs = 11.5;
  c.msf = 7.25f;
  c.mcf = 1.0f / 3.0f;
  c.plateFixation = 1.0f;
}

using RoundTripParam = std::tuple<int16_t, int16_t, int16_t>;  // type, support, format

class PanelFileRoundTrip : public PanelFileTest, public ::testing::WithParamInterface<RoundTripParam> {};

TEST_P(PanelFileRoundTrip, EveryMemberTheFileHoldsReadsBackUnchanged) {
  const auto [type, support, format] = GetParam();
  FillDistinctCase(s, type, support, format);
  std::string path = Path("case.kirv");
  SavePanelFile(s, path);

  PanelState back;
  MakeNewFileState(back);
  back.view = &view;
  back.run.checkMode = BucklingAndYield;
  ReadPanelFile(back, path);

  // Doubles are written with 15 significant digits (a bulb flat's derived
  // flange thickness has more); floats and integers read back exactly.
  for (const SavedMember& m : SavedMembers()) {
    EXPECT_NEAR(m.get(back), m.get(s), 5e-15 * std::fabs(m.get(s))) << m.name;
  }
  EXPECT_EQ(back.panel.proj, s.panel.proj);
  EXPECT_EQ(back.panel.ident, s.panel.ident);
  if (const BuiltUpDims* dims = DimsOf(s.panel, type)) {
    ExpectSameDims(*DimsOf(back.panel, type), *dims);
  }
  EXPECT_EQ(back.run.checkMode, Buckling);
  EXPECT_EQ(back.run.currentFile, path);
  EXPECT_EQ(view.captions.back(), "Kiravel: " + path);

  // The case read back gives the same stiffener as the one saved.
  SetCurrentPanelStiffener(back, type);
  EXPECT_DOUBLE_EQ(back.stiffener.As, s.stiffener.As);
  EXPECT_DOUBLE_EQ(back.stiffener.Iy, s.stiffener.Iy);
}

std::string RoundTripName(const ::testing::TestParamInfo<RoundTripParam>& info) {
  const auto [type, support, format] = info.param;
  return "Type" + std::to_string(type) + (support == Continuous ? "_Continuous" : "_Sniped") +
         (format == Lrfd ? "_Lrfd" : "_Wsd");
}

INSTANTIATE_TEST_SUITE_P(AllProfiles, PanelFileRoundTrip,
                         ::testing::Combine(::testing::Values<int16_t>(0, 1, 2, 3, 4, 5, 6, 7, 8, 9),
                                            ::testing::Values<int16_t>(Continuous, Sniped),
                                            ::testing::Values<int16_t>(Lrfd, Wsd)),
                         RoundTripName);

// ---------------------------------------------------------------------------
// The bytes of a written file

// The New-file case with values that show every form of a value line.
void FillGoldenCase(PanelState& s) {
  s.panel.proj = "Deck 4, \"B\"";
  s.panel.ident = "Case \xE6";
  s.panel.p1 = 0.05;
  s.panel.sigx2 = -123.45f;
  s.panel.tau1 = 1e-5f;
  s.panel.lg = 12345678.0f;  // 7 digits would read back 12345680
  s.panel.s1 = 612.345678901234;
  s.panel.sigy1 = -1e-7;
  s.panel.safetyFormat = Wsd;
  s.panel.considerShear = 1;
}

class PanelFileGolden : public PanelFileTest, public ::testing::WithParamInterface<char> {};

TEST_P(PanelFileGolden, WritesTheVersion220LinesWithPointWhateverTheLocale) {
  platform::SetDecimalSeparator(GetParam());
  FillGoldenCase(s);
  std::string path = Path("golden.kirv");
  SavePanelFile(s, path);
  EXPECT_EQ(FileBytes(path), FileBytes(PanelFileFixtures() / "golden_220.kirv"));
}

TEST_P(PanelFileGolden, ReadsTheGoldenFileWhateverTheLocale) {
  platform::SetDecimalSeparator(GetParam());
  PanelState expected;
  MakeNewFileState(expected);
  FillGoldenCase(expected);
  ReadPanelFile(s, (PanelFileFixtures() / "golden_220.kirv").string());
  for (const SavedMember& m : SavedMembers()) {
    EXPECT_DOUBLE_EQ(m.get(s), m.get(expected)) << m.name;
  }
  EXPECT_EQ(s.panel.proj, expected.panel.proj);
  EXPECT_EQ(s.panel.ident, expected.panel.ident);
}

INSTANTIATE_TEST_SUITE_P(Separators, PanelFileGolden, ::testing::Values('.', ','),
                         SeparatorName);

// The text of one value line for a value of a float (line 17, gm) or a double
// member (line 22, s1).
struct NumberTextCase {
  const char* name;
  bool single;
  double value;
  const char* text;
};

class PanelFileNumberText : public PanelFileTest, public ::testing::WithParamInterface<NumberTextCase> {};

TEST_P(PanelFileNumberText, WritesTheTextThatReadsBack) {
  const NumberTextCase& c = GetParam();
  if (c.single) {
    s.panel.gm = static_cast<float>(c.value);
  } else {
    s.panel.s1 = c.value;
  }
  std::string path = Path("number.kirv");
  SavePanelFile(s, path);
  EXPECT_EQ(SplitLines(FileBytes(path)).at(c.single ? 16 : 21), c.text);

  PanelState back;
  MakeNewFileState(back);
  ReadPanelFile(back, path);
  // A float reads back exactly; a double as the number its text shows, which
  // is the saved value to 15 digits unless that was a float's value.
  if (c.single) {
    EXPECT_EQ(back.panel.gm, s.panel.gm);
  } else {
    EXPECT_EQ(back.panel.s1, std::strtod(c.text, nullptr));
    EXPECT_NEAR(back.panel.s1, s.panel.s1, 5e-8 * std::fabs(s.panel.s1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, PanelFileNumberText,
    ::testing::Values(
        NumberTextCase{"SingleFraction", true, 1.15, "1.15"},
        NumberTextCase{"SingleWhole", true, 210000, "210000"},
        NumberTextCase{"SingleLeadingZero", true, 0.05, "0.05"},
        NumberTextCase{"SingleSmallestFixed", true, 0.0001, "0.0001"},
        NumberTextCase{"SingleExponent", true, 1e-5, "1E-05"},
        NumberTextCase{"SingleNegativeZero", true, -0.0, "0"},
        NumberTextCase{"SingleSevenDigits", true, 1234567, "1234567"},
        NumberTextCase{"SingleEightDigitsNeeded", true, 12345678, "12345678"},
        NumberTextCase{"SingleThird", true, 1.0 / 3.0, "0.33333334"},
        NumberTextCase{"SingleLargeExponent", true, 4.5e7, "4.5E+07"},
        NumberTextCase{"SingleMaximum", true, 3.4028234663852886e38, "3.4028234663852886E+38"},
        NumberTextCase{"DoubleFifteenDigits", false, 612.345678901234, "612.345678901234"},
        NumberTextCase{"DoubleTenth", false, 0.1, "0.1"},
        NumberTextCase{"DoubleThird", false, 1.0 / 3.0, "0.333333333333333"},
        NumberTextCase{"DoubleWholeFifteenDigits", false, 123456789012345, "123456789012345"},
        NumberTextCase{"DoubleExponent", false, 1e15, "1E+15"},
        NumberTextCase{"DoubleSmallNegative", false, -2.5e-7, "-2.5E-07"},
        // A double member that holds a typed (float) value is written as that
        // float is, not with the float's binary digits.
        NumberTextCase{"DoubleHoldingATypedFloat", false, static_cast<double>(600.1f), "600.1"},
        NumberTextCase{"DoubleHoldingATypedFloatTenthOfTenth", false, static_cast<double>(0.03f), "0.03"},
        // Doubles that happen to be exact in single precision keep their own
        // digits: the float's short form would read back as another double.
        NumberTextCase{"DoubleExactAsAFloat", false, static_cast<double>(2776.0195f), "2776.01953125"},
        NumberTextCase{"DoubleExactAsAFloatBelowThousand", false, 720.25390625, "720.25390625"},
        NumberTextCase{"DoubleExactAsAFloatLarge", false, 700327680, "700327680"},
        NumberTextCase{"DoubleHoldingAFloatOf8Digits", false, 12345678, "12345678"}),
    CaseName<NumberTextCase>);

// ---------------------------------------------------------------------------
// Saving: names and failures

struct SaveNameCase {
  const char* name;
  const char* chosen;   // relative to the test folder
  const char* written;  // the name handed back and written
};

class PanelFileSaveName : public PanelFileTest, public ::testing::WithParamInterface<SaveNameCase> {};

TEST_P(PanelFileSaveName, ReplacesAnOlderExtensionCaseSensitively) {
  const SaveNameCase& c = GetParam();
  fs::create_directories(dir / "work.kirv");
  fs::create_directories(dir / "work.huxt");
  std::string path = Path(c.chosen);
  SavePanelFile(s, path);
  EXPECT_EQ(path, Path(c.written));
  EXPECT_TRUE(fs::is_regular_file(Path(c.written)));
  EXPECT_EQ(s.run.currentFile, Path(c.written));
  EXPECT_EQ(view.captions.back(), "Kiravel: " + Path(c.written));
}

INSTANTIATE_TEST_SUITE_P(
    Names, PanelFileSaveName,
    ::testing::Values(SaveNameCase{"Kirv", "case.kirv", "case.kirv"},
                      SaveNameCase{"EveryHuxtOccurrence", "work.huxt/case.huxt", "work.kirv/case.kirv"},
                      SaveNameCase{"Zemli", "case.zemli", "case.kirv"},
                      SaveNameCase{"UpperCaseKept", "CASE.HUXT", "CASE.HUXT"},
                      SaveNameCase{"HuxtBeforeZemli", "case.huxt.zemli", "case.kirv.zemli"},
                      SaveNameCase{"NoExtension", "case", "case"}),
    CaseName<SaveNameCase>);

TEST_F(PanelFileTest, SaveIntoAMissingFolderRaisesPathNotFoundAndKeepsTheCurrentFile) {
  s.run.currentFile = "New File";
  std::string path = Path("missing/case.kirv");
  EXPECT_EQ(RunErrorOf([&] { SavePanelFile(s, path); }), kPathNotFound);
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_TRUE(view.captions.empty());
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

void PanelFileTest::ExpectSaveRaisesAndLeavesTheFile(int error) {
  const std::string path = Path("case.kirv");
  s.run.currentFile = "previous.kirv";
  std::string chosen = path;
  EXPECT_EQ(RunErrorOf([&] { SavePanelFile(s, chosen); }), error);
  EXPECT_EQ(FileBytes(path), "old bytes\r\n");
  EXPECT_EQ(s.run.currentFile, "previous.kirv");
  EXPECT_TRUE(view.captions.empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(PanelFileTest, SaveOverAWriteProtectedFileLeavesItIntact) {
  const std::string path = Path("case.kirv");
  WriteBytes(path, "old bytes\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ExpectSaveRaisesAndLeavesTheFile(kPermissionDenied);
}

// A batch row whose profile no table gives was saved as the stiffener of the
// row before: a file that opened as a calculated case of a section nobody
// entered. No file can hold such a stiffener: the save refuses it and writes
// nothing; and no case read keeps it.
TEST_F(PanelFileTest, AStiffenerThatNoTableGivesIsSavedByNoFileAndKeptByNoCaseRead) {
  WriteBytes(Path("case.kirv"), "old bytes\r\n");
  s.panel.stiffenerNotFound = "ZZ 400x30";
  ExpectSaveRaisesAndLeavesTheFile(kInvalidCall);
  EXPECT_NE(CaseFileCannotHoldText(s.panel).find("ZZ 400x30"), std::string::npos);

  const fs::path fixtures = PanelFileFixtures();
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> readers = {
      {"golden_220.kirv", [&](const std::string& file) { ReadPanelFile(s, file); }},
      {"case.huxt", [&](const std::string& file) { ImportHuxtaneFile(s, file); }},
      {"case.zemli", [&](const std::string& file) { ImportZemliFile(s, file); }}};
  for (const auto& [file, read] : readers) {
    SCOPED_TRACE(file);
    s.panel.stiffenerNotFound = "ZZ 400x30";
    read((fixtures / file).string());
    EXPECT_EQ(s.panel.stiffenerNotFound, "");
    EXPECT_EQ(CaseFileCannotHoldText(s.panel), "");
  }
}

TEST_F(PanelFileTest, SaveOverAnExistingFileReplacesItWhole) {
  const std::string path = Path("case.kirv");
  WriteBytes(path, std::string(5000, 'x'));
  std::string chosen = path;
  SavePanelFile(s, chosen);
  const std::vector<std::string> lines = SplitLines(FileBytes(path));
  ASSERT_EQ(lines.size(), 49u);
  EXPECT_EQ(lines.front(), "220");
  EXPECT_EQ(lines.back(), "0");
}

// ---------------------------------------------------------------------------
// Older versions

struct VersionCase {
  const char* file;
  int16_t stiffnessControl;
  int16_t webStiffenerDirection;
  double a;
  float plateFixation;
  float kpp;
  int16_t safetyFormat;
  int16_t considerShear;
};

std::string VersionName(const ::testing::TestParamInfo<VersionCase>& param) {
  const std::string file = param.param.file;
  return file.substr(0, file.find('.'));
}

class PanelFileVersion : public PanelFileTest, public ::testing::WithParamInterface<VersionCase> {};

// The fixtures hold the same values; each version lacks the lines it did not
// have: 43 lines below 150, 45 to 169, 46 to 190, 49 from 191 on (version 169
// ends its lines with CR alone, 170 with LF alone).
TEST_P(PanelFileVersion, ReadsTheLinesOfItsVersion) {
  const VersionCase& v = GetParam();
  // A case open before whose members differ from what an older file implies.
  s.panel.stiffnessControl = 1;
  s.panel.webStiffenerDirection = Transverse;
  s.stiffener.a = 7;
  s.panel.plateFixation = 1;
  s.panel.kpp = 0.5f;
  s.panel.safetyFormat = Wsd;
  s.panel.considerShear = 1;
  s.run.checkMode = Yield;

  const std::string path = (PanelFileFixtures() / v.file).string();
  ReadPanelFile(s, path);

  const PanelCase& c = s.panel;
  EXPECT_EQ(c.stiffnessControl, v.stiffnessControl);
  EXPECT_EQ(c.webStiffenerDirection, v.webStiffenerDirection);
  EXPECT_EQ(s.stiffener.a, v.a);
  EXPECT_EQ(c.plateFixation, v.plateFixation);
  EXPECT_EQ(c.kpp, v.kpp);
  EXPECT_EQ(c.safetyFormat, v.safetyFormat);
  EXPECT_EQ(c.considerShear, v.considerShear);

  // Every version before 220 counts the pressure the other way round.
  EXPECT_EQ(c.p1, -0.05);

  EXPECT_EQ(c.proj, "Old project, \"quoted\"");
  EXPECT_EQ(c.ident, "Frame 12");
  EXPECT_EQ(c.fypMatIndex, 3);
  EXPECT_EQ(c.fysMatIndex, 4);
  EXPECT_EQ(c.supportCondition, Sniped);
  EXPECT_EQ(c.contUserValues, 0);
  EXPECT_EQ(c.snipedUserValues, 1);
  EXPECT_EQ(c.optimizeZstar, 0);
  EXPECT_EQ(c.stiffenerType, section::BulbFlat);
  EXPECT_EQ(c.stiffenerBfRow, 2);  // found again by H 100, tw 7; the file says 0
  EXPECT_EQ(c.stiffenerLRow, 2);
  EXPECT_EQ(c.stiffenerTRow, 1);
  EXPECT_EQ(c.stiffenerFbRow, 3);
  EXPECT_EQ(c.gm, 1.15f);
  EXPECT_EQ(c.ufa, 0.9f);
  EXPECT_EQ(c.fyp, 315.0f);
  EXPECT_EQ(c.fys, 355.0f);
  EXPECT_EQ(c.e, 208000.0f);
  EXPECT_EQ(c.s1, 650.0);
  EXPECT_EQ(c.s2, 700.0);
  EXPECT_EQ(c.l, 3200.0);
  EXPECT_EQ(c.lks, 2800.0);
  EXPECT_EQ(c.lkc, 3000.0);
  EXPECT_EQ(c.lt, 1600.0f);
  EXPECT_EQ(c.lg, 4000.0f);
  EXPECT_EQ(c.t, 14.5);
  EXPECT_EQ(c.sigx1, -120.0);
  EXPECT_EQ(c.sigx2, -80.0f);
  EXPECT_EQ(c.sigy1, -25.0);
  EXPECT_EQ(c.sigy3, -15.0f);
  EXPECT_EQ(c.tau1, 35.0f);
  EXPECT_EQ(s.stiffener.As, 874.0);
  EXPECT_EQ(s.stiffener.H, 100.0);
  EXPECT_EQ(s.stiffener.B, 0.0);
  EXPECT_EQ(s.stiffener.tw, 7.0);
  EXPECT_EQ(s.stiffener.tf, 0.0);
  EXPECT_EQ(s.stiffener.r, 4.5);
  EXPECT_EQ(s.stiffener.c, 15.5);
  EXPECT_EQ(c.mcs, 12.0);
  EXPECT_EQ(c.msf, 8.0f);
  EXPECT_EQ(c.mcf, 24.0f);
  EXPECT_EQ(s.run.checkMode, Buckling);
  EXPECT_EQ(s.run.currentFile, path);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, PanelFileVersion,
    ::testing::Values(VersionCase{"version_149.kirv", 0, Longitudinal, 0.0, 0.0f, 1.0f, Lrfd, 0},
                      VersionCase{"version_150.kirv", 0, Longitudinal, 0.0, 1.0f, 0.5f, Wsd, 0},
                      VersionCase{"version_169.kirv", 0, Longitudinal, 0.0, 1.0f, 0.5f, Wsd, 0},
                      VersionCase{"version_170.kirv", 0, Longitudinal, 0.0, 1.0f, 0.5f, Wsd, 1},
                      VersionCase{"version_190.kirv", 0, Longitudinal, 0.0, 1.0f, 0.5f, Wsd, 1},
                      VersionCase{"version_200.kirv", 1, Transverse, 2.5, 1.0f, 0.5f, Wsd, 1}),
    VersionName);

// ---------------------------------------------------------------------------
// Edited files: lines changed by hand in a file of version 220

class PanelFileEdited : public PanelFileTest {
 protected:
  void SetUp() override {
    PanelFileTest::SetUp();
    std::string path = Path("base.kirv");
    SavePanelFile(s, path);
    lines = SplitLines(FileBytes(path));
    view.captions.clear();
    s.run.currentFile = "before.kirv";
    s.panel.proj = "Before";
  }
  // Writes the lines (with one or two replaced) and reads them.
  void Read(size_t lineNumber, const std::string& text, size_t line2 = 0, const std::string& text2 = "") {
    std::vector<std::string> edited = lines;
    edited.at(lineNumber - 1) = text;
    if (line2 != 0) edited.at(line2 - 1) = text2;
    WriteBytes(Path("edited.kirv"), JoinLines(edited));
    ReadPanelFile(s, Path("edited.kirv"));
  }
  std::vector<std::string> lines;
};

struct ValueLineCase {
  const char* name;
  size_t line;
  const char* text;
  double (*member)(const PanelState&);
  double expected;
};

class PanelFileValueLine : public PanelFileEdited, public ::testing::WithParamInterface<ValueLineCase> {};

TEST_P(PanelFileValueLine, ReadsTheNumberOfTheLine) {
  const ValueLineCase& c = GetParam();
  Read(c.line, c.text);
  EXPECT_EQ(c.member(s), c.expected);
}

double P1(const PanelState& st) { return st.panel.p1; }
double BfRow(const PanelState& st) { return st.panel.stiffenerBfRow; }
double Gm(const PanelState& st) { return st.panel.gm; }

INSTANTIATE_TEST_SUITE_P(
    Forms, PanelFileValueLine,
    ::testing::Values(ValueLineCase{"Plain", 35, "0.05", P1, 0.05},
                      ValueLineCase{"BlanksAround", 35, " \t0.05  ", P1, 0.05},
                      ValueLineCase{"NoLeadingZero", 35, "-.05", P1, -0.05},
                      ValueLineCase{"Exponent", 35, "+5E-2", P1, 0.05},
                      ValueLineCase{"ExponentD", 35, "5d-2", P1, 0.05},
                      ValueLineCase{"CommaEndsTheItem", 35, "0.05, 7", P1, 0.05},
                      ValueLineCase{"IntegerHalfToEvenDown", 11, "12.5", BfRow, 12},
                      ValueLineCase{"IntegerHalfToEvenUp", 11, "13.5", BfRow, 14},
                      ValueLineCase{"FloatRounded", 17, "1.1500000001", Gm, 1.15f},
                      ValueLineCase{"UnknownLaterVersion", 1, "999", P1, 0.03}),
    CaseName<ValueLineCase>);

struct BadLineCase {
  const char* name;
  size_t line;
  const char* text;
  int error;
  size_t line2 = 0;  // a second edit, when the case needs one
  const char* text2 = "";
};

class PanelFileBadLine : public PanelFileEdited, public ::testing::WithParamInterface<BadLineCase> {};

// A bad line ends the read with the error the file commands report as
// "Error in input file"; the case, the current file and the caption stay.
TEST_P(PanelFileBadLine, RaisesItsErrorAndLeavesTheCase) {
  const BadLineCase& c = GetParam();
  EXPECT_EQ(RunErrorOf([&] { Read(c.line, c.text, c.line2, c.text2); }), c.error);
  EXPECT_EQ(s.panel.proj, "Before");
  EXPECT_EQ(s.run.currentFile, "before.kirv");
  EXPECT_TRUE(view.captions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PanelFileBadLine,
    ::testing::Values(BadLineCase{"VersionText", 1, "Kiravel", kTypeMismatch},
                      BadLineCase{"TextForNumber", 17, "abc", kTypeMismatch},
                      BadLineCase{"NumberWithUnit", 22, "600mm", kTypeMismatch},
                      BadLineCase{"TwoPoints", 29, "1.2.3", kTypeMismatch},
                      BadLineCase{"EmptyValueLine", 4, "", kTypeMismatch},
                      BadLineCase{"NaN", 30, "nan", kTypeMismatch},
                      BadLineCase{"Infinity", 31, "inf", kTypeMismatch},
                      BadLineCase{"DoubleOutOfRange", 22, "1E999", kOverflow},
                      BadLineCase{"FloatOutOfRange", 21, "1E39", kOverflow},
                      // Read, it would be written as 1.79769313486232E+308, beyond any double.
                      BadLineCase{"DoubleThatCannotBeWrittenBack", 35, "1.7976931348623157E+308", kOverflow},
                      BadLineCase{"IntegerAbove32767", 9, "32768", kOverflow},
                      BadLineCase{"IntegerBelowMinus32768", 11, "-32769", kOverflow},
                      BadLineCase{"PlateMaterialBeyondLastRow", 4, "18", kIndexOutOfRange},
                      BadLineCase{"StiffenerMaterialNegative", 5, "-1", kIndexOutOfRange},
                      BadLineCase{"ProfileType10", 10, "10", kIndexOutOfRange},
                      BadLineCase{"SupportCondition2", 6, "2", kIndexOutOfRange},
                      BadLineCase{"BulbFlatRowBeyondLastRow", 11, "50", kIndexOutOfRange},
                      BadLineCase{"AngleRowBeyondLastRow", 12, "11", kIndexOutOfRange, 37, "201"},
                      BadLineCase{"TeeRowNegative", 13, "-1", kIndexOutOfRange},
                      BadLineCase{"FlatBarRowBeyondLastRow", 14, "19", kIndexOutOfRange}),
    CaseName<BadLineCase>);

class PanelFileUncalculable : public PanelFileEdited, public ::testing::WithParamInterface<BadLineCase> {};

// A built-up dialog lets the user make such a case and Save As writes it: the
// file opens (the case and the current file are the file's); its
// calculation refuses the section that cannot exist (a web thickness of 0, a
// flange width below 0) as impossible input.
TEST_P(PanelFileUncalculable, Opens) {
  const BadLineCase& c = GetParam();
  EXPECT_EQ(RunErrorOf([&] { Read(c.line, c.text, c.line2, c.text2); }), 0);
  EXPECT_EQ(s.run.currentFile, Path("edited.kirv"));
  if (c.error != 0) {
    EXPECT_EQ(RunErrorOf([&] { SetUpPanelCase(s); }), c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PanelFileUncalculable,
    ::testing::Values(BadLineCase{"BuiltUpWebThicknessZero", 10, "1", kInvalidCall, 39, "0"},
                      BadLineCase{"BuiltUpFlangeWidthNegative", 10, "3", kInvalidCall, 38, "-90"}),
    CaseName<BadLineCase>);

TEST_F(PanelFileEdited, ATruncatedFileRaisesInputPastEndOfFile) {
  for (size_t kept : {0u, 1u, 3u, 34u, 48u}) {
    std::vector<std::string> shortened(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
    WriteBytes(Path("short.kirv"), JoinLines(shortened));
    EXPECT_EQ(RunErrorOf([&] { ReadPanelFile(s, Path("short.kirv")); }), kPastEnd) << kept << " lines";
    EXPECT_EQ(s.panel.proj, "Before");
  }
}

TEST_F(PanelFileEdited, AMissingFileRaisesFileNotFound) {
  EXPECT_EQ(RunErrorOf([&] { ReadPanelFile(s, Path("none.kirv")); }), kFileNotFound);
}

// ---------------------------------------------------------------------------
// Table rows found again by the dimensions

struct RowCase {
  const char* name;
  int16_t type;
  const char *H, *B, *tw, *tf;
  int16_t fileRow;
  int16_t expectedRow;
};

class PanelFileTableRow : public PanelFileEdited, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PanelFileTableRow, TheLastEqualRowWinsElseTheFileRowStays) {
  const RowCase& c = GetParam();
  // Row 7 of the angle table shares h, b and tw with row 4 but not tf; row 5
  // of the flat-bar table holds a thickness without an exact float.
  s.tables.lprof[7] = {300, 100, 10.5f, 99};
  s.tables.fprof[5] = {130, 8.3f};
  const size_t rowLine = c.type == section::LTable ? 12 : c.type == section::TTable ? 13
                         : c.type == section::FlatbarTable ? 14 : 11;
  lines[10 - 1] = std::to_string(c.type);
  lines[rowLine - 1] = std::to_string(c.fileRow);
  lines[37 - 1] = c.H;
  lines[38 - 1] = c.B;
  lines[39 - 1] = c.tw;
  lines[40 - 1] = c.tf;
  WriteBytes(Path("rows.kirv"), JoinLines(lines));
  ReadPanelFile(s, Path("rows.kirv"));
  const int16_t row = c.type == section::LTable ? s.panel.stiffenerLRow
                      : c.type == section::TTable ? s.panel.stiffenerTRow
                      : c.type == section::FlatbarTable ? s.panel.stiffenerFbRow
                                                         : s.panel.stiffenerBfRow;
  EXPECT_EQ(row, c.expectedRow);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PanelFileTableRow,
    ::testing::Values(RowCase{"AngleLaterEqualRowWhateverTf", 0, "300", "100", "10.5", "15", 0, 7},
                      RowCase{"AngleNoEqualRow", 0, "301", "100", "10.5", "15", 6, 6},
                      RowCase{"AngleSingleEqualRow", 0, "250", "90", "9", "1", 0, 1},
                      RowCase{"AngleRowBeyondTableFoundAgain", 0, "250", "90", "9", "13", 40, 1},
                      RowCase{"TeeComparesTf", 2, "400", "300", "10", "21", 4, 4},
                      RowCase{"TeeEqualRow", 2, "400", "300", "10", "20", 0, 2},
                      RowCase{"FlatBar", 4, "120", "0", "12", "0", 0, 4},
                      RowCase{"FlatBarShortFloatText", 4, "130", "0", "8.3", "0", 0, 5},
                      RowCase{"FlatBarLongFloatText", 4, "130", "0", "8.30000019073486", "0", 0, 5},
                      RowCase{"BulbFlat", 6, "100", "0", "8", "0", 10, 3}),
    CaseName<RowCase>);

// ---------------------------------------------------------------------------
// Imports of the older programs' files

TEST_F(PanelFileTest, HuxtaneImportReadsItsItemsAndTurnsFactorsIntoLengths) {
  // The case open before: WSD with stiffness control and z* optimisation.
  s.panel.safetyFormat = Wsd;
  s.panel.optimizeZstar = 1;
  s.panel.stiffnessControl = 1;
  s.panel.plateFixation = 1;
  s.panel.considerShear = 1;
  s.stiffener.r = 6.5;
  s.stiffener.a = 3;
  s.run.checkMode = BucklingAndYield;
  s.run.currentFile = "before.kirv";

  ImportHuxtaneFile(s, (PanelFileFixtures() / "case.huxt").string());

  const PanelCase& c = s.panel;
  EXPECT_EQ(c.proj, "Hux project, deck 3");
  EXPECT_EQ(c.ident, "Ident A");
  EXPECT_EQ(c.fypMatIndex, 1);
  EXPECT_EQ(c.fysMatIndex, 2);
  EXPECT_EQ(c.supportCondition, Continuous);
  EXPECT_EQ(c.contUserValues, 1);
  EXPECT_EQ(c.snipedUserValues, 0);
  EXPECT_EQ(c.stiffenerType, section::LBuiltUp);
  EXPECT_EQ(c.stiffenerBfRow, 5);
  EXPECT_EQ(c.stiffenerLRow, 2);
  EXPECT_EQ(c.stiffenerTRow, 3);
  EXPECT_EQ(c.stiffenerFbRow, 4);
  EXPECT_EQ(c.ufa, 0.95f);
  EXPECT_EQ(c.fyp, 320.0f);
  EXPECT_EQ(c.fys, 340.0f);
  EXPECT_EQ(c.e, 206000.0f);
  EXPECT_EQ(c.l, 3000.0);
  EXPECT_EQ(c.s1, 610.0);
  EXPECT_EQ(c.s2, 720.0);
  EXPECT_EQ(c.lt, 2500.0f);
  EXPECT_EQ(c.lg, 3200.0f);
  EXPECT_EQ(c.t, 16.0);
  EXPECT_EQ(c.sigx1, -110.0);
  EXPECT_EQ(c.sigx2, -90.0f);
  EXPECT_EQ(c.sigy1, -20.0);
  EXPECT_EQ(c.sigy3, -10.0f);
  EXPECT_EQ(c.tau1, 30.0f);
  EXPECT_EQ(c.p1, 0.05);  // -0.05 in the file
  EXPECT_EQ(s.stiffener.As, 1900.0);
  EXPECT_EQ(s.stiffener.H, 200.0);
  EXPECT_EQ(s.stiffener.B, 90.0);
  EXPECT_EQ(s.stiffener.tw, 9.0);
  EXPECT_EQ(s.stiffener.tf, 12.0);
  EXPECT_EQ(s.stiffener.c, 45.0);
  EXPECT_EQ(c.lkc, 2400.0);  // 0.8 of the span
  EXPECT_EQ(c.lks, 3000.0);  // 1.0 of the span
  EXPECT_EQ(c.mcf, 20.0f);
  EXPECT_EQ(c.mcs, 10.0);
  EXPECT_EQ(c.msf, 7.0f);

  EXPECT_EQ(c.gm, 1.0f);
  EXPECT_EQ(c.optimizeZstar, 0);
  EXPECT_EQ(c.safetyFormat, Lrfd);
  EXPECT_EQ(s.run.checkMode, Buckling);
  // Not in the format: kept from the case open before.
  EXPECT_EQ(c.stiffnessControl, 1);
  EXPECT_EQ(c.plateFixation, 1.0f);
  EXPECT_EQ(c.considerShear, 1);
  EXPECT_EQ(s.stiffener.r, 6.5);
  // The built-up angle takes the file's dimensions.
  ExpectSameDims(c.stiffenerLbDims, {200, 90, 9, 12, 3});
  // The calling command names the file.
  EXPECT_EQ(s.run.currentFile, "before.kirv");
  EXPECT_TRUE(view.captions.empty());
}

TEST_F(PanelFileTest, ZemliImportReadsItsItemsAndNamesTheFile) {
  s.panel.safetyFormat = Wsd;
  s.panel.ufa = 0.8f;
  s.panel.stiffnessControl = 1;
  s.run.checkMode = Yield;

  const std::string path = (PanelFileFixtures() / "case.zemli").string();
  ImportZemliFile(s, path);

  const PanelCase& c = s.panel;
  EXPECT_EQ(c.proj, "Zem, project");
  EXPECT_EQ(c.ident, "Z-1");
  EXPECT_EQ(c.fypMatIndex, 0);
  EXPECT_EQ(c.fysMatIndex, 1);
  EXPECT_EQ(c.supportCondition, Sniped);
  EXPECT_EQ(c.contUserValues, 0);
  EXPECT_EQ(c.snipedUserValues, 1);
  EXPECT_EQ(c.optimizeZstar, 1);
  EXPECT_EQ(c.stiffenerType, section::Rhs);
  EXPECT_EQ(c.stiffenerBfRow, 8);
  EXPECT_EQ(c.stiffenerLRow, 1);
  EXPECT_EQ(c.stiffenerTRow, 2);
  EXPECT_EQ(c.stiffenerFbRow, 3);
  EXPECT_EQ(c.gm, 1.1f);
  EXPECT_EQ(c.fyp, 300.0f);
  EXPECT_EQ(c.fys, 310.0f);
  EXPECT_EQ(c.e, 210000.0f);
  EXPECT_EQ(c.s1, 550.0);
  EXPECT_EQ(c.s2, 650.0);
  EXPECT_EQ(c.l, 2800.0);
  EXPECT_EQ(c.lks, 2700.0);
  EXPECT_EQ(c.lkc, 2900.0);
  EXPECT_EQ(c.lt, 2000.0f);
  EXPECT_EQ(c.lg, 3500.0f);
  EXPECT_EQ(c.t, 12.0);
  EXPECT_EQ(c.sigx1, -95.0);
  EXPECT_EQ(c.sigx2, -85.0f);
  EXPECT_EQ(c.sigy1, -15.0);
  EXPECT_EQ(c.sigy3, -12.0f);
  EXPECT_EQ(c.tau1, 25.0f);
  EXPECT_EQ(c.p1, 0.05);  // -0.05 in the file
  EXPECT_EQ(s.stiffener.As, 3000.0);
  EXPECT_EQ(s.stiffener.H, 250.0);
  EXPECT_EQ(s.stiffener.B, 150.0);
  EXPECT_EQ(s.stiffener.tw, 8.0);
  EXPECT_EQ(s.stiffener.tf, 8.0);
  EXPECT_EQ(s.stiffener.r, 5.0);
  EXPECT_EQ(s.stiffener.c, 40.0);
  EXPECT_EQ(c.mcs, 11.0);
  EXPECT_EQ(c.msf, 9.0f);
  EXPECT_EQ(c.mcf, 22.0f);

  EXPECT_EQ(c.ufa, 1.0f);
  EXPECT_EQ(c.safetyFormat, Lrfd);
  EXPECT_EQ(s.run.checkMode, Buckling);
  EXPECT_EQ(c.stiffnessControl, 1);
  ExpectSameDims(c.stiffenerRhsDims, {250, 150, 8, 0, 0});
  EXPECT_EQ(s.run.currentFile, path);
  ASSERT_EQ(view.captions.size(), 1u);
  EXPECT_EQ(view.captions.back(), "Kiravel: " + path);
}

// lks = 3000 x 0.92533984375 = 2776.01953125 is exact in single precision; it
// was saved as 2776.0195 and came back as another buckling length.
TEST_F(PanelFileTest, ACaseWrittenAndReadBackIsTheSameCase) {
  std::string huxt = FileBytes(PanelFileFixtures() / "case.huxt");
  const size_t last = huxt.rfind(",1.0");
  ASSERT_NE(last, std::string::npos);
  huxt.replace(last, 4, ",0.92533984375");
  const std::string old = Path("case.huxt");
  WriteBytes(old, huxt);
  ImportHuxtaneFile(s, old);
  ASSERT_EQ(s.panel.lks, 2776.01953125);
  s.panel.mcs = 720.25390625;
  s.panel.s1 = 700327680;
  s.panel.s2 = static_cast<double>(600.1f);  // as typed: stays short
  std::string path = old;
  SavePanelFile(s, path);
  const std::string first = FileBytes(path);
  EXPECT_NE(first.find("\r\n2776.01953125\r\n"), std::string::npos);
  EXPECT_NE(first.find("\r\n600.1\r\n"), std::string::npos);

  PanelState back;
  MakeNewFileState(back);
  ReadPanelFile(back, path);
  EXPECT_EQ(back.panel.lks, 2776.01953125);
  EXPECT_EQ(back.panel.mcs, 720.25390625);
  EXPECT_EQ(back.panel.s1, 700327680);
  // Saving the opened file unchanged gives the same bytes.
  SavePanelFile(back, path);
  EXPECT_EQ(FileBytes(path), first);
}

TEST_F(PanelFileTest, AnImportedCaseIsSavedBesideTheOldFile) {
  const std::string old = Path("case.huxt");
  fs::copy_file(PanelFileFixtures() / "case.huxt", old);
  ImportHuxtaneFile(s, old);
  std::string path = old;
  SavePanelFile(s, path);
  EXPECT_EQ(path, Path("case.kirv"));
  EXPECT_EQ(FileBytes(old), FileBytes(PanelFileFixtures() / "case.huxt"));

  PanelState back;
  MakeNewFileState(back);
  ReadPanelFile(back, path);
  EXPECT_EQ(back.panel.p1, 0.05);
  EXPECT_EQ(back.panel.lkc, 2400.0);
  EXPECT_EQ(back.panel.proj, "Hux project, deck 3");
}

// An imported stiffener web of 21 digits was held whole on the first open and
// written with 15: the area computed from it (line 36) changed in its 15th
// digit when the saved file was opened and saved again. A value read is held
// as the file will hold it, so a save of a saved case writes the same bytes.
TEST_F(PanelFileTest, ASavedCaseOpenedAndSavedAgainWritesTheSameBytes) {
  std::string huxt = FileBytes(PanelFileFixtures() / "case.huxt");
  const std::string tw = "1900,200,90,9,12";
  ASSERT_NE(huxt.find(tw), std::string::npos);
  huxt.replace(huxt.find(tw), tw.size(), "1900,200,90,333333333333333333339,12");
  WriteBytes(Path("long.huxt"), huxt);
  ImportHuxtaneFile(s, Path("long.huxt"));
  SetUpPanelCase(s);
  std::string first = Path("first.kirv");
  SavePanelFile(s, first);

  PanelState again;
  MakeNewFileState(again);
  ReadPanelFile(again, first);
  SetUpPanelCase(again);
  std::string second = Path("second.kirv");
  SavePanelFile(again, second);
  EXPECT_EQ(FileBytes(second), FileBytes(first));
}

struct BadImportCase {
  const char* name;
  bool huxtane;
  const char* bytes;
  int error;
};

class PanelFileBadImport : public PanelFileTest, public ::testing::WithParamInterface<BadImportCase> {};

TEST_P(PanelFileBadImport, RaisesItsErrorAndLeavesTheCase) {
  const BadImportCase& c = GetParam();
  WriteBytes(Path("bad.old"), c.bytes);
  s.panel.proj = "Before";
  s.run.currentFile = "before.kirv";
  const int error = RunErrorOf([&] {
    if (c.huxtane) {
      ImportHuxtaneFile(s, Path("bad.old"));
    } else {
      ImportZemliFile(s, Path("bad.old"));
    }
  });
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(s.panel.proj, "Before");
  EXPECT_EQ(s.run.currentFile, "before.kirv");
  EXPECT_TRUE(view.captions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PanelFileBadImport,
    ::testing::Values(
        BadImportCase{"HuxtaneOneItemShort", true,
                      "\"P\",\"I\",1,2,x,0,1,0,x,1,5,2,3,4,0.95,320,340,206000,3000,610,720,2500,x,x,"
                      "3200,16,-110,-90,-20,-10,30,-0.05,1900,200,90,9,12,45,x,x,0.8,x,20,10,7\r\n",
                      kPastEnd},
        BadImportCase{"ZemliUnquotedCommaShiftsTheItems", false,
                      "Zem, project,Z-1,0,1,1,0,1,1,x,7,8,1,2,3,1.1,300,310,210000,550,650,x,x,2800,"
                      "2700,2900,2000,3500,12,-95,-85,-15,-12,25,-0.05,3000,250,150,8,8,5,40,11,9,22\r\n",
                      kTypeMismatch},
        BadImportCase{"ZemliProfileType12", false,
                      "\"P\",\"I\",0,1,1,0,1,1,x,12,8,1,2,3,1.1,300,310,210000,550,650,x,x,2800,"
                      "2700,2900,2000,3500,12,-95,-85,-15,-12,25,-0.05,3000,250,150,8,8,5,40,11,9,22\r\n",
                      kIndexOutOfRange},
        BadImportCase{"ZemliNaN", false,
                      "\"P\",\"I\",0,1,1,0,1,1,x,7,8,1,2,3,1.1,300,310,210000,550,650,x,x,2800,"
                      "2700,2900,2000,3500,nan,-95,-85,-15,-12,25,-0.05,3000,250,150,8,8,5,40,11,9,22\r\n",
                      kTypeMismatch},
        BadImportCase{"HuxtaneMaterialRowOverflow", true,
                      "\"P\",\"I\",99999,2,x,0,1,0,x,1,5,2,3,4,0.95,320,340,206000,3000,610,720,2500,x,"
                      "x,3200,16,-110,-90,-20,-10,30,-0.05,1900,200,90,9,12,45,x,x,0.8,x,20,10,7,1\r\n",
                      kOverflow},
        // A span that opens but cannot be saved and read back.
        BadImportCase{"HuxtaneSpanThatCannotBeWritten", true,
                      "\"P\",\"I\",1,2,x,0,1,0,x,1,5,2,3,4,0.95,320,340,206000,1.7976931348623157E+308,610,720,"
                      "2500,x,x,3200,16,-110,-90,-20,-10,30,-0.05,1900,200,90,9,12,45,x,x,0.8,x,20,10,7,1\r\n",
                      kOverflow},
        BadImportCase{"KirvFileReadAsHuxtane", true, "220\r\nProject\r\nTest\r\n2\r\n2\r\n", kTypeMismatch}),
    CaseName<BadImportCase>);

class PanelImportUncalculable : public PanelFileTest, public ::testing::WithParamInterface<BadImportCase> {};

// An old file whose case cannot be calculated is imported all the same: its
// set-up (which the calculation runs too) fails with the cause shown.
TEST_P(PanelImportUncalculable, ImportsAndItsSetUpFails) {
  const BadImportCase& c = GetParam();
  WriteBytes(Path("bad.huxt"), c.bytes);
  EXPECT_EQ(RunErrorOf([&] { ImportHuxtaneFile(s, Path("bad.huxt")); }), 0);
  EXPECT_EQ(s.panel.proj, "P");
  EXPECT_EQ(RunErrorOf([&] { SetUpPanelCase(s); }), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PanelImportUncalculable,
    ::testing::Values(
        // A built-up angle whose flange makes the section infinite.
        BadImportCase{"HuxtaneFlangeBeyondAnySection", true,
                      "\"P\",\"I\",1,2,x,0,1,0,x,1,5,2,3,4,0.95,320,340,206000,3000,610,720,2500,x,x,"
                      "3200,16,-110,-90,-20,-10,30,-0.05,1900,200,5.5E307,9,12,45,x,x,0.8,x,20,10,7,1\r\n",
                      kOverflow},
        // A built-up tee (H 200, B 90) with tw 270 and tf 300 has no web:
        // the set-up refuses the section (a named cause).
        BadImportCase{"HuxtaneTeeWithoutArea", true,
                      "\"P\",\"I\",1,2,x,0,1,0,x,3,5,2,3,4,0.95,320,340,206000,3000,610,720,2500,x,x,"
                      "3200,16,-110,-90,-20,-10,30,-0.05,1900,200,90,270,300,45,x,x,0.8,x,20,10,7,1\r\n",
                      kInvalidCall}),
    CaseName<BadImportCase>);

TEST_F(PanelFileTest, AMissingImportFileRaisesFileNotFound) {
  EXPECT_EQ(RunErrorOf([&] { ImportHuxtaneFile(s, Path("none.huxt")); }), kFileNotFound);
  EXPECT_EQ(RunErrorOf([&] { ImportZemliFile(s, Path("none.zemli")); }), kFileNotFound);
}

}  // namespace
}  // namespace kiravel::testing
