#pragma once
// Conversion between the code page 1252 bytes of files and engines and the
// Unicode text of windows. Bytes 0x80-0x9F are the code page's own characters
// (0x80 is the euro sign); its five unassigned bytes (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the control characters of the same number, so every byte
// survives a round trip. A character the code page lacks is written as '?'.

#include <QString>
#include <string>

namespace platform {

QString FromCp1252(const std::string& bytes);
std::string ToCp1252(const QString& text);

// A path as the file system knows it (its own bytes), and back.
std::string ToFileSystemPath(const QString& path);
QString FromFileSystemPath(const std::string& bytes);

}  // namespace platform
