#pragma once
// Shared by the fuzz targets: the state as the panel program holds it after
// start-up, a private folder for the files a target writes, and the checks
// that turn a wrong outcome into a crash libFuzzer reports.
//
// A run-time error (platform::RunError) is a reader's refusal and ends an input
// quietly. Anything else escaping (another exception, a sanitizer report, a
// hang) is a fault.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace fuzz {

// A folder of its own for this process, removed at exit.
inline const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/kiravel-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    static std::string removal = pattern;
    std::atexit([] {
      const std::string command = "rm -rf '" + removal + "'";
      if (std::system(command.c_str()) != 0) {
      }
    });
    return pattern;
  }();
  return folder;
}

inline std::string File(const std::string& name) { return Folder() + "/" + name; }

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

inline std::string ReadFile(const std::string& path) {
  std::string bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  std::fclose(file);
  return bytes;
}

// The New-file state after start-up with the shipped tables, silent.
inline void MakeStartedState(kiravel::PanelState& s, const std::string& tables = SUITE_DATA_DIR) {
  platform::SetDecimalSeparator('.');
  s.view = &kiravel::SilentPanelView();
  kiravel::NewFileDefaults(s);
  s.run.appPath = tables;
  s.run.lastDir = tables;
  kiravel::ReadPanelTables(s);
  kiravel::ResolveMaterialsAndStiffener(s);
}

// The started state, made once per process; each input starts from a copy.
inline const kiravel::PanelState& StartedState() {
  static const kiravel::PanelState started = [] {
    kiravel::PanelState s;
    MakeStartedState(s);
    return s;
  }();
  return started;
}

// A fault the sanitizers do not see: reported with its text, then a crash.
[[noreturn]] inline void Fault(const std::string& what) {
  std::fprintf(stderr, "fuzz fault: %s\n", what.c_str());
  std::abort();
}

inline void Expect(bool condition, const std::string& what) {
  if (!condition) Fault(what);
}

// A number written into a file must be finite: no field may hold "nan" or
// "inf" in any letter case. Fields are split at tabs and line ends; the texts
// copied from the input (the first `skipFields` fields of a line, the lines
// listed in skipLines) are not numbers and are passed over.
inline void ExpectFiniteFields(const std::string& text, size_t skipFields, std::initializer_list<size_t> skipLines,
                               const char* where) {
  size_t lineNumber = 1;
  size_t field = 0;
  std::string current;
  const auto check = [&] {
    bool skipped = field < skipFields;
    for (const size_t line : skipLines) skipped = skipped || line == lineNumber;
    if (!skipped) {
      std::string lower;
      for (const char c : current) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) {
        Fault(std::string(where) + ", line " + std::to_string(lineNumber) + ": " + current);
      }
    }
    current.clear();
  };
  for (const char c : text) {
    if (c == '\t') {
      check();
      ++field;
    } else if (c == '\n') {
      check();
      field = 0;
      ++lineNumber;
    } else if (c != '\r') {
      current += c;
    }
  }
  check();
}

}  // namespace fuzz
