#pragma once
// Conversion between the code page 1252 bytes of files and engines and the
// Unicode text of windows.

#include <QString>
#include <string>

namespace platform {

QString FromCp1252(const std::string& bytes);
std::string ToCp1252(const QString& text);

}  // namespace platform
