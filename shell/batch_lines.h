#pragma once
// The lines of the programs' batch database files: a line has its blanks (not
// tabs) trimmed at both ends and is split at every tab; a first field "End" in
// any letter case closes the database.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace shell {

// The line without the blanks at its ends (tabs stay).
std::string_view TrimBlanks(std::string_view line);

// The fields of a text split at every separator; an empty text has none at all.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// True for the first field of the End row: "End" in any letter case.
bool IsEndRow(std::string_view field);

// What a line is: a comment ("%" first), a data row, or the End row.
enum class BatchLineKind { Comment, Data, End };

// Reads a batch file up to its End row, handing every line, the End row
// included, to onLine with its index (0 to maxIndex), kind and fields; returns
// the index of the End row. A UTF-8 byte-order mark before the first line (as
// spreadsheets write one) is no part of it. Raises platform::RunError:
// FileNotFound for a missing file; for a failure within the file a
// BatchLineFailure naming the line (and the row's identification):
// InputPastEndOfFile without an End row, IndexOutOfRange for an empty line or
// more than maxIndex lines before the End row, and onLine's failures; a line
// holding NUL bytes says so after its cause.
using BatchLineHandler =
    std::function<void(size_t n, BatchLineKind kind, const std::vector<std::string_view>& fields)>;
size_t ReadBatchLines(const std::string& path, size_t maxIndex, const BatchLineHandler& onLine);
// The same over a file already opened, so that a caller can tell a failure to
// open from a failure in a line.
size_t ReadBatchLines(platform::InputFile& file, size_t maxIndex, const BatchLineHandler& onLine);

// A data row needs at least count fields (IndexOutOfRange, saying so, when it has fewer).
void RequireFields(const std::vector<std::string_view>& fields, size_t count);

}  // namespace shell
