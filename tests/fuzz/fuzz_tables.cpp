// The profile and material tables read at start-up: the input replaces one of
// the five files (chosen by its first byte) in a program folder holding the
// shipped others; then the start-up's stiffener and yield strengths are set.

#include <filesystem>
#include <string>

#include "fuzz_programs.h"

namespace {

constexpr const char* kTables[] = {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat", "DNVmat.dat"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool copied = [] {
    for (const char* table : kTables) {
      std::filesystem::copy_file(std::string(SUITE_DATA_DIR) + "/" + table, fuzz::File(table),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return true;
  }();
  (void)copied;
  if (size == 0) return 0;
  const char* table = kTables[data[0] % 5];
  fuzz::WriteFile(fuzz::File(table), data + 1, size - 1);
  kiravel::PanelState s;
  try {
    fuzz::MakeStartedPanel(s, kiravel::SilentPanelView(), fuzz::Folder());
    kiravel::RecalculatePanelQuietly(s);
  } catch (const platform::RunError&) {
  }
  std::filesystem::copy_file(std::string(SUITE_DATA_DIR) + "/" + table, fuzz::File(table),
                             std::filesystem::copy_options::overwrite_existing);
  return 0;
}
