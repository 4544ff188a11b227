// The panel input file and its two imports: .kirv (FUZZ_FORMAT 0), .huxt (1)
// and .zemli (2), opened as File > Open does (the read, then the materials and
// the current stiffener). What opens must save, open again as the same case
// and save again byte for byte.

#include <algorithm>
#include <string>

#include "fuzz_support.h"
#include "kiravel/engine/panel_file.h"

namespace {

constexpr const char* kExtensions[] = {".kirv", ".huxt", ".zemli"};

void Open(kiravel::PanelState& s, const std::string& path, int format) {
  switch (format) {
    case 0: kiravel::ReadPanelFile(s, path); break;
    case 1: kiravel::ImportHuxtaneFile(s, path); break;
    default: kiravel::ImportZemliFile(s, path); break;
  }
  kiravel::ResolveMaterialsAndStiffener(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kiravel::PanelState& started = fuzz::StartedState();
  kiravel::PanelState s = started;
  const std::string input = fuzz::File(std::string("case") + kExtensions[FUZZ_FORMAT]);
  fuzz::WriteFile(input, data, size);
  try {
    Open(s, input, FUZZ_FORMAT);
  } catch (const platform::RunError&) {
    return 0;  // refused: nothing else to check
  }
  // The first save may round a double of the input to the 15 digits the file
  // holds; from then on a case written and opened again is the same case and
  // saves the same bytes.
  std::string saved = fuzz::File("saved.kirv");
  std::string previous;
  for (int generation = 1; generation <= 3; ++generation) {
    try {
      if (generation > 1) {
        kiravel::PanelState back = started;
        Open(back, saved, 0);
        s = back;
      }
      kiravel::SavePanelFile(s, saved);
    } catch (const platform::RunError& e) {
      fuzz::Fault(std::string("a case that opened cannot be saved and opened again: ") + e.what());
    }
    const std::string bytes = fuzz::ReadFile(saved);
    fuzz::ExpectFiniteFields(bytes, 0, {2, 3}, "the saved file");  // lines 2 and 3: project, ident
    if (generation == 3 && bytes != previous) {
      // The first line that differs, for the report.
      size_t at = 0;
      while (at < bytes.size() && at < previous.size() && bytes[at] == previous[at]) ++at;
      const long line = std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n') + 1;
      const auto lineOf = [&](const std::string& text) {
        const size_t begin = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
        const size_t first = begin == std::string::npos ? 0 : begin + 1;
        return text.substr(first, text.find('\r', first) - first);
      };
      fuzz::Fault("a case written and opened again saves other bytes: line " + std::to_string(line) + " \"" +
                  lineOf(previous) + "\" then \"" + lineOf(bytes) + "\"");
    }
    previous = bytes;
  }
  return 0;
}
