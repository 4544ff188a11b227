// Tarvisk Morrek DB, the launcher of the suite's four check programs.

#include <QApplication>

#include "launcher/button_pictures.h"
#include "launcher/launcher_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setWindowIcon(launcher::LauncherIcon());
  launcher::LauncherWindow window;
  window.show();
  return app.exec();
}
