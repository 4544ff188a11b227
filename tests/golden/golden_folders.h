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
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/number_format.h"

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

}  // namespace golden
