#pragma once
// Support for the batch tests: a temporary folder for batch files, a builder of
// data rows from a default row, and a fixture holding the state as the program
// has it after start-up, with a view that records what the batch shows.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kiravel/app/batch_database.h"
#include "kiravel/engine/panel_view.h"
#include "kiravel_engine/panel_fixture.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/text_lines.h"

namespace kiravel::testing {

// A fresh folder, removed with its files.
class TempFolder {
 public:
  // A folder under base (the system's temporary folder by default).
  explicit TempFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    std::string pattern = (base / "kiravel-batch-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string path() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Number of CR LF line ends in a file's bytes.
inline size_t LineCount(const std::string& bytes) {
  size_t count = 0;
  for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++count;
  return count;
}

using shell::testing::Columns;
using shell::testing::CrLfLines;
using shell::testing::Lines;

// A data row: a realistic continuous row with a built-up L, with the fields
// given changed. Fields are tab-separated, 30 of them.
inline std::vector<std::string> DefaultRowFields() {
  return {"Deck",  "Id", "0",   "1",    "355",  "355",  "210000", "1.15", "0",   "0",
          "0",     "",   "",    "",     "0",    "0",    "LW",     "250x90x10x15x0", "3000", "3000",
          "15",    "700", "700", "3000", "-100", "-100", "-30",    "-30",  "40",  "0.05"};
}

inline std::string JoinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) line += '\t';
    line += fields[k];
  }
  return line;
}

inline std::string Row(const std::map<int, std::string>& changes = {}) {
  std::vector<std::string> fields = DefaultRowFields();
  for (const auto& [k, text] : changes) fields.at(static_cast<size_t>(k)) = text;
  return JoinFields(fields);
}

// A view that counts what the batch shows and keeps the messages.
class RecordingView : public PanelView {
 public:
  void ShowMessage(const std::string& text, MessageIcon icon) override { messages.emplace_back(text, icon); }
  void RefreshMainForm() override { ++refreshes; }
  void RedrawPanelSketch() override { ++sketches; }
  void ListResults(int16_t) override { ++lists; }

  std::vector<std::pair<std::string, MessageIcon>> messages;
  int refreshes = 0;
  int sketches = 0;
  int lists = 0;
};

// The state after start-up in a "." locale, with the recording view, and an
// empty database.
class BatchTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    s.run.decimalProbe = 0;
    s.view = &view;
  }
  void TearDown() override { platform::SetDecimalSeparator('.'); }

  // Switches to a locale whose decimal separator is ",".
  void UseCommaLocale() {
    platform::SetDecimalSeparator(',');
    s.run.decimalProbe = 1;
  }

  // Writes the bytes to a batch file and reads it into db.
  void ReadBatch(const std::string& bytes, const std::string& name = "case.kirvi") {
    WriteBytes(folder.File(name), bytes);
    ReadPanelDatabase(s, db, folder.File(name));
  }

  // The code of the run-time error that reading the bytes raises, 0 for none.
  // The number of the read's failure (0 for none); its text in readFailure.
  int ReadError(const std::string& bytes) {
    try {
      ReadBatch(bytes, "broken.kirvi");
    } catch (const platform::RunError& error) {
      readFailure = error.what();
      return error.number();
    }
    return 0;
  }
  std::string readFailure;

  RecordingView view;
  BatchDatabase db;
  TempFolder folder;
};

}  // namespace kiravel::testing
