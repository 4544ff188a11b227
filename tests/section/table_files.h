#pragma once
// Helpers of the section tests: a scratch program folder for table files, and
// the comparison of a value with the digits a worked example prints.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace section::testing {

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "section_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                       "_" + info->name();
    for (char& ch : name) {
      if (ch == '/') ch = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string path() const { return path_.string(); }

  // Writes the bytes exactly as given (no line-end translation).
  void Write(const std::string& fileName, const std::string& bytes) const {
    std::ofstream out(path_ / fileName, std::ios::binary);
    out << bytes;
  }

 private:
  std::filesystem::path path_;
};

// Expects actual to round to printed, within half a unit of printed's last
// digit ("21.76", "1.1589E+7").
inline void ExpectPrinted(double actual, const std::string& printed, const std::string& what = "") {
  const double expected = std::strtod(printed.c_str(), nullptr);
  const std::size_t ePos = printed.find_first_of("Ee");
  const std::string mantissa = printed.substr(0, ePos);
  const std::size_t dot = mantissa.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
  const int exponent = ePos == std::string::npos ? 0 : std::atoi(printed.c_str() + ePos + 1);
  const double tolerance = 0.5 * std::pow(10.0, exponent - decimals);
  EXPECT_NEAR(actual, expected, tolerance) << what << " should print as " << printed;
}

}  // namespace section::testing
