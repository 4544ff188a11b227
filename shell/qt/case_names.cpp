/*
 * Warns the user, in one exclamation box, which letters of the given box texts code page 1252
 * cannot hold, worded for a file being saved or a page being printed.
 */
#include "shell/qt/case_names.h"

#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"

namespace shell {

void TellLettersLost(QWidget* owner, const QStringList& boxTexts, NamesGoTo where) {
  const QStringList letters = platform::CharactersCp1252Lacks(boxTexts);
  // No lost letter means no box at all.
  if (letters.isEmpty()) return;
  // Only the lead differs between the two destinations; the letters follow it, separated by
  // spaces.
  const QString lead = where == NamesGoTo::File
                           ? QStringLiteral("The file cannot hold these letters of the project or identification; "
                                            "they are saved as \"?\": ")
                           : QStringLiteral("The page cannot show these letters of the project or identification; "
                                            "they are printed as \"?\": ");
  platform::ShowMessage(owner, lead + letters.join(QStringLiteral(" ")), platform::MessageStyle::Exclamation);
}

}  // namespace shell
