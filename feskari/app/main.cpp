// Feskari DB, the outstand program.

#include <QApplication>
#include <clocale>

#include "feskari/app/main_window.h"
#include "platform/qt/system_locale.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The screen formats numbers with the system locale's decimal separator;
  // the C library keeps the "C" numeric locale, which the files use.
  platform::InitDecimalSeparatorFromSystem();
  std::setlocale(LC_NUMERIC, "C");

  const std::unique_ptr<feskari::feskari> window =
      feskari::StartOutstandProgram(QCoreApplication::applicationDirPath());
  if (!window) return 1;
  window->show();
  window->activateWindow();
  return app.exec();
}
