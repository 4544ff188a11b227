#include "platform/text_file.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/run_error.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number item: optional sign, digits with at most one '.', optional
// exponent (E or D, either case). Files always use '.' whatever the locale.
bool ParseItemNumber(const std::string& item, double& value) {
  size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  size_t digits = 0;
  for (; i < item.size() && IsDigit(item[i]); ++i) ++digits;
  if (i < item.size() && item[i] == '.') {
    for (++i; i < item.size() && IsDigit(item[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  std::string text = item.substr(0, i);
  if (i < item.size() && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    size_t j = i + 1;
    if (j < item.size() && (item[j] == '+' || item[j] == '-')) ++j;
    const size_t expStart = j;
    for (; j < item.size() && IsDigit(item[j]); ++j) {
    }
    if (j == expStart) return false;
    text += 'e';
    text += item.substr(i + 1, j - i - 1);
    i = j;
  }
  if (i != item.size()) return false;
  value = std::strtod(text.c_str(), nullptr);
  return true;
}

}  // namespace

InputFile::InputFile(const std::string& path) : bytes_(ReadFileBytes(path)) {}

InputFile::~InputFile() = default;

bool InputFile::AtEnd() {
  for (size_t i = pos_; i < bytes_.size(); ++i) {
    if (!IsBlank(bytes_[i]) && !IsLineEnd(bytes_[i])) return false;
  }
  return true;
}

bool InputFile::AtEndOfBytes() const { return pos_ >= bytes_.size(); }

void InputFile::SkipToItem() {
  while (pos_ < bytes_.size() && (IsBlank(bytes_[pos_]) || IsLineEnd(bytes_[pos_]))) ++pos_;
  if (pos_ >= bytes_.size()) throw RunError(ErrorCode::InputPastEndOfFile);
}

void InputFile::SkipLineEnd() {
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  } else if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
    ++pos_;
  }
}

// After an item: blanks, then one comma or one line end belong to it.
void InputFile::SkipDelimiter() {
  while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
    ++pos_;
  } else {
    SkipLineEnd();
  }
}

// A quoted item from its opening quote up to the closing one (or the line end
// when the closing quote is missing).
std::string InputFile::ReadQuoted() {
  ++pos_;
  const size_t begin = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != '"' && !IsLineEnd(bytes_[pos_])) ++pos_;
  std::string text = bytes_.substr(begin, pos_ - begin);
  if (pos_ < bytes_.size() && bytes_[pos_] == '"') ++pos_;
  SkipDelimiter();
  return text;
}

double InputFile::ReadNumber() {
  SkipToItem();
  std::string item;
  if (bytes_[pos_] == '"') {
    item = Trim(ReadQuoted());
  } else {
    const size_t begin = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsBlank(bytes_[pos_]) &&
           !IsLineEnd(bytes_[pos_])) {
      ++pos_;
    }
    item = bytes_.substr(begin, pos_ - begin);
    SkipDelimiter();
  }
  if (item.empty()) return 0.0;  // an empty item between two commas
  double value = 0.0;
  if (!ParseItemNumber(item, value)) throw RunError(ErrorCode::TypeMismatch);
  return CheckFinite(value);
}

std::string InputFile::ReadText() {
  SkipToItem();
  if (bytes_[pos_] == '"') return ReadQuoted();
  const size_t begin = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
  std::string text = Trim(std::string_view(bytes_).substr(begin, pos_ - begin));
  SkipDelimiter();
  return text;
}

std::string InputFile::ReadLine() {
  if (AtEndOfBytes()) throw RunError(ErrorCode::InputPastEndOfFile);
  const size_t begin = pos_;
  while (pos_ < bytes_.size() && !IsLineEnd(bytes_[pos_])) ++pos_;
  std::string line = bytes_.substr(begin, pos_ - begin);
  SkipLineEnd();
  return line;
}

namespace {

// Renaming over the target would replace a write-protected file; such a file is
// refused before anything is written, as opening it for writing is.
void RefuseWriteProtectedFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::is_regular_file(status)) return;
  constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & kAnyWrite) == fs::perms::none) {
    throw RunError(ErrorCode::DeviceIOError, "Write-protected: " + path);
  }
}

}  // namespace

OutputFile::OutputFile(const std::string& path) : path_(path) {
  RefuseWriteProtectedFile(path_);
  // A fresh temporary name beside the target; "x" refuses an existing file.
  for (int attempt = 0; attempt < 100 && file_ == nullptr; ++attempt) {
    tempPath_ = path_ + ".~tmp" + std::to_string(attempt);
    file_ = std::fopen(tempPath_.c_str(), "wbx");
    if (file_ == nullptr && !std::filesystem::exists(tempPath_)) break;
  }
  if (file_ == nullptr) throw RunError(ErrorCode::FileNotFound, "File not found: " + path_);
}

OutputFile::~OutputFile() {
  if (file_ != nullptr) {
    std::fclose(file_);
    std::error_code ignored;
    std::filesystem::remove(tempPath_, ignored);
  }
}

void OutputFile::Write(std::string_view text) {
  if (file_ == nullptr) throw RunError(ErrorCode::InvalidCall, "Write after Commit: " + path_);
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    throw RunError(ErrorCode::DeviceIOError, "Device I/O error: " + path_);
  }
}

void OutputFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void OutputFile::Commit() {
  if (file_ == nullptr) throw RunError(ErrorCode::InvalidCall, "Commit twice: " + path_);
  const bool flushed = std::fflush(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  std::error_code error;
  if (flushed && closed) std::filesystem::rename(tempPath_, path_, error);
  if (!flushed || !closed || error) {
    std::error_code ignored;
    std::filesystem::remove(tempPath_, ignored);
    throw RunError(ErrorCode::DeviceIOError, "Device I/O error: " + path_);
  }
}

std::string ReadFileBytes(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw RunError(ErrorCode::FileNotFound, "File not found: " + path);
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw RunError(ErrorCode::FileNotFound, "File not found: " + path);
  std::string bytes;
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) throw RunError(ErrorCode::DeviceIOError, "Device I/O error: " + path);
  return bytes;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace platform
