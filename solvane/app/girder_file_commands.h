#pragma once
// The girder program's File menu: New, Open (with the Wendil and Pakro
// imports), Save, Save As and the recent-file entries, through the shared
// file commands.

namespace solvane {

class GirderMainWindow;

void GirderFileOpen(GirderMainWindow& window);
void GirderFileSave(GirderMainWindow& window);
void GirderFileSaveAs(GirderMainWindow& window);
// Menu element k (1 to 4) of the recent files.
void GirderFileOpenRecent(GirderMainWindow& window, int k);

}  // namespace solvane
