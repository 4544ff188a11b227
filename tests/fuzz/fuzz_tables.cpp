// The profile and material tables read at start-up: the input replaces one of
// the five files (chosen by its first byte) in a program folder holding the
// shipped others; then the start-up's stiffener and yield strengths are set.

#include <map>
#include <string>

#include "fuzz_programs.h"

namespace {

constexpr const char* kTables[] = {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat", "DNVmat.dat"};

// The shipped table, written back over the fuzzed one. Read once and written
// with plain reads and writes: the file system's copy can be interrupted by
// the fuzzer's timer signal.
void Restore(const char* table) {
  static std::map<std::string, std::string> shipped;
  auto [at, fresh] = shipped.try_emplace(table);
  if (fresh) at->second = fuzz::ReadFile(std::string(SUITE_DATA_DIR) + "/" + table);
  fuzz::WriteFile(fuzz::File(table), reinterpret_cast<const uint8_t*>(at->second.data()), at->second.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool restored = [] {
    for (const char* table : kTables) Restore(table);
    return true;
  }();
  (void)restored;
  fuzz::WatchNumberFormatters();
  if (size == 0) return 0;
  const char* table = kTables[data[0] % 5];
  fuzz::WriteFile(fuzz::File(table), data + 1, size - 1);
  kiravel::PanelState s;
  try {
    fuzz::MakeStartedPanel(s, kiravel::SilentPanelView(), fuzz::Folder());
    kiravel::RecalculatePanelQuietly(s);
  } catch (const platform::RunError&) {
  }
  Restore(table);
  return 0;
}
