// The batch database (.kirvi): the reader, the row loader and the result
// writer, in a "." locale and in a "," locale. The result file holds no
// infinity and no NaN.

#include <string>

#include "fuzz_support.h"
#include "kiravel/app/batch_database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kiravel::PanelState& started = fuzz::StartedState();
  static const kiravel::BatchDatabase empty;
  static kiravel::BatchDatabase db;
  const std::string input = fuzz::File("case.kirvi");
  fuzz::WriteFile(input, data, size);
  for (const char separator : {'.', ','}) {
    kiravel::PanelState s = started;
    platform::SetDecimalSeparator(separator);
    s.run.decimalProbe = separator == ',' ? 1 : 0;
    db = empty;
    try {
      kiravel::ReadPanelDatabase(s, db, input);
    } catch (const platform::RunError&) {
      continue;
    }
    const std::string output = fuzz::File("case.kirvo");
    try {
      kiravel::SavePanelDatabaseResults(s, db, output);
    } catch (const platform::RunError&) {
      // A row that fails inside the calculation ends the file there.
    }
    // Project and identification are the row's own texts; a comment row has no tab.
    const std::string result = fuzz::ReadFile(output);
    std::string dataLines;
    size_t start = 0;
    while (start < result.size()) {
      size_t end = result.find('\n', start);
      if (end == std::string::npos) end = result.size() - 1;
      const std::string line = result.substr(start, end - start + 1);
      if (line.find('\t') != std::string::npos) dataLines += line;
      start = end + 1;
    }
    fuzz::ExpectFiniteFields(dataLines, 2, {}, "the result file");
  }
  return 0;
}
