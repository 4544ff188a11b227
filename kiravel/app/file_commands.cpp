#include "kiravel/app/file_commands.h"

#include "kiravel/app/main_window.h"

namespace kiravel {

void FileNew(kiravel&) {}
void FileOpen(kiravel&) {}
void FileSave(kiravel&) {}
void FileSaveAs(kiravel&) {}
void FileOpenRecent(kiravel&, int) {}

}  // namespace kiravel
