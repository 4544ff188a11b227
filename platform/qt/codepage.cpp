/*
 * Converts between code page 1252 bytes and Qt text one character at a time, and between path
 * bytes and QString through QFile's name encoding; message bytes are decoded by
 * ForEachMixedCharacter, one QString character per code point it reports.
 */
#include "platform/qt/codepage.h"

#include <QByteArray>
#include <QFile>

#include "platform/code_page.h"

namespace platform {

QString FromCp1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  // Each byte becomes exactly one UTF-16 unit, so the reserved size is the final size.
  for (char c : bytes) text += QChar(static_cast<char16_t>(UnicodeOfCp1252(static_cast<unsigned char>(c))));
  return text;
}

std::string ToCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A valid surrogate pair counts as one character and gives one '?', not two.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;  // one character outside the basic plane: one '?'
      bytes += '?';
      continue;
    }
    bytes += Cp1252Of(c.unicode());
  }
  return bytes;
}

QStringList CharactersCp1252Lacks(const QStringList& texts) {
  QStringList lacking;
  for (const QString& text : texts) {
    for (const char32_t c : text.toUcs4()) {
      // Cp1252Of gives '?' for a lacking character, so a '?' in the text itself must be skipped.
      if (c == U'?' || Cp1252Of(c) != '?') continue;
      const QString character = QString::fromUcs4(&c, 1);
      if (!lacking.contains(character)) lacking.append(character);
    }
  }
  return lacking;
}

std::string ToFileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FromFileSystemPath(const std::string& bytes) {
  return QFile::decodeName(QByteArray::fromStdString(bytes));
}

bool PathSurvivesAsText(const std::string& fileSystemPath) {
  // Decodes the bytes and encodes them again; any byte sequence that does not come back unchanged
  // fails.
  return ToFileSystemPath(FromFileSystemPath(fileSystemPath)) == fileSystemPath;
}

QString FromMessageBytes(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  ForEachMixedCharacter(bytes, [&text](char32_t c) { text += QString::fromUcs4(&c, 1); });
  return text;
}

}  // namespace platform
