#pragma once
// The File menu's commands of the panel program: New, Open (with the imports
// of the older formats), Save, Save As and the recent-file entries. Each
// reports its own failures in message boxes; none ever ends the program.

namespace kiravel {

class kiravel;

void FileNew(kiravel& window);
void FileOpen(kiravel& window);
void FileSave(kiravel& window);
void FileSaveAs(kiravel& window);
// Menu element k (1 to 4) of the recent files.
void FileOpenRecent(kiravel& window, int k);

}  // namespace kiravel
