#pragma once
// Shared by the fuzz targets: a private folder for the files a target writes,
// and the checks that turn a wrong outcome into a crash libFuzzer reports.
//
// A run-time error (platform::RunError) of a reader is its refusal and ends an
// input quietly; one of a set-up or a calculation is a failure the window
// shows as such (a case that opens but cannot be calculated is sound). Anything
// else escaping (another exception, a sanitizer report, a hang), a NaN or an
// infinity that reaches a number formatter (which would refuse it and hide
// it as a handled failure), a text or a drawing that holds NaN, infinity or a
// control byte the input did not bring, a case that opened but whose save
// cannot be opened again, and a saved case that opened and saved again
// writes other bytes, is a fault.

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/number_format.h"
#include "platform/recording_canvas.h"
#include "platform/run_error.h"
#include "shell/result_text.h"

namespace fuzz {

// A folder of its own for this process, removed at exit: the one
// SUITE_FUZZ_FOLDER names, emptied first (the smoke runs name one in the
// build tree, the same on every run: the paths the programs write into their
// texts, which libFuzzer also takes as material for inputs, are then the same,
// and a run with a fixed seed tries the same inputs), else a fresh one.
inline const std::string& Folder() {
  static const std::string folder = [] {
    std::string path;
    if (const char* named = std::getenv("SUITE_FUZZ_FOLDER"); named != nullptr && *named != '\0') {
      path = named;
      const std::string clear = "rm -rf '" + path + "'";
      if (std::system(clear.c_str()) != 0 || mkdir(path.c_str(), 0700) != 0) std::abort();
    } else {
      path = "/tmp/suite-fuzz-XXXXXX";
      if (mkdtemp(path.data()) == nullptr) std::abort();
    }
    static std::string removal = path;
    std::atexit([] {
      const std::string command = "rm -rf '" + removal + "'";
      if (std::system(command.c_str()) != 0) {
      }
    });
    return path;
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

// A fault the sanitizers do not see: reported with its text, then a crash.
// Control bytes are shown as \xNN.
[[noreturn]] inline void Fault(const std::string& what) {
  std::string shown;
  for (const char c : what) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  std::fprintf(stderr, "fuzz fault: %s\n", shown.c_str());
  std::abort();
}

inline void Expect(bool condition, const std::string& what) {
  if (!condition) Fault(what);
}

// Every target watches the number formatters for NaN and infinity from its
// first input on.
inline void WatchNumberFormatters() {
  static const bool installed = [] {
    platform::SetNonFiniteFormatHook([](double value) {
      Fault(std::string("a non-finite value reached a number formatter: ") + (std::isnan(value) ? "NaN" : "infinity"));
    });
    return true;
  }();
  (void)installed;
}

// The input of the current run: a control byte in a text is a fault only
// when the input did not bring it (a project name holds what the file held).
inline std::string_view& Input() {
  static std::string_view input;
  return input;
}

// The input in lower case without its tabs and NUL bytes: a result column may
// join two fields of a row ("1500x14" and "nan0" as "1500x14nan0"), and a
// row's name drops the NUL bytes of its identification ("infinit", NUL, "y"
// as "infinity").
inline std::string& InputJoined() {
  static std::string joined;
  return joined;
}

inline void SetInput(const uint8_t* data, size_t size) {
  WatchNumberFormatters();
  Input() = std::string_view(reinterpret_cast<const char*>(data), size);
  std::string& joined = InputJoined();
  joined.clear();
  for (const char c : Input()) {
    if (c != '\t' && c != '\0') joined += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
}

inline bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The words that a NaN or an infinity is written as ("nan", "-nan", "inf",
// "infinity"), in any letter case, not a part of a longer word.
inline bool IsNonFiniteWord(const std::string& lowerWord) {
  return lowerWord == "nan" || lowerWord == "inf" || lowerWord == "infinity";
}

// Calls onWord with every maximal run of letters of text, in lower case.
template <typename OnWord>
void ForEachWord(std::string_view text, OnWord onWord) {
  std::string word;
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool letter = i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) != 0;
    if (letter) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    } else if (!word.empty()) {
      onWord(word);
      word.clear();
    }
  }
}

// A NaN or infinity word in a text that the input did not bring (a project
// name may be "Inf").
inline bool HoldsNonFiniteWord(std::string_view text) {
  bool found = false;
  ForEachWord(text, [&](const std::string& word) {
    found = found || (IsNonFiniteWord(word) && InputJoined().find(word) == std::string::npos);
  });
  return found;
}

// No control byte but those allowed and those the input brought.
inline void ExpectNoStrayControlBytes(std::string_view text, std::string_view where, std::string_view allowed) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsControl(byte) && allowed.find(c) == std::string_view::npos && Input().find(c) == std::string_view::npos) {
      Fault(std::string(where) + ": control byte " + std::to_string(byte) + " in \"" + std::string(text) + "\"");
    }
  }
}

// A text the program shows, prints or writes: no NaN or infinity, and no
// control byte but those allowed and those the input brought.
inline void ExpectCleanText(std::string_view text, std::string_view where, std::string_view allowed = "") {
  if (HoldsNonFiniteWord(text)) Fault(std::string(where) + ": \"" + std::string(text) + "\"");
  ExpectNoStrayControlBytes(text, where, allowed);
}

inline void ExpectFinite(double value, std::string_view where) {
  if (!std::isfinite(value)) Fault(std::string(where) + " is not finite");
}

// The four texts of a result line.
inline void ExpectCleanLine(const shell::ResultLine& line, std::string_view where) {
  for (const std::string* text : {&line.text, &line.valueText, &line.ratioText, &line.reference}) {
    ExpectCleanText(*text, where);
  }
}

// The recording canvas's drawing model and text metrics, with every primitive
// checked as it is drawn (every coordinate finite, every text clean) instead
// of kept: a figure draws hundreds of them.
class CheckingCanvas : public platform::RecordingCanvas {
 public:
  explicit CheckingCanvas(std::string_view where) : where_(where) {}
  void PaintPicture(std::string_view name, double x, double y, double width, double height) override {
    Finite({x, y, width, height});
    ExpectCleanText(name, where_);
  }

 protected:
  void DoClear() override {}
  void DoLine(double x1, double y1, double x2, double y2, const Pen&) override { Finite({x1, y1, x2, y2}); }
  void DoBox(double x1, double y1, double x2, double y2, const Pen&, const Fill&) override {
    Finite({x1, y1, x2, y2});
  }
  void DoCircle(double x, double y, double radius, const Pen&, const Fill&) override { Finite({x, y, radius}); }
  void DoText(double x, double y, std::string_view text) override {
    Finite({x, y, fontSize()});
    ExpectCleanText(text, where_);
  }

 private:
  void Finite(std::initializer_list<double> values) const {
    for (const double v : values) ExpectFinite(v, where_);
  }
  std::string_view where_;
};

// A number written into a file must be finite: no field may hold "nan" or
// "inf". Fields are split at tabs and line ends; the texts copied from the
// input (the first `skipFields` fields of a line, the lines listed in
// skipLines) are passed over. A control byte the input did not bring is a
// fault anywhere.
inline void ExpectFiniteFields(const std::string& text, size_t skipFields, std::initializer_list<size_t> skipLines,
                               const char* where) {
  size_t lineNumber = 1;
  size_t field = 0;
  std::string current;
  const auto check = [&] {
    bool skipped = field < skipFields;
    for (const size_t line : skipLines) skipped = skipped || line == lineNumber;
    if (!skipped && HoldsNonFiniteWord(current)) {
      Fault(std::string(where) + ", line " + std::to_string(lineNumber) + ": " + current);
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
  ExpectNoStrayControlBytes(text, where, "\t\r\n");
}

// The round trip of a case that opened: it is saved, opened again from the
// started state and saved again. The save of a case that was opened from a
// saved file writes the same bytes: a value never drifts from save to save.
// reopen(path) opens the program's own format into a fresh state that save
// then writes; textLines are the lines of the file that hold the user's texts.
inline void ExpectSavedCaseReopens(const std::function<void(std::string& path)>& save,
                                   const std::function<void(const std::string& path)>& reopen,
                                   const std::string& extension, std::initializer_list<size_t> textLines) {
  const std::string saved = File("saved" + extension);
  std::string previous;
  for (int generation = 1; generation <= 2; ++generation) {
    try {
      if (generation > 1) reopen(saved);
      std::string path = saved;
      save(path);
      Expect(path == saved, "a case is saved under another name: " + path);
    } catch (const platform::RunError& e) {
      Fault(std::string("a case that opened cannot be saved and opened again: ") + e.what());
    }
    const std::string bytes = ReadFile(saved);
    ExpectFiniteFields(bytes, 0, textLines, "the saved file");
    if (generation == 2 && bytes != previous) {
      // The first line that differs, for the report.
      size_t at = 0;
      while (at < bytes.size() && at < previous.size() && bytes[at] == previous[at]) ++at;
      const long line = std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n') + 1;
      const auto lineOf = [&](const std::string& text) {
        const size_t begin = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
        const size_t first = begin == std::string::npos ? 0 : begin + 1;
        return text.substr(first, text.find('\r', first) - first);
      };
      Fault("a saved case opened and saved again writes other bytes: line " + std::to_string(line) + " \"" +
            lineOf(previous) + "\" then \"" + lineOf(bytes) + "\"");
    }
    previous = bytes;
  }
}

// The data lines of a result file (those with a tab), for the field checks;
// comment rows are copies of the input.
inline std::string DataLines(const std::string& result) {
  std::string lines;
  size_t start = 0;
  while (start < result.size()) {
    size_t end = result.find('\n', start);
    if (end == std::string::npos) end = result.size() - 1;
    const std::string line = result.substr(start, end - start + 1);
    if (line.find('\t') != std::string::npos) lines += line;
    start = end + 1;
  }
  return lines;
}

}  // namespace fuzz
