#include "platform/qt/codepage.h"
namespace platform {
QString FromCp1252(const std::string& bytes) { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())); }
std::string ToCp1252(const QString& text) { return text.toLatin1().toStdString(); }
}  // namespace platform
