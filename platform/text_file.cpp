#include "platform/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <locale.h>
#include <random>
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
  // Read in the "C" locale whatever the process's LC_NUMERIC says: under a
  // comma locale strtod would stop at the ".".
  static const locale_t kClassic = newlocale(LC_ALL_MASK, "C", locale_t{});
  value = strtod_l(text.c_str(), nullptr, kClassic);
  return true;
}

}  // namespace

InputFile::InputFile(const std::string& path) : bytes_(ReadFileBytes(path)) {
  // A UTF-8 byte-order mark (editors and spreadsheets write one) is no part
  // of the first line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (std::string_view(bytes_).substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
}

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

RunError WriteFailure(int error, const std::string& path) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return RunError(ErrorCode::DiskFull, "Disk full: " + path);
    case EACCES:
    case EPERM: return RunError(ErrorCode::PermissionDenied, "Permission denied: " + path);
    case EROFS: return RunError(ErrorCode::PathFileAccessError, "Read-only file system: " + path);
    case ENOENT:
    case ENOTDIR: return RunError(ErrorCode::PathNotFound, "Path not found: " + path);
    case EISDIR: return RunError(ErrorCode::PathFileAccessError, "Is a folder: " + path);
    case 0: return RunError(ErrorCode::DeviceIOError, "Device I/O error: " + path);
    default: return RunError(ErrorCode::DeviceIOError, "Device I/O error: " + path + " (" + std::strerror(error) + ")");
  }
}

namespace {

std::optional<size_t>& OutputFailurePoint() {
  static std::optional<size_t> bytes;
  return bytes;
}

// Temporary files are named after their target: the target's name, this
// mark, and ten letters or digits drawn for every save.
constexpr std::string_view kTemporaryMark = ".~tmp";

// A temporary name of its own for every save: an interrupted save leaves its
// file behind, and leftovers must never block a later save.
std::string UniqueSuffix() {
  static std::mt19937_64 generator{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix(kTemporaryMark);
  for (int k = 0; k < 10; ++k) suffix += kDigits[generator() % 36];
  return suffix;
}

// A writer holds a lock on its temporary file for as long as it lives; the
// system lets it go when the writer's process ends, however it ends. True
// when the lock was taken on a file that still has its name (a cleaner may
// have removed a file that no one had locked yet).
bool LockTemporaryFile(std::FILE* file) {
  const int fd = ::fileno(file);
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return true;  // a file system without locks: nothing to guard
  }
  struct stat info {};
  return ::fstat(fd, &info) != 0 || info.st_nlink > 0;
}

}  // namespace

void FailOutputFilesAfter(std::optional<size_t> bytes) { OutputFailurePoint() = bytes; }

// Renaming over the target would replace a write-protected file; such a file is
// refused before anything is written, as opening it for writing is.
void RefuseWriteProtectedFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::is_regular_file(status)) return;
  constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & kAnyWrite) == fs::perms::none) {
    throw RunError(ErrorCode::PermissionDenied, "Permission denied, the file is write-protected: " + path);
  }
}

OutputFile::OutputFile(const std::string& path) : path_(path) {
  RefuseWriteProtectedFile(path_);
  // What killed saves into this name left goes; a live writer's file stays.
  RemoveStaleTemporaryFiles(path_);
  // "x" refuses an existing file: a name taken by chance is drawn again.
  int error = 0;
  for (int attempt = 0; attempt < 100 && file_ == nullptr; ++attempt) {
    tempPath_ = path_ + UniqueSuffix();
    file_ = std::fopen(tempPath_.c_str(), "wbx");
    if (file_ == nullptr) {
      error = errno;
      if (error != EEXIST) break;
    } else if (!LockTemporaryFile(file_)) {
      std::fclose(file_);
      file_ = nullptr;
    }
  }
  if (file_ == nullptr) throw WriteFailure(error, path_);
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
  if (failed_) throw RunError(ErrorCode::DeviceIOError, "Device I/O error: " + path_);
  size_t allowed = text.size();
  if (const std::optional<size_t>& limit = OutputFailurePoint(); limit) {
    allowed = *limit > written_ ? std::min(allowed, *limit - written_) : 0;
  }
  const size_t done = std::fwrite(text.data(), 1, allowed, file_);
  written_ += done;
  if (done != text.size()) {
    failed_ = true;
    // The test seam stands for a full disk.
    throw WriteFailure(done < allowed ? errno : ENOSPC, path_);
  }
}

void OutputFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void OutputFile::Commit() {
  if (file_ == nullptr) throw RunError(ErrorCode::InvalidCall, "Commit twice: " + path_);
  // A buffered write can fail only at the flush; a failed one is never renamed.
  const bool wasFailed = failed_;
  errno = 0;
  const bool flushed = !failed_ && std::fflush(file_) == 0 && std::ferror(file_) == 0;
  int cause = flushed ? 0 : errno;
  const bool closed = std::fclose(file_) == 0;
  if (flushed && !closed) cause = errno;
  file_ = nullptr;
  std::error_code error;
  if (flushed && closed) {
    std::filesystem::rename(tempPath_, path_, error);
    cause = error.value();
  }
  if (!flushed || !closed || error) {
    failed_ = true;
    std::error_code ignored;
    std::filesystem::remove(tempPath_, ignored);
    if (wasFailed) throw RunError(ErrorCode::DeviceIOError, "Device I/O error: " + path_);
    throw WriteFailure(cause, path_);
  }
}

namespace {

// What a path is that names no regular file, as its failure to read says it.
std::string NotAFileText(mode_t mode) {
  if (S_ISDIR(mode)) return "Is a folder: ";
  if (S_ISFIFO(mode) || S_ISSOCK(mode)) return "Is a pipe: ";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "Is a device: ";
  return "Not a file: ";
}

}  // namespace

RunError FileReadFailure(const RunError& error, const std::string& path) {
  const std::string_view what = error.what();
  if (what.size() >= path.size() && what.substr(what.size() - path.size()) == path) return error;
  return RunError(error.code(), std::string(what) + ": " + path);
}

std::string ReadFileBytes(const std::string& path) {
  // Opened without waiting, so that a pipe cannot block the caller; only a
  // regular file is read, so that a device cannot fill the memory.
  // Every file that cannot be read as one counts as not found; the text says why.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const bool denied = errno == EACCES || errno == EPERM;
    throw RunError(ErrorCode::FileNotFound, (denied ? "Permission denied: " : "File not found: ") + path);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw RunError(ErrorCode::FileNotFound, NotAFileText(info.st_mode) + path);
  }
  if (static_cast<uint64_t>(info.st_size) > kLargestTextFile) {
    ::close(fd);
    throw RunError(ErrorCode::DeviceIOError, "File too large: " + path);
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  bool failed = false;
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() > kLargestTextFile) {
      ::close(fd);
      throw RunError(ErrorCode::DeviceIOError, "File too large: " + path);
    }
  }
  ::close(fd);
  if (failed) throw RunError(ErrorCode::DeviceIOError, "Device I/O error: " + path);
  return bytes;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

bool CanWriteFolder(const std::string& folder) {
  std::string name = (folder.empty() ? std::string(".") : folder) + "/.~write-check-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno != EACCES && errno != EPERM && errno != EROFS;
  ::close(fd);
  ::unlink(name.c_str());
  return true;
}

void RemoveStaleTemporaryFiles(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + std::string(kTemporaryMark);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name.substr(0, prefix.size()) != prefix) continue;
    const std::string stale = folder + "/" + std::string(name);
    const int fd = ::open(stale.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    struct stat info {};
    // A lock that can be taken belongs to no living writer.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(stale.c_str());
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace platform
