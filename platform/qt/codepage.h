#pragma once
// Conversion between the code page 1252 bytes of files and engines and the
// Unicode text of windows (platform/code_page.h has the code page itself). A
// character the code page lacks is written as '?'. File and folder names are
// no file contents: they keep the file system's own bytes from the dialog to
// the open call and are shown from them.

#include <QString>
#include <QStringList>
#include <string>

namespace platform {

QString FromCp1252(const std::string& bytes);
std::string ToCp1252(const QString& text);
// The characters of texts that the code page lacks, which ToCp1252 writes as
// '?': each once, in the order they first come.
QStringList CharactersCp1252Lacks(const QStringList& texts);

// A path as the file system knows it (its own bytes), and back.
std::string ToFileSystemPath(const QString& path);
QString FromFileSystemPath(const std::string& bytes);
// True when the text of a path names the same bytes again, so that a text
// kept for it (a recent-file entry) opens that file and no other.
bool PathSurvivesAsText(const std::string& fileSystemPath);

// The text of a message that may join file-system names (UTF-8) to texts of a
// file or an engine (code page bytes): each part is shown as it is meant.
QString FromMessageBytes(const std::string& bytes);

}  // namespace platform
