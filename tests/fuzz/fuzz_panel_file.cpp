// The panel input file and its two imports: .kirv (FUZZ_FORMAT 0), .huxt (1)
// and .zemli (2). What a reader takes must save, read back as the same case
// and save again byte for byte.

#include <string>

#include "fuzz_support.h"
#include "kiravel/engine/panel_file.h"

namespace {

constexpr const char* kExtensions[] = {".kirv", ".huxt", ".zemli"};

void Read(kiravel::PanelState& s, const std::string& path) {
  switch (FUZZ_FORMAT) {
    case 0: kiravel::ReadPanelFile(s, path); break;
    case 1: kiravel::ImportHuxtaneFile(s, path); break;
    default: kiravel::ImportZemliFile(s, path); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static kiravel::PanelState started = [] {
    kiravel::PanelState s;
    fuzz::MakeStartedState(s);
    return s;
  }();
  kiravel::PanelState s = started;
  const std::string input = fuzz::File(std::string("case") + kExtensions[FUZZ_FORMAT]);
  fuzz::WriteFile(input, data, size);
  try {
    Read(s, input);
  } catch (const platform::RunError&) {
    return 0;  // refused: nothing else to check
  }
  std::string saved = fuzz::File("saved.kirv");
  try {
    kiravel::SavePanelFile(s, saved);
  } catch (const platform::RunError& e) {
    fuzz::Fault(std::string("a case that opened cannot be saved: ") + e.what());
  }
  const std::string first = fuzz::ReadFile(saved);
  fuzz::ExpectFiniteFields(first, 0, {2, 3}, "the saved file");  // lines 2 and 3: project, ident

  kiravel::PanelState back = started;
  try {
    kiravel::ReadPanelFile(back, saved);
    kiravel::SavePanelFile(back, saved);
  } catch (const platform::RunError& e) {
    fuzz::Fault(std::string("a saved case does not read back: ") + e.what());
  }
  fuzz::Expect(fuzz::ReadFile(saved) == first, "a case written and read back saves other bytes");
  return 0;
}
