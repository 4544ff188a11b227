/*
 * Starts Qt with a bare titled main window and runs its event loop.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Kiravel: New File");
  window.show();
  return app.exec();
}
