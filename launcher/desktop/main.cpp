// Draws the desktop icons of the suite from the launcher's own pictures: the
// launcher's window icon for the launcher, each start button's picture for
// its program, as PNG files <folder>/<size>x<size>/apps/<program>.png.
//   launcher-icons <folder> <size>...

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <cstdio>
#include <utility>

#include "launcher/button_pictures.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: launcher-icons <folder> <size>...\n");
    return 2;
  }
  const std::pair<const char*, QIcon> icons[] = {{"tarvisk-morrek-db", launcher::LauncherIcon()},
                                                 {"kiravel-db", launcher::StiffenedPanelPicture()},
                                                 {"solvane-db", launcher::GirderPicture()},
                                                 {"ulmeno-db", launcher::PlatePicture()},
                                                 {"feskari-db", launcher::FreeEdgePlatePicture()}};
  for (int i = 2; i < argc; ++i) {
    const int size = QString(argv[i]).toInt();
    const QString folder = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    if (size <= 0 || !QDir().mkpath(folder)) {
      std::fprintf(stderr, "can't make %s\n", folder.toLocal8Bit().constData());
      return 1;
    }
    for (const auto& [program, icon] : icons) {
      const QString file = folder + "/" + program + ".png";
      if (!icon.pixmap(size, size).save(file)) {
        std::fprintf(stderr, "can't write %s\n", file.toLocal8Bit().constData());
        return 1;
      }
    }
  }
  return 0;
}
