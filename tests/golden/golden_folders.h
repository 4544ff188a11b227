#pragma once
// Whole batch runs against golden folders, for every database program: each
// folder under a program's root holds an input file and the result files
// expected in a "." locale (expected_point.<ext>) and in a "," locale
// (expected_comma.<ext>), byte for byte. A new regression is a new folder,
// not new code. With the program's update variable set in the environment
// the run writes the expected files instead (read them before committing);
// on a mismatch the bytes written are kept beside the test's temporary files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/number_format.h"
#include "shell/text_lines.h"

namespace golden {

// Runs one folder's input in a locale whose decimal separator is given and
// writes the result file to the path given.
using GoldenRun = std::function<void(const std::string& input, char separator, const std::string& result)>;

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void RunGoldenFolders(const std::filesystem::path& root, const std::string& inputName,
                             const std::string& resultExtension, const char* updateVariable, const GoldenRun& run) {
  namespace fs = std::filesystem;
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  ASSERT_FALSE(folders.empty()) << root;
  const bool update = std::getenv(updateVariable) != nullptr;
  for (const fs::path& folder : folders) {
    for (const char separator : {'.', ','}) {
      const std::string expectedName =
          std::string(separator == '.' ? "expected_point." : "expected_comma.") + resultExtension;
      SCOPED_TRACE(folder.filename().string() + "/" + expectedName);
      const fs::path written = fs::path(::testing::TempDir()) / (folder.filename().string() + "." + expectedName);
      fs::remove(written);
      run((folder / inputName).string(), separator, written.string());
      platform::SetDecimalSeparator('.');
      if (update) {
        fs::copy_file(written, folder / expectedName, fs::copy_options::overwrite_existing);
        continue;
      }
      const std::string actual = FileBytes(written);
      EXPECT_EQ(actual, FileBytes(folder / expectedName)) << "written: " << written;
      if (actual == FileBytes(folder / expectedName)) fs::remove(written);
    }
  }
}

// The lines of a text, each without its line end (CR LF, CR or LF).
inline std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A row's result must not depend on the rows before it: every data row of
// every folder's input is run alone, first (before all the file's rows) and
// last (after them), and each time gives the line that the whole file gives
// it ("." locale).
inline void RunEveryRowAloneFirstAndLast(const std::filesystem::path& root, const std::string& inputName,
                                         const GoldenRun& run) {
  namespace fs = std::filesystem;
  const auto firstField = [](const std::string& line) {
    const size_t start = line.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : line.substr(start, line.find('\t', start) - start);
  };
  const auto isEnd = [&](const std::string& line) {
    std::string field = firstField(line);
    while (!field.empty() && field.back() == ' ') field.pop_back();
    std::transform(field.begin(), field.end(), field.begin(), [](unsigned char c) { return std::tolower(c); });
    return field == "end";
  };
  // A folder of this process's own: the three programs' tests run side by side.
  const fs::path folderOfRuns =
      fs::path(::testing::TempDir()) / ("alone_first_last_" + inputName + "_" + std::to_string(::getpid()));
  fs::create_directories(folderOfRuns);
  const auto resultLines = [&](const std::vector<std::string>& rows) {
    std::string bytes;
    for (const std::string& row : rows) bytes += row + "\r\n";
    bytes += "End\r\n";
    const fs::path input = folderOfRuns / inputName;
    const fs::path result = folderOfRuns / "result";
    std::ofstream(input, std::ios::binary) << bytes;
    fs::remove(result);
    run(input.string(), '.', result.string());
    platform::SetDecimalSeparator('.');
    return TextLines(FileBytes(result));
  };
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  ASSERT_FALSE(folders.empty()) << root;
  for (const fs::path& folder : folders) {
    std::vector<std::string> rows;
    for (std::string line : TextLines(FileBytes(folder / inputName))) {
      if (rows.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      if (isEnd(line)) break;
      rows.push_back(line);
    }
    const std::vector<std::string> whole = resultLines(rows);
    ASSERT_EQ(whole.size(), rows.size() + 1) << folder;
    for (size_t k = 0; k < rows.size(); ++k) {
      if (firstField(rows[k]).rfind('%', 0) == 0) continue;
      SCOPED_TRACE(folder.filename().string() + ", line " + std::to_string(k + 1));
      const std::string& expected = whole[k + 1];
      std::vector<std::string> first{rows[k]};
      first.insert(first.end(), rows.begin(), rows.end());
      std::vector<std::string> last = rows;
      last.push_back(rows[k]);
      const std::vector<std::string> alone = resultLines({rows[k]});
      const std::vector<std::string> asFirst = resultLines(first);
      const std::vector<std::string> asLast = resultLines(last);
      ASSERT_EQ(alone.size(), 2u);
      ASSERT_EQ(asFirst.size(), first.size() + 1);
      ASSERT_EQ(asLast.size(), last.size() + 1);
      EXPECT_EQ(alone[1], expected) << "alone";
      EXPECT_EQ(asFirst[1], expected) << "first";
      EXPECT_EQ(asLast.back(), expected) << "last";
    }
  }
}

// One usage factor of a calculated row: its column's label, its text in the
// result line, and the ratio that the main window lists for its check, the
// case calculated as the window calculates it ("" where the window lists no
// line for it).
struct ShownUsage {
  std::string label, batch, window;
};
// The calculated data rows of a batch file ("." locale), each named and with
// its usage factors.
using WindowRun =
    std::function<std::vector<std::pair<std::string, std::vector<ShownUsage>>>(const std::string& input)>;

// The calculated data rows of a loaded batch database (dbRowKind 0, dbIdent,
// dbRowCount), each named and with its usage factors: load(i) makes row i the
// case and calculates it as a run does (a refused row, false, and a failed
// one are left out: their lines hold no usage factor); line() is then its
// result line, whose columns header names; recalculate() calculates the case
// as the main window does, and checks() gives each usage factor's label with
// the window's line of its check (present(), ratioText).
template <typename Database, typename Load, typename Line, typename Recalculate, typename Checks>
std::vector<std::pair<std::string, std::vector<ShownUsage>>> RowsAsListed(const Database& db, const std::string& header,
                                                                          Load load, Line line,
                                                                          Recalculate recalculate, Checks checks) {
  const std::vector<std::string> labels = shell::testing::Columns(header);
  std::vector<std::pair<std::string, std::vector<ShownUsage>>> rows;
  for (int16_t i = 0; i < db.dbRowCount; ++i) {
    if (db.dbRowKind[static_cast<size_t>(i)] != 0) continue;
    try {
      if (!load(i)) continue;
    } catch (const std::exception&) {
      continue;
    }
    const std::vector<std::string> columns = shell::testing::Columns(line());
    recalculate();
    std::vector<ShownUsage> usages;
    for (const auto& [label, check] : checks()) {
      const auto k = static_cast<size_t>(std::find(labels.begin(), labels.end(), label) - labels.begin());
      usages.push_back({std::string(label), columns.at(k), check->present() ? check->ratioText : ""});
    }
    rows.emplace_back(db.dbIdent[static_cast<size_t>(i)], std::move(usages));
  }
  return rows;
}

// The main window and the result file say the same of a case: for every
// calculated data row of every folder, each usage factor that the window
// lists (a number, or " - " for a check not made or withheld) is the one that
// the row's line holds.
inline void ExpectTheWindowListsTheBatchUsageFactors(const std::filesystem::path& root, const std::string& inputName,
                                                     const WindowRun& run) {
  namespace fs = std::filesystem;
  size_t compared = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    if (!entry.is_directory()) continue;
    for (const auto& [row, usages] : run((entry.path() / inputName).string())) {
      for (const ShownUsage& usage : usages) {
        if (usage.window.empty()) continue;
        ++compared;
        EXPECT_EQ(usage.batch, usage.window) << entry.path().filename().string() << ", " << row << ": " << usage.label;
      }
    }
  }
  platform::SetDecimalSeparator('.');
  EXPECT_GT(compared, 0u);
}

}  // namespace golden
