#pragma once
// The locale probe of the Qt side: the decimal separator of the system locale
// (LC_NUMERIC, as QLocale::system() reports it) becomes the separator of the
// number formats (platform::SetDecimalSeparator). A locale whose separator is
// not '.' counts as a comma locale and formats with ','.

namespace platform {

// Sets the separator from the system locale and returns it ('.' or ',').
char InitDecimalSeparatorFromSystem();

}  // namespace platform
