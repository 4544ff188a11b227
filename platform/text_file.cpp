#include "platform/text_file.h"
namespace platform {
InputFile::InputFile(const std::string&) {}
InputFile::~InputFile() = default;
bool InputFile::AtEnd() { return true; }
double InputFile::ReadNumber() { return 0; }
std::string InputFile::ReadText() { return {}; }
std::string InputFile::ReadLine() { return {}; }
bool InputFile::AtEndOfBytes() const { return true; }
OutputFile::OutputFile(const std::string& path) : path_(path) {}
OutputFile::~OutputFile() = default;
void OutputFile::Write(std::string_view) {}
void OutputFile::WriteLine(std::string_view) {}
void OutputFile::Commit() {}
std::string ReadFileBytes(const std::string&) { return {}; }
bool FileExists(const std::string&) { return false; }
}  // namespace platform
