#pragma once
// The project and the identification as the main window's boxes show them.
// Files and pages hold them in code page 1252: a letter the code page lacks is
// written and printed as "?", and the user is told which, never left to find
// out from the file or the page.

#include <QStringList>

class QWidget;

namespace shell {

enum class NamesGoTo { File, Page };

// One box naming the letters of the boxes' texts (project, identification)
// that the code page lacks, saying that the file holds them (or the page
// prints them) as "?"; no box when it holds every letter.
void TellLettersLost(QWidget* owner, const QStringList& boxTexts, NamesGoTo where);

}  // namespace shell
