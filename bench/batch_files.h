#pragma once
// A scratch folder holding one batch input file for a benchmark, with the name
// of its result file beside it; removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

class BatchFiles {
 public:
  // bench.<inputExtension> holding bytes; results go to bench.<outputExtension>.
  BatchFiles(const std::string& inputExtension, const std::string& outputExtension, const std::string& bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "suite-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    input_ = (folder_ / ("bench." + inputExtension)).string();
    output_ = (folder_ / ("bench." + outputExtension)).string();
    std::ofstream(input_, std::ios::binary) << bytes;
  }
  BatchFiles(const BatchFiles&) = delete;
  BatchFiles& operator=(const BatchFiles&) = delete;
  ~BatchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& input() const { return input_; }
  const std::string& output() const { return output_; }

 private:
  std::filesystem::path folder_;
  std::string input_, output_;
};
