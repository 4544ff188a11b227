#pragma once
// Code page 1252, the bytes of every file's contents, and the file system's
// own names (UTF-8), which are no file contents.

#include <string>
#include <string_view>

namespace platform {

// The character of a code page byte. Bytes 0x80-0x9F are the code page's own
// characters (0x80 is the euro sign); its five unassigned bytes (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same number, so
// every byte survives a round trip.
char32_t UnicodeOfCp1252(unsigned char byte);
// The code page byte of a character, '?' for one the code page lacks.
char Cp1252Of(char32_t character);

// Hands every character of a text to onCharacter: valid UTF-8 sequences as
// their character, any other byte as the code page's character. A message
// that joins a file name to a file's text (a path and a batch row) shows both.
template <typename OnCharacter>
void ForEachMixedCharacter(std::string_view text, OnCharacter onCharacter);

// Decodes one UTF-8 sequence at text[at]: its character and its length, or
// length 0 when the bytes there are no valid sequence of more than one byte.
struct Utf8Sequence {
  char32_t character = 0;
  size_t length = 0;
};
Utf8Sequence Utf8SequenceAt(std::string_view text, size_t at);

template <typename OnCharacter>
void ForEachMixedCharacter(std::string_view text, OnCharacter onCharacter) {
  for (size_t i = 0; i < text.size();) {
    const Utf8Sequence sequence = Utf8SequenceAt(text, i);
    if (sequence.length > 0) {
      onCharacter(sequence.character);
      i += sequence.length;
    } else {
      onCharacter(UnicodeOfCp1252(static_cast<unsigned char>(text[i])));
      ++i;
    }
  }
}

}  // namespace platform
