/*
 * Maps the locale's decimal point to '.' or ','; any mark other than '.' becomes ','.
 */
#include "platform/qt/system_locale.h"

#include <QLocale>

#include "platform/number_format.h"

namespace platform {

char InitDecimalSeparatorFromSystem() {
  const char separator = QLocale::system().decimalPoint() == QStringLiteral(".") ? '.' : ',';
  SetDecimalSeparator(separator);
  return separator;
}

}  // namespace platform
