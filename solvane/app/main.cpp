// Solvane DB, the girder program.

#include <QApplication>
#include <clocale>

#include "platform/qt/system_locale.h"
#include "solvane/app/girder_main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The screen formats numbers with the system locale's decimal separator;
  // the C library keeps the "C" numeric locale, which the files use.
  platform::InitDecimalSeparatorFromSystem();
  std::setlocale(LC_NUMERIC, "C");

  const std::unique_ptr<solvane::GirderMainWindow> window =
      solvane::StartGirderProgram(QCoreApplication::applicationDirPath());
  if (!window) return 1;
  window->show();
  window->activateWindow();
  return app.exec();
}
