#pragma once
// The lines of the programs' batch database files: a line has its blanks (not
// tabs) trimmed at both ends and is split at every tab; a first field "End" in
// any letter case closes the database.

#include <string_view>
#include <vector>

namespace shell {

// The line without the blanks at its ends (tabs stay).
std::string_view TrimBlanks(std::string_view line);

// The fields of a text split at every separator; an empty text has none at all.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// True for the first field of the End row: "End" in any letter case.
bool IsEndRow(std::string_view field);

}  // namespace shell
