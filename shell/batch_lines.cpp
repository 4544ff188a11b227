/*
 * Splits the lines of a batch file into tab-separated fields and hands each to a caller's handler,
 * up to the End row. The path overload opens an InputFile and passes it to the file overload. Each
 * line is trimmed by TrimBlanks, split by SplitAt, classed by IsEndRow or a leading '%', and
 * numbered from 0. A RunError within a line, unless it is already a BatchLineFailure, is raised
 * again as a BatchLineFailure naming the line index and its second field.
 */
#include "shell/batch_lines.h"

#include "platform/run_error.h"
#include "platform/text_file.h"
#include "shell/batch_run.h"

namespace shell {

// Only blanks are trimmed, not tabs, so "  a\tb  " gives "a\tb", and a line of blanks only gives
// an empty view.
std::string_view TrimBlanks(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = line.find_last_not_of(' ');
  return line.substr(first, last - first + 1);
}

// Each separator ends a field, so "a\t\tb" gives three fields with an empty middle one, and a
// trailing tab adds a final empty field.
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

// Letters are folded to lower case by ASCII, so "END" and "eNd" match while "Ending" does not.
bool IsEndRow(std::string_view field) {
  if (field.size() != 3) return false;
  const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); };
  return lower(field[0]) == 'e' && lower(field[1]) == 'n' && lower(field[2]) == 'd';
}

size_t ReadBatchLines(const std::string& path, size_t maxIndex, const BatchLineHandler& onLine) {
  platform::InputFile file(path);
  return ReadBatchLines(file, maxIndex, onLine);
}

namespace {

using platform::ErrorCode;
using platform::RunError;

constexpr std::string_view kNulBytes = "; the line holds NUL bytes: the file is no plain text (UTF-16?)";

// The next line; past the last one the End row is missing.
std::string NextLine(platform::InputFile& file) {
  try {
    return file.ReadLine();
  } catch (const RunError& error) {
    // Only the end-of-file error gets " (no End row)" appended; any other read failure passes
    // through unchanged.
    if (error.code() != ErrorCode::InputPastEndOfFile) throw;
    throw RunError(ErrorCode::InputPastEndOfFile, RunError::DefaultMessage(error.code()) + " (no End row)");
  }
}

}  // namespace

size_t ReadBatchLines(platform::InputFile& file, size_t maxIndex, const BatchLineHandler& onLine) {
  for (size_t n = 0;; ++n) {
    // The fields point into the line's text: both live until the failure is named.
    std::string text;
    std::vector<std::string_view> fields;
    try {
      text = NextLine(file);
      std::string_view line = text;
      // The limit is tested after the read, so with maxIndex 10000 an End row at index 10000 is
      // still accepted, while the 10002nd line is refused.
      if (n > maxIndex) {
        throw RunError(ErrorCode::IndexOutOfRange, RunError::DefaultMessage(ErrorCode::IndexOutOfRange) +
                                                       " (more than " + std::to_string(maxIndex) +
                                                       " lines before the End row)");
      }
      fields = SplitAt(TrimBlanks(line), '\t');
      // A line of blanks only has no fields and is refused, but a line of tabs still has empty
      // fields and goes on as a data row.
      if (fields.empty()) {
        throw RunError(ErrorCode::IndexOutOfRange,
                       RunError::DefaultMessage(ErrorCode::IndexOutOfRange) + " (an empty line)");
      }
      if (IsEndRow(fields[0])) {
        // The End row also reaches the handler, so its first field is recorded, and its index
        // equals the number of rows before it.
        onLine(n, BatchLineKind::End, fields);
        return n;
      }
      onLine(n, !fields[0].empty() && fields[0][0] == '%' ? BatchLineKind::Comment : BatchLineKind::Data, fields);
    } catch (const BatchLineFailure&) {
      throw;
    } catch (const RunError& error) {
      // When the read itself fails, fields is still empty, so the line name carries no
      // identification.
      const std::string_view ident = fields.size() > 1 ? fields[1] : std::string_view();
      if (text.find('\0') == std::string::npos) throw BatchLineFailure(error, LineName(n, ident));
      // A file in UTF-16 (a spreadsheet's "Unicode text") has a NUL after every character.
      throw BatchLineFailure(RunError(error.code(), std::string(error.what()) + std::string(kNulBytes)),
                             LineName(n, ident));
    }
  }
}

// Extra fields are allowed; only too few fail, for example 3 fields where 5 are needed gives "(3
// fields where a row needs 5)".
void RequireFields(const std::vector<std::string_view>& fields, size_t count) {
  if (fields.size() >= count) return;
  throw RunError(ErrorCode::IndexOutOfRange, RunError::DefaultMessage(ErrorCode::IndexOutOfRange) + " (" +
                                                 std::to_string(fields.size()) + " fields where a row needs " +
                                                 std::to_string(count) + ")");
}

}  // namespace shell
