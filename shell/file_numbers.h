#pragma once
// Numbers of the programs' input files (one value per line): read in the
// invariant form whatever the locale, written with "." and as many
// significant digits as the value's precision needs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class InputFile;
class RunError;
}

namespace shell {

// The text without blanks and tabs at its ends.
std::string_view TrimBlanksAndTabs(std::string_view text);

// A number item: optional sign, digits with at most one ".", optional
// exponent ("E" or "D", either case). Anything else (also "nan", "inf",
// "12mm", an empty item) raises TypeMismatch; a value beyond the range of a
// double Overflow.
double ParseFileNumber(std::string_view item);

// The general text form with `significant` digits and "." as the separator:
// fixed notation for decimal exponents from -4 to significant-1, otherwise
// d.dddE+xx; trailing zeros dropped; no "-0". leadingZero false leaves out the
// zero before the point of a number below 1 in magnitude (".05").
std::string FormatFileNumber(double value, int significant, bool leadingZero = true);

// A float member: its 7 significant digits, unless they read back as another
// float; then the fewest more digits that read back the same.
std::string FormatFileSingle(float value, bool leadingZero = true);

// A double member: up to 15 significant digits, when they read back as the
// same double ("2776.01953125", "600.1" read from a file); a value that 15
// digits cannot hold but a float can is written as that float is ("600.1",
// not "600.099975585938"). So a case written and read back is the same case.
std::string FormatFileDouble(double value, bool leadingZero = true);

// The item of a value line: up to a comma or the line end, blanks around it
// ignored, quotes removed.
std::string_view ValueItem(std::string_view line);

// A value line as a number; an empty line is no number. A text that is no
// number is named in the TypeMismatch ("Type mismatch: \"abc\" is no number").
double ReadValueLine(platform::InputFile& in);

// What a reader refuses, named by its value and why, so that the message of
// a failed open tells the user what to mend.
// An index that a file holds outside its list: IndexOutOfRange, "Angle table
// row 999 out of range 0 to 41".
void RequireFileIndex(std::string_view what, int value, int first, int last);
// A number for a 16-bit member (halves to the even neighbour), and one for a
// 32-bit float member: a value beyond the type is an Overflow that names it
// ("40000 out of range -32768 to 32767").
int16_t FileInt16(double value);
float FileSingle(double value);
// A number for a double member, held as the file will hold it (its written
// text read back): a case read and the case opened again from its save are
// the same case, so that nothing computed from it drifts from save to save
// (an imported dimension of 17 digits, written with 15). A value whose
// written text no double holds is an Overflow that names it.
double FileDouble(double value);
// A failure at a line or an item of a file: the same error, its text led by
// where ("Line 22: ", "Item 5: ").
[[noreturn]] void RethrowAt(const platform::RunError& error, std::string_view unit, size_t number);

}  // namespace shell
