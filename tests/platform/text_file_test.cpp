#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/run_error.h"

namespace {

namespace fs = std::filesystem;
using platform::ErrorCode;
using platform::InputFile;
using platform::OutputFile;
using platform::RunError;

// A fresh folder under the system's temp folder, removed afterwards.
class TextFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           (std::string("platform_text_") + info->name() + "_" + std::to_string(std::random_device{}()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Fixture(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path dir_;
};

template <typename Call>
ErrorCode CodeOf(Call&& call) {
  try {
    call();
  } catch (const RunError& e) {
    return e.code();
  }
  ADD_FAILURE() << "no run-time error";
  return ErrorCode::InvalidCall;
}

// Reads numbers until AtEnd(), as the table readers do.
std::vector<double> AllNumbers(InputFile& file) {
  std::vector<double> numbers;
  while (!file.AtEnd()) numbers.push_back(file.ReadNumber());
  return numbers;
}

TEST_F(TextFile, NumberItemsAcrossLayouts) {
  const std::vector<double> table = {200, 90, 9, 12, 250, 90, 10.5, 15};
  struct Case {
    const char* name;
    const char* bytes;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {"crlf", "200 90 9 12\r\n250 90 10.5 15\r\n", table},
      {"lf", "200 90 9 12\n250 90 10.5 15\n", table},
      {"cr", "200 90 9 12\r250 90 10.5 15\r", table},
      {"no final line end", "200 90 9 12\r\n250 90 10.5 15", table},
      {"trailing blank lines", "200 90 9 12\r\n250 90 10.5 15\r\n\r\n  \r\n\n", table},
      {"row split over lines", "200 90\r\n9 12\r\n250\n90 10.5\n15\n", table},
      {"several blanks and tabs", "  200   90\t9 \t 12\r\n250 90    10.5 15   \r\n", table},
      {"commas", "200,90,9,12\r\n250 , 90,10.5,15\r\n", table},
      {"comma at line end", "200,90,9,12,\r\n250,90,10.5,15\r\n", table},
      {"decimal comma splits", "1,5\r\n", {1, 5}},
      {"empty item between commas", "1,,5\r\n", {1, 0, 5}},
      {"signs and exponents", "-3e2 +4.5 1E-05 2.5D+1 .5 -0.25\r\n", {-300, 4.5, 1e-5, 25, 0.5, -0.25}},
      {"quoted number", "\"12.5\" 3\r\n", {12.5, 3}},
      {"empty file", "", {}},
      {"only line ends", "\r\n\r\n", {}},
      // A UTF-8 byte-order mark (editors and spreadsheets write one) is no part of the first item.
      {"byte-order mark", "\xEF\xBB\xBF" "200 90 9 12\r\n250 90 10.5 15\r\n", table},
      {"byte-order mark alone", "\xEF\xBB\xBF", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputFile file(Fixture("numbers.dat", c.bytes));
    EXPECT_EQ(AllNumbers(file), c.expected);
  }
}

TEST_F(TextFile, BadNumberItemIsTypeMismatch) {
  for (const char* bytes : {"abc\r\n", "12mm\r\n", "1.2.3\r\n", "1e\r\n", "-\r\n", "\"S235\"\r\n"}) {
    SCOPED_TRACE(bytes);
    InputFile file(Fixture("bad.dat", bytes));
    EXPECT_EQ(CodeOf([&] { file.ReadNumber(); }), ErrorCode::TypeMismatch);
  }
}

TEST_F(TextFile, ReadingPastTheEnd) {
  InputFile file(Fixture("short.dat", "1 2\r\n\r\n"));
  EXPECT_EQ(file.ReadNumber(), 1);
  EXPECT_EQ(file.ReadNumber(), 2);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(CodeOf([&] { file.ReadNumber(); }), ErrorCode::InputPastEndOfFile);
  EXPECT_EQ(CodeOf([&] { file.ReadText(); }), ErrorCode::InputPastEndOfFile);

  InputFile empty(Fixture("empty.dat", ""));
  EXPECT_TRUE(empty.AtEnd());
  EXPECT_TRUE(empty.AtEndOfBytes());
  EXPECT_EQ(CodeOf([&] { empty.ReadLine(); }), ErrorCode::InputPastEndOfFile);
}

TEST_F(TextFile, TextItems) {
  // A material row: a quoted name, then its numbers on the same line.
  InputFile file(Fixture("mat.dat",
                         "\"S235JRG2\" 235 16 225\r\n"
                         "\"S 275, JR\",275\r\n"
                         "  General steel , 1\r\n"
                         "S355 1 2\r\n"
                         "\"no closing quote\r\n"
                         "\"\"\r\n"));
  EXPECT_EQ(file.ReadText(), "S235JRG2");
  EXPECT_EQ(file.ReadNumber(), 235);
  EXPECT_EQ(file.ReadNumber(), 16);
  EXPECT_EQ(file.ReadNumber(), 225);
  EXPECT_EQ(file.ReadText(), "S 275, JR");  // a comma inside quotes belongs to the text
  EXPECT_EQ(file.ReadNumber(), 275);
  EXPECT_EQ(file.ReadText(), "General steel");
  EXPECT_EQ(file.ReadNumber(), 1);
  EXPECT_EQ(file.ReadText(), "S355 1 2");  // without quotes the rest of the line, numbers included
  EXPECT_EQ(file.ReadText(), "no closing quote");
  EXPECT_EQ(file.ReadText(), "");
  EXPECT_TRUE(file.AtEnd());
}

// The table rows and the case files' first lines read the same after a byte-order mark.
TEST_F(TextFile, AByteOrderMarkIsNoPartOfTheFirstTextOrLine) {
  InputFile text(Fixture("mat.dat", "\xEF\xBB\xBF\"S235JRG2\" 235\r\n"));
  EXPECT_EQ(text.ReadText(), "S235JRG2");
  EXPECT_EQ(text.ReadNumber(), 235);
  InputFile lines(Fixture("case.kirv", "\xEF\xBB\xBF" "220\r\nproj\r\n"));
  EXPECT_EQ(lines.ReadLine(), "220");
  EXPECT_EQ(lines.ReadLine(), "proj");
}

TEST_F(TextFile, LinesWithEveryLineEnd) {
  InputFile file(Fixture("lines.kirv", "220\r\nproj, \"x\"\r\rcr line\rlf line\nlast"));
  const std::vector<std::string> expected = {"220", "proj, \"x\"", "", "cr line", "lf line", "last"};
  std::vector<std::string> lines;
  while (!file.AtEndOfBytes()) lines.push_back(file.ReadLine());
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(CodeOf([&] { file.ReadLine(); }), ErrorCode::InputPastEndOfFile);
}

// After the last item of a line, its line end is consumed: the next line read is the following one.
TEST_F(TextFile, ItemThenLine) {
  InputFile file(Fixture("mixed.dat", "220  \r\nProject A, B\r\n7\n"));
  EXPECT_EQ(file.ReadNumber(), 220);
  EXPECT_EQ(file.ReadLine(), "Project A, B");
  EXPECT_EQ(file.ReadNumber(), 7);
  EXPECT_TRUE(file.AtEndOfBytes());
}

TEST_F(TextFile, MissingFileIsFileNotFound) {
  EXPECT_EQ(CodeOf([&] { InputFile file((dir_ / "none.dat").string()); }), ErrorCode::FileNotFound);
  EXPECT_EQ(CodeOf([&] { InputFile file(dir_.string()); }), ErrorCode::FileNotFound);
  EXPECT_EQ(CodeOf([&] { platform::ReadFileBytes((dir_ / "none.dat").string()); }), ErrorCode::FileNotFound);
  EXPECT_EQ(CodeOf([&] { OutputFile file((dir_ / "no_folder" / "out.kirv").string()); }),
            ErrorCode::PathNotFound);
  EXPECT_FALSE(platform::FileExists((dir_ / "none.dat").string()));
  EXPECT_FALSE(platform::FileExists(dir_.string()));
  EXPECT_TRUE(platform::FileExists(Fixture("there.dat", "")));
}

// A save into a read-only folder said "File not found", whatever the cause.
TEST_F(TextFile, FailuresSayTheirCause) {
  struct Case {
    int error;
    ErrorCode code;
    const char* text;
  };
  for (const Case& c : {Case{ENOSPC, ErrorCode::DiskFull, "Disk full: /f/x"},
                        Case{EACCES, ErrorCode::PermissionDenied, "Permission denied: /f/x"},
                        Case{EROFS, ErrorCode::PathFileAccessError, "Read-only file system: /f/x"},
                        Case{ENOENT, ErrorCode::PathNotFound, "Path not found: /f/x"},
                        Case{EISDIR, ErrorCode::PathFileAccessError, "Is a folder: /f/x"},
                        Case{0, ErrorCode::DeviceIOError, "Device I/O error: /f/x"}}) {
    const RunError error = platform::WriteFailure(c.error, "/f/x");
    EXPECT_EQ(error.code(), c.code) << c.text;
    EXPECT_STREQ(error.what(), c.text);
  }
  // What a test can bring about for real.
  const auto text = [](auto&& call) {
    try {
      call();
    } catch (const RunError& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  const std::string missing = (dir_ / "no_folder" / "out.kirvo").string();
  EXPECT_EQ(text([&] { OutputFile file(missing); }), "Path not found: " + missing);
  EXPECT_EQ(text([&] { InputFile file(missing); }), "File not found: " + missing);
  EXPECT_EQ(text([&] { InputFile file(dir_.string()); }), "Is a folder: " + dir_.string());
  const std::string full = (dir_ / "full.kirvo").string();
  platform::FailOutputFilesAfter(0);
  EXPECT_EQ(text([&] {
              OutputFile file(full);
              file.WriteLine("x");
            }),
            "Disk full: " + full);
  platform::FailOutputFilesAfter(std::nullopt);
}

// Killing a program while it wrote its start-up results left its temporary
// files behind, start after start.
TEST_F(TextFile, TemporaryFilesOfKilledWritesAreRemovedThoseOfLiveOnesStay) {
  const std::string target = (dir_ / "dummy.kirvo").string();
  Fixture("dummy.kirvo.~tmp0123456789", "cut");
  Fixture("dummy.kirvo.~tmp7", "cut by an older save");
  Fixture("other.kirvo.~tmpabcdefghij", "another file's");
  Fixture("dummy.kirvo", "old results");
  OutputFile live(target);  // a write going on, here or in another program
  live.WriteLine("new results");
  platform::RemoveStaleTemporaryFiles(target);
  std::vector<std::string> left = FolderEntries();
  std::sort(left.begin(), left.end());
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[0], "dummy.kirvo");
  EXPECT_EQ(left[1].rfind("dummy.kirvo.~tmp", 0), 0u);  // the live one
  EXPECT_EQ(left[2], "other.kirvo.~tmpabcdefghij");
  live.Commit();
  EXPECT_EQ(platform::ReadFileBytes(target), "new results\r\n");
  platform::RemoveStaleTemporaryFiles((dir_ / "no_folder" / "x").string());  // nothing there: nothing happens
}

TEST_F(TextFile, OutputWritesCrLfOnCommit) {
  const std::string path = (dir_ / "out.kirvo").string();
  {
    OutputFile file(path);
    file.Write("a\tb");
    file.WriteLine("\tc");
    file.WriteLine("");
    file.Write("end");
    EXPECT_FALSE(platform::FileExists(path));  // nothing there before Commit
    file.Commit();
    EXPECT_EQ(CodeOf([&] { file.Write("x"); }), ErrorCode::InvalidCall);
  }
  EXPECT_EQ(platform::ReadFileBytes(path), "a\tb\tc\r\n\r\nend");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"out.kirvo"});  // no temporary file left
}

TEST_F(TextFile, OldFileSurvivesUntilCommit) {
  const std::string path = Fixture("case.kirv", "old contents\r\n");
  // A save that fails half-way never reaches Commit.
  try {
    OutputFile file(path);
    file.WriteLine("half a new file");
    throw std::runtime_error("failure while writing");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(platform::ReadFileBytes(path), "old contents\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"case.kirv"});

  {
    OutputFile first(path);
    OutputFile second(path);  // two writers at once get distinct temporary files
    first.WriteLine("first");
    second.WriteLine("second");
    second.Commit();
    first.Commit();
  }
  EXPECT_EQ(platform::ReadFileBytes(path), "first\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"case.kirv"});
}

TEST_F(TextFile, FailedCommitIsReported) {
  // The target is a folder with contents: the rename over it fails.
  fs::create_directories(dir_ / "taken" / "inner");
  OutputFile file((dir_ / "taken").string());
  file.WriteLine("data");
  EXPECT_EQ(CodeOf([&] { file.Commit(); }), ErrorCode::PathFileAccessError);
  EXPECT_TRUE(fs::is_directory(dir_ / "taken" / "inner"));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"taken"});
}

TEST_F(TextFile, WriteProtectedTargetIsRefusedAndKept) {
  const std::string path = Fixture("protected.kirv", "kept\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(CodeOf([&] { OutputFile file(path); }), ErrorCode::PermissionDenied);
  EXPECT_EQ(platform::ReadFileBytes(path), "kept\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"protected.kirv"});
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(TextFile, BytesAreKeptAsTheyAre) {
  // Code page 1252 bytes pass through reading and writing unchanged.
  const std::string text = "Stahl \xC4\xD6\xDC \x80 \xB2";
  const std::string path = (dir_ / "cp1252.txt").string();
  {
    OutputFile file(path);
    file.WriteLine(text);
    file.Commit();
  }
  InputFile file(path);
  EXPECT_EQ(file.ReadLine(), text);
}

}  // namespace

namespace {

// Every output file fails once it holds the given number of bytes, while it lives.
class FullDiskAfter {
 public:
  explicit FullDiskAfter(size_t bytes) { platform::FailOutputFilesAfter(bytes); }
  FullDiskAfter(const FullDiskAfter&) = delete;
  FullDiskAfter& operator=(const FullDiskAfter&) = delete;
  ~FullDiskAfter() { platform::FailOutputFilesAfter(std::nullopt); }
};

TEST_F(TextFile, WriteThatFailsPartwayKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const std::string path = Fixture("case.kirvo", "old results\r\n");
  for (const size_t bytes : {size_t{0}, size_t{5}, size_t{12}}) {
    SCOPED_TRACE(bytes);
    {
      FullDiskAfter full(bytes);
      OutputFile file(path);
      EXPECT_EQ(CodeOf([&] {
                  file.WriteLine("header");
                  file.WriteLine("a line that does not fit");
                }),
                ErrorCode::DiskFull);
      EXPECT_TRUE(file.Failed());
      // What was written must never replace the old file.
      EXPECT_EQ(CodeOf([&] { file.Commit(); }), ErrorCode::DeviceIOError);
    }
    EXPECT_EQ(platform::ReadFileBytes(path), "old results\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"case.kirvo"});
  }
  // Without the fault the same file is written.
  OutputFile file(path);
  file.WriteLine("new");
  file.Commit();
  EXPECT_EQ(platform::ReadFileBytes(path), "new\r\n");
}

// Leftovers of a killed save stayed beside the file for good: only the
// start-up's result file was cleaned.
TEST_F(TextFile, LeftoversOfInterruptedSavesNeverBlockASaveAndGoWithIt) {
  const std::string path = Fixture("case.kirv", "old\r\n");
  // Temporary files of saves that were killed, under the names saves used to take.
  for (int k = 0; k < 150; ++k) Fixture("case.kirv.~tmp" + std::to_string(k), "cut");
  Fixture("other.kirv.~tmp0123456789", "another file's");
  OutputFile file(path);
  file.WriteLine("saved");
  file.Commit();
  EXPECT_EQ(platform::ReadFileBytes(path), "saved\r\n");
  std::vector<std::string> left = FolderEntries();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"case.kirv", "other.kirv.~tmp0123456789"}));
}

// A second save into a name while a first one still writes it takes nothing
// of the first one's.
TEST_F(TextFile, ASaveLeavesTheTemporaryFileOfALiveSaveIntoTheSameName) {
  const std::string path = (dir_ / "case.kirv").string();
  OutputFile first(path);
  first.WriteLine("first");
  OutputFile second(path);
  second.WriteLine("second");
  second.Commit();
  first.Commit();
  EXPECT_EQ(platform::ReadFileBytes(path), "first\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"case.kirv"});
}

TEST_F(TextFile, OnlyRegularFilesOfAReasonableSizeAreRead) {
  // A pipe would block the reader for ever, a device fill the memory.
  const std::string fifo = (dir_ / "dummy.kirvi").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(CodeOf([&] { InputFile file(fifo); }), ErrorCode::FileNotFound);
  fs::create_symlink("/dev/zero", dir_ / "zero.kirvi");
  EXPECT_EQ(CodeOf([&] { InputFile file((dir_ / "zero.kirvi").string()); }), ErrorCode::FileNotFound);
  // A sparse file just beyond the limit is refused before a byte is read.
  const std::string large = Fixture("large.kirvi", "");
  fs::resize_file(large, platform::kLargestTextFile + 1);
  EXPECT_EQ(CodeOf([&] { InputFile file(large); }), ErrorCode::DeviceIOError);
  fs::resize_file(large, platform::kLargestTextFile);
  EXPECT_EQ(platform::ReadFileBytes(large).size(), platform::kLargestTextFile);
  // A link to a regular file is read as the file.
  fs::create_symlink(Fixture("real.kirvi", "End\r\n"), dir_ / "link.kirvi");
  EXPECT_EQ(platform::ReadFileBytes((dir_ / "link.kirvi").string()), "End\r\n");
}

}  // namespace

namespace {

// strtod read 10.5 as 10 under a comma LC_NUMERIC; only the program's pinned
// locale hid it.
TEST_F(TextFile, NumbersDoNotDependOnTheCLocale) {
  const std::string kept = std::setlocale(LC_NUMERIC, nullptr);
  bool comma = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nb_NO.UTF-8", "de_DE"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      comma = true;
      break;
    }
  }
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
  InputFile file(Fixture("lprof.dat", "250 90 10.5 15 1.5E+2\r\n"));
  const std::vector<double> numbers = AllNumbers(file);
  std::setlocale(LC_NUMERIC, kept.c_str());
  EXPECT_EQ(numbers, (std::vector<double>{250, 90, 10.5, 15, 150}));
}

}  // namespace
