#pragma once
// Tarvisk Morrek DB: the launcher's one window (the form Tarvisk_Morrek), a
// header band and a button per check program of the suite. A button starts
// its program from the launcher's own folder and forgets it; the launcher
// reads no file and no setting.

#include <QString>
#include <QWidget>
#include <cstdint>

#include "launcher/program_start.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace launcher {

class LauncherWindow : public QWidget {
  Q_OBJECT

 public:
  // programFolder: where the check programs are, the launcher's own folder.
  explicit LauncherWindow(ProgramStarter starter = StartDetached, QString programFolder = LauncherFolder());

  QFrame* pic1 = nullptr;  // carries everything else
  QFrame* pic2 = nullptr;  // the header band
  QLabel* pr21 = nullptr;
  QLabel* pr22 = nullptr;
  QLabel* pr23 = nullptr;
  QLabel* pr24 = nullptr;
  QToolButton* cmd_ulmeno_db = nullptr;
  QToolButton* Command4 = nullptr;
  QToolButton* cmd_kiravel_db = nullptr;
  QToolButton* cmd_solvane_db = nullptr;
  QToolButton* Command9 = nullptr;
  // Hidden at load; they give the database buttons their places.
  QPushButton* cmd_ulmeno = nullptr;
  QPushButton* cmd_kiravel = nullptr;
  QPushButton* cmd_solvane = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  QToolButton* PictureButton(const char* name, const QString& caption, const QIcon& picture, std::uint32_t background);
  void LoadStep();
  void PlacePic1();
  void CentreHeaderLabels();
  void StartProgram(const char* executable);

  ProgramStarter starter_;
  QString programFolder_;
  bool loaded_ = false;
};

}  // namespace launcher
