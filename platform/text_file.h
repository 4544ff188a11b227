#pragma once
// Sequential text files as the original runtime read and wrote them. Files are
// bytes in code page 1252; nothing here converts them.

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/run_error.h"

namespace platform {

// A file opened for sequential input: items (numbers and texts separated by
// blanks, commas or line ends, texts possibly in double quotes) and whole lines
// (ended by CR LF, CR alone or LF alone).
class InputFile {
 public:
  // Raises FileNotFound (53) when the file cannot be opened. A leading UTF-8
  // byte-order mark is skipped.
  explicit InputFile(const std::string& path);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // True when nothing but blanks and line ends is left to read (a last row with
  // or without a closing line break reads the same).
  bool AtEnd();
  // Reads the next number item. Blanks and line ends before it are skipped; the
  // item ends at a comma, a blank or a line end, so a row split over lines reads
  // the same and "1,5" reads 1 then 5. "." is the decimal separator whatever the
  // locale. An empty item between commas reads 0; an item that is not a number
  // ("abc", "12mm", "1.2.3") raises TypeMismatch (13). Past the end:
  // InputPastEndOfFile (62).
  double ReadNumber();
  // Reads the next text item: a quoted text up to its closing quote, otherwise
  // everything up to the next comma or line end, outer blanks removed.
  // Past the end: InputPastEndOfFile (62).
  std::string ReadText();
  // Reads the rest of the current line without its line end; at the end of the
  // bytes InputPastEndOfFile (62). After an item the rest of its line is read.
  std::string ReadLine();
  // True when no byte at all is left (for line reading, where blank lines count).
  bool AtEndOfBytes() const;

 private:
  void SkipToItem();
  void SkipLineEnd();
  void SkipDelimiter();
  std::string ReadQuoted();

  std::string bytes_;
  size_t pos_ = 0;
};

// A file opened for sequential output. Lines end with CR LF. The file is written
// to a temporary file beside the target and renamed over it by Commit(), so that
// a failed write never destroys the file that was there; without Commit() the
// target stays untouched. Opening one removes the temporary files that killed
// writes into the same name left (RemoveStaleTemporaryFiles).
class OutputFile {
 public:
  // Raises the cause when the temporary file cannot be made: PathNotFound (76)
  // for a folder that does not exist, PermissionDenied (70) for a folder or a
  // target that is write-protected, PathFileAccessError (75) on a read-only
  // file system, DiskFull (61).
  explicit OutputFile(const std::string& path);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Both raise DiskFull (61) or DeviceIOError (57) when the bytes cannot be written.
  void Write(std::string_view text);       // text without a line end
  void WriteLine(std::string_view text);   // text, then CR LF
  // True once a write has failed: such a file can never be committed.
  bool Failed() const { return failed_; }
  // Flushes, closes and renames the temporary file over the target. A failed
  // write, flush, close or rename raises its cause (DiskFull, DeviceIOError,
  // ...), removes the temporary file and leaves the target as it was.
  void Commit();

 private:
  std::string path_;
  std::string tempPath_;
  std::FILE* file_ = nullptr;
  size_t written_ = 0;
  bool failed_ = false;
};

// The failure of a write to path, named by its cause as the system gives it
// (errno): DiskFull "Disk full: ...", PermissionDenied "Permission denied:
// ...", PathFileAccessError "Read-only file system: ..." or "Is a folder:
// ...", PathNotFound "Path not found: ..."; anything else DeviceIOError.
RunError WriteFailure(int error, const std::string& path);

// Test seam: while set, every output file fails as on a full disk once it
// holds the given number of bytes (the bytes before it are written). nullopt
// ends it.
void FailOutputFilesAfter(std::optional<size_t> bytes);

// No text file the programs read is anywhere near this size (a batch file of
// 10 000 rows is about 1.4 MB); a larger one is refused before it is read.
constexpr size_t kLargestTextFile = 16u << 20;

// Reads a whole file's bytes. FileNotFound (53) when it cannot be opened or
// is no regular file, its text saying why: "File not found: ", "Permission
// denied: ", "Is a folder: ", "Is a pipe: ", "Is a device: " and the path;
// DeviceIOError (57) when it is larger than kLargestTextFile or the read fails.
std::string ReadFileBytes(const std::string& path);
// A failure met while reading the file at path, its text naming the file: the
// text as it was where it ends with the path already (a file that could not
// be opened says why), else the text and the path ("Input past end of file:
// /prog/lprof.dat"). The code stays the error's.
RunError FileReadFailure(const RunError& error, const std::string& path);
bool FileExists(const std::string& path);
// Raises PermissionDenied (70) for a regular file at path whose permission
// bits let no one write it ("Permission denied, the file is write-protected:
// " and the path), as an OutputFile of it does before it writes anything;
// the superuser's writes are refused alike. Nothing for any other path.
void RefuseWriteProtectedFile(const std::string& path);
// Removes a file if there is one; a file that cannot be removed stays quietly.
void RemoveFile(const std::string& path);
// False when this process cannot make a file in folder, because it lacks the
// permission or the file system is read-only; found by trying, so that it
// holds for any user, the superuser included. Other failures (a full disk)
// count as writable: a write there fails with its own cause.
bool CanWriteFolder(const std::string& folder);
// Removes the temporary files that writes of path left when their process
// was killed; those of a write still going on (in this or another process)
// stay.
void RemoveStaleTemporaryFiles(const std::string& path);

}  // namespace platform
