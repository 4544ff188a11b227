#pragma once
// The about window of a check program: the spaced product word in the title
// colour, subject, version, the program icon, the suite's logo and notice
// line, and two links: the program's own help contents (the suite has no web
// site) and the mailbox of the settings store's "About"/"Mail" key, hidden
// while none is set. A link is underlined when the mouse comes over it and
// loses that only when the mouse moves over the window's background.

#include <QColor>
#include <cstdint>
#include <QDialog>
#include <QLine>
#include <QPoint>
#include <QString>

class QLabel;

namespace shell {

// What differs between the programs; positions and sizes in twips.
struct AboutSettings {
  QString productWord;  // "Kiravel": the settings application and the spaced word
  QString subject;      // ab2
  QString version;      // ab3
  int clientWidth = 7590;
  QPoint ab2Place{1485, 855};
  int ab2Width = 5985;
  int ab3Width = 5175;
  int lineEnd = 7515;
  QPoint logoPlace{225, 2070};
  bool modal = false;           // the plate programs show it modal
  QColor titleColour{0, 85, 152};
  QString helpContents;         // the file the web link opens
};

// The title colour of a brand colour held as 0xRRGGBB.
inline QColor BrandColour(uint32_t rgb) {
  return QColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF));
}

// "K I R A V E L ": the word in capitals, a blank after every letter.
QString SpacedProductWord(const QString& word);

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  AboutWindow(QWidget* owner, AboutSettings settings);

  // Asks the desktop to carry out operation ("open") on path; style 1 shows
  // the new window normally (the only style the desktop knows here). A failure
  // shows " There was an error when trying to open a default browser ".
  void ShellExec(const QString& path, int style, const QString& operation);

  QLabel* ab1 = nullptr;
  QLabel* ab2 = nullptr;
  QLabel* ab3 = nullptr;
  QLabel* ab4 = nullptr;
  QLabel* ab5 = nullptr;
  QLabel* ab6 = nullptr;
  QLabel* Picture5 = nullptr;
  QLabel* Picture1 = nullptr;
  QLine Line1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetUnderline(QLabel* label, bool on);

  AboutSettings settings_;
  QString mailbox_;
};

// The About command: shows the one window (created centred on the screen).
AboutWindow* ShowAboutWindow(QWidget* owner, const AboutSettings& settings);

}  // namespace shell
