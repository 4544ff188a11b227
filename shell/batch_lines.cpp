#include "shell/batch_lines.h"

#include "platform/run_error.h"
#include "platform/text_file.h"

namespace shell {

std::string_view TrimBlanks(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = line.find_last_not_of(' ');
  return line.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  if (text.empty()) return fields;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      fields.push_back(text.substr(start));
      return fields;
    }
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool IsEndRow(std::string_view field) {
  if (field.size() != 3) return false;
  const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); };
  return lower(field[0]) == 'e' && lower(field[1]) == 'n' && lower(field[2]) == 'd';
}

size_t ReadBatchLines(const std::string& path, size_t maxIndex, const BatchLineHandler& onLine) {
  platform::InputFile file(path);
  return ReadBatchLines(file, maxIndex, onLine);
}

size_t ReadBatchLines(platform::InputFile& file, size_t maxIndex, const BatchLineHandler& onLine) {
  for (size_t n = 0;; ++n) {
    const std::string line = file.ReadLine();  // InputPastEndOfFile without an "End" row
    if (n > maxIndex) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
    const std::vector<std::string_view> fields = SplitAt(TrimBlanks(line), '\t');
    if (fields.empty()) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);  // a blank line
    if (IsEndRow(fields[0])) {
      onLine(n, BatchLineKind::End, fields);
      return n;
    }
    onLine(n, !fields[0].empty() && fields[0][0] == '%' ? BatchLineKind::Comment : BatchLineKind::Data, fields);
  }
}

}  // namespace shell
