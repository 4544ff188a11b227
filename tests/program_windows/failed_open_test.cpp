// A file that cannot be read must not cost the user the case on screen: in
// every check program, through File > Open (every format) and the recent-file
// entries, the case, the current file and the caption stay as they were, and
// the message names the failure, its value and why. A file that reads but
// whose case cannot be calculated (a built-up web of 0) opens and shows its
// failure: the windows let the user make such a case and save it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "feskari/app/main_window.h"
#include "feskari/engine/outstand_file.h"
#include "kiravel/app/main_window.h"
#include "kiravel/engine/panel_file.h"
#include "platform/number_format.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/picture_box.h"
#include "platform/text_file.h"
#include "program_windows.h"
#include "section/stiffener_profile.h"
#include "solvane/app/girder_file.h"
#include "solvane/app/girder_main_window.h"
#include "ulmeno/app/main_window.h"
#include "ulmeno/engine/plate_file.h"

namespace {

using Lines = std::vector<std::string>;

Lines SplitCrLf(const std::string& bytes) {
  Lines lines;
  size_t start = 0;
  for (size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string JoinCrLf(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// One program's window as these tests use it.
struct Program {
  QWidget* window;
  std::string& currentFile;
  std::string& proj;
  QAction* open;
  QAction* firstRecentEntry;
  std::function<void(const std::string& path)> addRecentFile;
  // Saves the case on screen to path (the program's own format).
  std::function<void(std::string& path)> save;
  int matLast;  // the last row of the material list (plate programs)
  std::function<bool()> calculationFailed;
  // The panel and the girder: what the window shows of the case besides its
  // results (the stiffener's label, the z* box, the recommended buckling
  // length, the sketch), and a case on screen that differs in all of them.
  struct Shown {
    QLabel* stiffenerLabel = nullptr;
    QCheckBox* zstar = nullptr;
    QLabel* recommendedLk = nullptr;
    std::function<QImage()> sketch;
    std::function<void()> redrawSketch;
    std::function<void()> otherCase;  // a built-up flat bar, Sigy and the pressure reversed, z* optimised
  } shown;
};

const QString kPanelAndGirderError = "Error in input file";  // followed directly by the path
const QString kPlateError = "Input file not compatible with this version ";
const char* const kRowMessage = "Material row -3 out of range 0 to %1";

struct FailedOpenCase {
  const char* name;
  const char* program;  // "Kiravel", "Solvane", "Ulmeno", "Feskari"
  int filterIndex;      // 0: the first recent-file entry
  const char* fileName;
  // The bytes of the file, from the lines of the case on screen saved in the
  // program's own format.
  std::function<std::string(const Lines& own)> bytes;
  // The message where it is not the program's failed-read message; %1 stands
  // for the last row of the material list. For the panel and the girder: the
  // cause on the line below "Error in input file" and the path.
  const char* message = nullptr;
  // A case that opens with its failure: its stiffener's label and the
  // recommended buckling length shown beside it.
  const char* stiffenerLabel = nullptr;
  const char* recommendedLk = nullptr;
  // A file that exists but holds no bytes to read, made in place of bytes;
  // the message is the reader's cause before the path.
  enum class Unreadable { No, Pipe, Device } unreadable = Unreadable::No;
};
void PrintTo(const FailedOpenCase& c, std::ostream* os) { *os << c.name; }
std::string CaseName(const ::testing::TestParamInfo<FailedOpenCase>& param) { return param.param.name; }

// The own file with lines replaced (counted from 1).
std::function<std::string(const Lines&)> Edited(std::map<size_t, std::string> changes) {
  return [changes](const Lines& own) {
    Lines lines = own;
    for (const auto& [line, text] : changes) lines.at(line - 1) = text;
    return JoinCrLf(lines);
  };
}
// The own file's first lines only.
std::function<std::string(const Lines&)> Truncated(size_t keep) {
  return [keep](const Lines& own) { return JoinCrLf(Lines(own.begin(), own.begin() + static_cast<long>(keep))); };
}
std::function<std::string(const Lines&)> Bytes(std::string bytes) {
  return [bytes](const Lines&) { return bytes; };
}
// A file that exists but holds no bytes to read (a pipe, a link to a
// device), told by the reader's cause before its path.
constexpr FailedOpenCase::Unreadable kPipe = FailedOpenCase::Unreadable::Pipe;
constexpr FailedOpenCase::Unreadable kDevice = FailedOpenCase::Unreadable::Device;
FailedOpenCase Unreadable(const char* name, const char* program, int filterIndex, const char* fileName,
                          FailedOpenCase::Unreadable kind) {
  return {name, program, filterIndex, fileName, nullptr, kind == kPipe ? "Is a pipe: " : "Is a device: ",
          nullptr, nullptr, kind};
}

class FailedOpen : public program_windows::ProgramWindowsTest, public ::testing::TestWithParam<FailedOpenCase> {
 protected:
  void SetUp() override {
    previousHook = platform::SetFileDialogHook([this](const platform::FileDialogRequest&) { return answer; });
  }
  void TearDown() override { platform::SetFileDialogHook(previousHook); }

  // Keeps the window and describes it.
  template <typename Window, typename State>
  Program Adopt(std::unique_ptr<Window> started, std::string& (*proj)(State&),
                void (*save)(State&, std::string&), int matLast = -1) {
    Window& w = *started;
    window.reset(started.release());
    State& s = w.state();
    return {&w, s.run.currentFile, proj(s), w.mnuopen, w.mnurecentfile[1],
            [&w](const std::string& path) {
              w.recentFiles().Saved(path);
              w.LoadRecentFiles();
            },
            [&s, save](std::string& path) { save(s, path); }, matLast,
            [&s] { return s.run.lastCalculation.failed(); }, Program::Shown{}};
  }

  // The shown case of the panel or the girder window w, whose stiffener's
  // label is named label and whose sketch redraw draws afresh.
  template <typename Window, typename Case>
  static Program::Shown ShownOf(Window& w, Case& c, const char* label, std::function<void()> redraw) {
    Program::Shown shown{w.template findChild<QLabel*>(label), w.z_chbox, w.olk, [&w] { return w.pic21->image(); },
                         std::move(redraw), nullptr};
    shown.otherCase = [&c] {
      c.stiffenerType = section::FlatbarBuiltUp;
      c.stiffenerFbDims = {250, 0, 15, 0, 0};
      c.p1 = -c.p1;
      c.sigy1 = -c.sigy1;
      c.optimizeZstar = 1;
    };
    return shown;
  }

  Program Start(const std::string& name) {
    const QString path = folder.path();
    if (name == "Kiravel") {
      auto w = kiravel::StartPanelProgram(path);
      Program p = Adopt(std::move(w), +[](kiravel::PanelState& s) -> std::string& { return s.panel.proj; },
                        kiravel::SavePanelFile);
      auto& panel = *static_cast<kiravel::kiravel*>(window.get());
      p.shown = ShownOf(panel, panel.state().panel, "stiffprof", [&panel] { panel.RedrawPanelSketch(); });
      return p;
    }
    if (name == "Solvane") {
      Program p = Adopt(solvane::StartGirderProgram(path),
                        +[](solvane::GirderState& s) -> std::string& { return s.girder.proj; }, solvane::SaveGirderFile);
      auto& girder = *static_cast<solvane::GirderMainWindow*>(window.get());
      p.shown = ShownOf(girder, girder.state().girder, "stiffenerprof", [&girder] { girder.RedrawGirderSketch(); });
      // The girder's recommended buckling length is its span: another span.
      const auto flatBar = p.shown.otherCase;
      p.shown.otherCase = [flatBar, &girder] {
        flatBar();
        girder.state().girder.lg = 7000;
      };
      return p;
    }
    if (name == "Ulmeno") {
      auto w = ulmeno::StartPlateProgram(path);
      const int matLast = w ? w->state().materials.matLast : -1;
      return Adopt(std::move(w), +[](ulmeno::PlateState& s) -> std::string& { return s.plate.proj; },
                   ulmeno::SavePlateFile, matLast);
    }
    auto w = feskari::StartOutstandProgram(path);
    const int matLast = w ? w->state().materials.matLast : -1;
    return Adopt(std::move(w), +[](feskari::OutstandState& s) -> std::string& { return s.plate.proj; },
                 feskari::SaveOutstandFile, matLast);
  }

  std::string Case(const std::string& name) const { return cases.filePath(QString::fromStdString(name)).toStdString(); }

  // The user's case: opened from a file of the program's own, then edited.
  // Keeps the lines of the own file with the project name "Bad" for the
  // failing files; returns the user's file.
  std::string OpenTheUsersCase(Program& p) {
    const std::string program = GetParam().program;
    const std::string ownExtension = program == "Kiravel"   ? ".kirv"
                                     : program == "Solvane" ? ".solv"
                                     : program == "Ulmeno"  ? ".ulmo"
                                                            : ".fesk";
    std::string mine = Case("mine" + ownExtension);
    p.proj = "Bad";  // the failing file's project name
    p.save(mine);
    own = SplitCrLf(platform::ReadFileBytes(mine));
    p.proj = "Mine";
    p.save(mine);
    answer = {QString::fromStdString(mine), 1};
    p.open->trigger();
    EXPECT_EQ(p.currentFile, mine);
    p.proj = "Mine, edited and not saved";
    return mine;
  }

  // Writes the file of case c to path and opens it as c says.
  void OpenTheFile(Program& p, const FailedOpenCase& c, const std::string& path) {
    if (c.unreadable == FailedOpenCase::Unreadable::Pipe) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (c.unreadable == FailedOpenCase::Unreadable::Device) {
      std::filesystem::create_symlink("/dev/zero", path);
    } else {
      QFile file(QString::fromStdString(path));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      const std::string bytes = c.bytes(own);
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    messages.clear();
    if (c.filterIndex == 0) {
      p.addRecentFile(path);
      p.firstRecentEntry->trigger();
    } else {
      answer = {QString::fromStdString(path), c.filterIndex};
      p.open->trigger();
    }
  }

  Lines own;

  QTemporaryDir cases;
  std::unique_ptr<QWidget> window;
  platform::FileDialogResult answer;
  platform::FileDialogHook previousHook;
};

TEST_P(FailedOpen, KeepsTheCaseOnScreenItsFileAndTheCaption) {
  const FailedOpenCase& c = GetParam();
  Program p = Start(c.program);
  ASSERT_NE(window, nullptr);
  const std::string mine = OpenTheUsersCase(p);
  const QString caption = p.window->windowTitle();
  const std::string path = Case(c.fileName);
  OpenTheFile(p, c, path);

  const std::string program = c.program;
  const bool panelOrGirder = program == "Kiravel" || program == "Solvane";
  QString cause = c.message != nullptr ? QString(c.message) : kPlateError;
  if (c.unreadable != FailedOpenCase::Unreadable::No) {
    cause += QString::fromStdString(path);
  } else if (cause.contains("%1")) {
    cause = cause.arg(p.matLast);
  }
  const QString expected = panelOrGirder ? kPanelAndGirderError + QString::fromStdString(path) + "\n" + cause : cause;
  EXPECT_EQ(messages.texts().join(" | ").toStdString(), expected.toStdString());
  EXPECT_EQ(p.proj, "Mine, edited and not saved");
  EXPECT_EQ(p.currentFile, mine);
  EXPECT_EQ(p.window->windowTitle(), caption);
}

// The panel's New-file stiffener is an L from the table (line 10), the
// girder's New-file girder a built-up tee (H 600, B 200, tw line 45).
INSTANTIATE_TEST_SUITE_P(
    AllPrograms, FailedOpen,
    ::testing::Values(
        FailedOpenCase{"KirvTruncated", "Kiravel", 1, "short.kirv", Truncated(30), "Line 31: Input past end of file"},
        FailedOpenCase{"KirvMaterialRowBelowList", "Kiravel", 1, "row.kirv", Edited({{4, "-3"}}),
                       "Plate material row -3 out of range 0 to 17"},
        FailedOpenCase{"KirvTableRowBeyondTable", "Kiravel", 0, "row.kirv", Edited({{13, "999"}}),
                       "Tee table row 999 out of range 0 to 17"},
        FailedOpenCase{"KirvNumberBeyondItsType", "Kiravel", 1, "big.kirv", Edited({{9, "40000"}}),
                       "Line 9: 40000 out of range -32768 to 32767"},
        FailedOpenCase{"KirvNoNumber", "Kiravel", 1, "text.kirv", Edited({{24, "3000mm"}}),
                       "Line 24: Type mismatch: \"3000mm\" is no number"},
        FailedOpenCase{"ZemliShort", "Kiravel", 3, "bad.zemli", Bytes("\"Bad\",\"I\",0,1\r\n"),
                       "Item 5: Input past end of file"},
        FailedOpenCase{"SolvGirderType", "Solvane", 1, "type.solv", Edited({{14, "15"}}),
                       "Girder type 15 out of range 0 to 8"},
        FailedOpenCase{"SolvMaterialRowRecentEntry", "Solvane", 0, "row.solv", Edited({{4, "-3"}}),
                       "Plate material row -3 out of range 0 to 17"},
        FailedOpenCase{"SolvTableRowBeyondTable", "Solvane", 1, "row.solv", Edited({{17, "999"}}),
                       "Girder tee table row 999 out of range 0 to 17"},
        FailedOpenCase{"WndlShort", "Solvane", 2, "bad.wndl", Bytes("\"Bad\",\"W1\",2,2,0\r\n"),
                       "Item 6: Input past end of file"},
        FailedOpenCase{"UlmoTruncated", "Ulmeno", 1, "short.ulmo", Truncated(16)},
        FailedOpenCase{"UlmoRecentEntry", "Ulmeno", 0, "short.ulmo", Truncated(10)},
        FailedOpenCase{"RavoShort", "Ulmeno", 2, "bad.ravo", Bytes("\"Bad\",\"I\",2,355\r\n")},
        FailedOpenCase{"JundShort", "Ulmeno", 3, "bad.jund", Bytes("\"Bad\"\r\n")},
        FailedOpenCase{"FeskTruncated", "Feskari", 1, "short.fesk", Truncated(11)},
        FailedOpenCase{"FeskRecentEntry", "Feskari", 0, "short.fesk", Truncated(4)},
        FailedOpenCase{"TovaShort", "Feskari", 2, "bad.tova", Bytes("\"Bad\",\"I\",2,355,210000\r\n")},
        FailedOpenCase{"BresShort", "Feskari", 3, "bad.bres", Bytes("\"Bad\",\"I\"\r\n")},
        // A file that exists but cannot be read was "can't find file" in the
        // plate programs: it is told by the reader's cause in every program.
        Unreadable("KirvPipe", "Kiravel", 1, "pipe.kirv", kPipe),
        Unreadable("SolvDeviceRecentEntry", "Solvane", 0, "zero.solv", kDevice),
        Unreadable("UlmoPipe", "Ulmeno", 1, "pipe.ulmo", kPipe),
        Unreadable("UlmoDeviceRecentEntry", "Ulmeno", 0, "zero.ulmo", kDevice),
        Unreadable("FeskDevice", "Feskari", 1, "zero.fesk", kDevice),
        Unreadable("FeskPipeRecentEntry", "Feskari", 0, "pipe.fesk", kPipe),
        // A material row below the list is no file of another format: the
        // message names the row (formerly "not compatible with this version").
        FailedOpenCase{"UlmoMaterialRowBelowList", "Ulmeno", 1, "row.ulmo", Edited({{4, "-3"}}), kRowMessage},
        FailedOpenCase{"UlmoMaterialRowRecentEntry", "Ulmeno", 0, "row.ulmo", Edited({{4, "-3"}}), kRowMessage},
        FailedOpenCase{"RavoMaterialRowBelowList", "Ulmeno", 2, "row.ravo",
                       Bytes("\"Bad\",\"I\",-3,355,210000,1,\"x\",2000,1000,10,-30,-30,0,0,0,0\r\n"), kRowMessage},
        FailedOpenCase{"JundMaterialRowBelowList", "Ulmeno", 3, "row.jund",
                       Bytes("\"Bad\",\"I\",-3,355,210000,1.15,2000,1000,10,-30,-30,0,0,0,0\r\n"), kRowMessage},
        FailedOpenCase{"FeskMaterialRowBelowList", "Feskari", 1, "row.fesk", Edited({{4, "-3"}}), kRowMessage},
        FailedOpenCase{"FeskMaterialRowRecentEntry", "Feskari", 0, "row.fesk", Edited({{4, "-3"}}), kRowMessage},
        FailedOpenCase{"TovaMaterialRowBelowList", "Feskari", 2, "row.tova",
                       Bytes("\"Bad\",\"I\",-3,355,210000,1,\"x\",2000,400,10,-30\r\n"), kRowMessage},
        FailedOpenCase{"BresMaterialRowBelowList", "Feskari", 3, "row.bres",
                       Bytes("\"Bad\",\"I\",-3,355,210000,1.15,400,10,-30\r\n"), kRowMessage},
        // An item beyond its member's type (a 16- or 32-bit whole number, a
        // single) refuses the whole file, whatever was read before it: E
        // 2.1E11 (given in Pa) of a plate case, fy 40000, 1E39.
        FailedOpenCase{"KirvSingleBeyondItsType", "Kiravel", 1, "big.kirv", Edited({{21, "1E39"}}),
                       "Line 21: 1E+39 beyond the range of a single-precision number"},
        FailedOpenCase{"HuxtNumberBeyondItsType", "Kiravel", 2, "big.huxt",
                       Bytes("\"Bad\",\"I\",1,2,x,0,40000,0,x,3,5,2,3,4,0.95,320,340,206000,3000,610,720,2500,x,"
                             "x,3200,16,-110,-90,-20,-10,30,-0.05,1900,200,90,10,12,45,x,x,0.8,x,20,10,7,1\r\n"),
                       "Item 7: 40000 out of range -32768 to 32767"},
        FailedOpenCase{"SolvNumberBeyondItsType", "Solvane", 1, "big.solv", Edited({{10, "40000"}}),
                       "Line 10: 40000 out of range -32768 to 32767"},
        FailedOpenCase{"SolvSingleBeyondItsType", "Solvane", 0, "big.solv", Edited({{28, "1E39"}}),
                       "Line 28: 1E+39 beyond the range of a single-precision number"},
        FailedOpenCase{"WndlNumberBeyondItsType", "Solvane", 2, "big.wndl", Bytes("\"Bad\",\"W1\",2,2,0,40000\r\n"),
                       "Item 6: 40000 out of range -32768 to 32767"},
        FailedOpenCase{"PakroSingleBeyondItsType", "Solvane", 3, "big.pakro",
                       Bytes("\"Bad\",\"P1\",2,2,0,0,0,0,0,0,3,16,4,0,0,0,12,0,0,0,1.15,355,355,1E39,600,3000,"
                             "2000,6000,6000,3000,6000,4000,20,-100,-100,-30,40,.05,10,20,30,700,250,12,22,200,90,"
                             "9,12,12,8,24\r\n"),
                       "Item 24: 1E+39 beyond the range of a single-precision number"},
        FailedOpenCase{"UlmoEBeyond32Bits", "Ulmeno", 1, "big.ulmo", Edited({{6, "2.1E11"}})},
        FailedOpenCase{"UlmoFyBeyond16BitsRecentEntry", "Ulmeno", 0, "big.ulmo", Edited({{5, "40000"}})},
        FailedOpenCase{"UlmoSingleBeyondItsType", "Ulmeno", 1, "big.ulmo", Edited({{11, "1E39"}})},
        FailedOpenCase{"RavoEBeyond32Bits", "Ulmeno", 2, "big.ravo",
                       Bytes("\"Bad\",\"I\",2,355,2.1E11,1,\"x\",2000,1000,10,-30,-30,0,0,0,0\r\n")},
        FailedOpenCase{"JundFyBeyond16Bits", "Ulmeno", 3, "big.jund",
                       Bytes("\"Bad\",\"I\",2,40000,210000,1.15,2000,1000,10,-30,-30,0,0,0,0\r\n")},
        FailedOpenCase{"FeskEBeyond32Bits", "Feskari", 1, "big.fesk", Edited({{6, "2.1E11"}})},
        FailedOpenCase{"TovaEBeyond32Bits", "Feskari", 2, "big.tova",
                       Bytes("\"Bad\",\"I\",2,355,2.1E11,1,\"x\",2000,400,10,-30\r\n")},
        FailedOpenCase{"BresSingleBeyondItsType", "Feskari", 3, "big.bres",
                       Bytes("\"Bad\",\"I\",2,355,210000,1.15,400,1E39,-30\r\n")}),
    CaseName);

// A dialog lets the user make these cases and Save As writes them: they open,
// become the current file and show their failure as their result; no box
// says the file is in error.
class OpensWithItsFailure : public FailedOpen {};

TEST_P(OpensWithItsFailure, BecomesTheCurrentCaseAndShowsItsFailure) {
  const FailedOpenCase& c = GetParam();
  Program p = Start(c.program);
  ASSERT_NE(window, nullptr);
  OpenTheUsersCase(p);
  const std::string path = Case(c.fileName);
  OpenTheFile(p, c, path);

  for (const QString& text : messages.texts()) {
    EXPECT_FALSE(text.startsWith(kPanelAndGirderError)) << text.toStdString();
  }
  EXPECT_EQ(p.proj, "Bad");
  EXPECT_EQ(p.currentFile, path);
  EXPECT_TRUE(p.window->windowTitle().endsWith(QString::fromStdString(path))) << p.window->windowTitle().toStdString();
  EXPECT_TRUE(p.calculationFailed());
}

// The window showed the case before it in what is not a result: the
// girder's stiffener label named the stiffener of the case before (its
// girder refused first), the z* box kept that case's tick, the sketch its
// pressure side, the recommended buckling length its span. Every one of them
// is the opened case's.
TEST_P(OpensWithItsFailure, ShowsTheOpenedCaseNotTheOneBefore) {
  const FailedOpenCase& c = GetParam();
  Program p = Start(c.program);
  ASSERT_NE(window, nullptr);
  const Program::Shown& shown = p.shown;
  ASSERT_NE(shown.stiffenerLabel, nullptr);
  OpenTheUsersCase(p);
  // The user's case on screen: another stiffener, pressure, span and z* choice.
  shown.otherCase();
  std::string other = Case(std::string("other") + (c.program == std::string("Kiravel") ? ".kirv" : ".solv"));
  p.save(other);
  answer = {QString::fromStdString(other), 1};
  p.open->trigger();
  ASSERT_FALSE(p.calculationFailed());
  ASSERT_TRUE(shown.zstar->isChecked());
  const QString otherLabel = shown.stiffenerLabel->text();
  const QImage otherSketch = shown.sketch();

  OpenTheFile(p, c, Case(c.fileName));
  ASSERT_TRUE(p.calculationFailed());
  EXPECT_NE(shown.stiffenerLabel->text(), otherLabel);
  EXPECT_EQ(shown.stiffenerLabel->text().toStdString(), c.stiffenerLabel);
  EXPECT_FALSE(shown.zstar->isChecked()) << "the file's case does not optimise z*";
  EXPECT_TRUE(shown.zstar->isEnabled());
  EXPECT_EQ(shown.recommendedLk->text().toStdString(), c.recommendedLk);
  const QImage sketch = shown.sketch();
  EXPECT_NE(sketch, otherSketch);
  shown.redrawSketch();
  EXPECT_EQ(sketch, shown.sketch()) << "the sketch is the opened case's";
}

// The girder's New-file stiffener, the angle table's first row, which each
// girder file below names (their span is 6000, the recommended buckling
// length); a panel case without results has no recommended length.
const char* const kNewFileStiffener = "L 200x90x9.0x12.0";

INSTANTIATE_TEST_SUITE_P(
    PanelAndGirder, OpensWithItsFailure,
    ::testing::Values(
        FailedOpenCase{"KirvBuiltUpWebThicknessZero", "Kiravel", 1, "bad.kirv", Edited({{10, "1"}, {39, "0"}}), nullptr,
                       "Built-up: L 200x90x0.0x12.0", ""},
        FailedOpenCase{"KirvRecentEntry", "Kiravel", 0, "bad.kirv", Edited({{10, "3"}, {40, "-12"}}), nullptr,
                       "Built-up: T 200x90x9.0x-12.0", ""},
        // A built-up tee (H 200, B 90) with tw 270 and tf 300 has no area.
        FailedOpenCase{"HuxtTeeWithoutArea", "Kiravel", 2, "bad.huxt",
                       Bytes("\"Bad\",\"I\",1,2,x,0,1,0,x,3,5,2,3,4,0.95,320,340,206000,3000,610,720,2500,x,x,3200,"
                             "16,-110,-90,-20,-10,30,-0.05,1900,200,90,270,300,45,x,x,0.8,x,20,10,7,1\r\n"),
                       nullptr, "Built-up: T 200x90x270.0x300.0", ""},
        FailedOpenCase{"SolvGirderWebThicknessZero", "Solvane", 1, "bad.solv", Edited({{45, "0"}}), nullptr,
                       kNewFileStiffener, "6000 mm"},
        FailedOpenCase{"SolvGirderWithoutArea", "Solvane", 1, "bad.solv", Edited({{45, "800"}, {46, "800"}}),
                       nullptr, kNewFileStiffener, "6000 mm"},
        FailedOpenCase{"SolvRecentEntry", "Solvane", 0, "bad.solv", Edited({{45, "0"}}), nullptr,
                       kNewFileStiffener, "6000 mm"},
        FailedOpenCase{"PakroGirderWebThicknessZero", "Solvane", 3, "bad.pakro",
                       Bytes("\"Bad\",\"P1\",2,2,0,0,0,0,0,0,3,16,4,0,0,0,12,0,0,0,1.15,355,355,210000,600,3000,"
                             "2000,6000,6000,3000,6000,4000,20,-100,-100,-30,40,.05,10,20,30,700,250,0,22,200,90,"
                             "9,12,12,8,24\r\n"),
                       nullptr, kNewFileStiffener, "6000 mm"}),
    CaseName);

}  // namespace
