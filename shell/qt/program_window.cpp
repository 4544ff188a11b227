/*
 * Helpers shared by the plate programs' main windows: sizing and centring the window at start-up,
 * the hidden recent-file items of the File menu, and the File menu's open and save commands with
 * their messages. OpenCaseFile runs the dialog through AskCaseFileToOpen, hands the chosen path to
 * the caller's reader and sends any exception to ShowCaseFileError. SaveCaseFile wraps the
 * caller's writer the same way, with ShowCantSaveFile.
 */
#include "shell/qt/program_window.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <utility>

#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"
#include "shell/case_file.h"
#include "shell/qt/about_window.h"
#include "shell/qt/file_commands.h"

namespace shell {

QSize ProgramWindowSize(double dpi) {
  const QSizeF size = platform::StartWindowSize(dpi);
  // Each side is rounded to the nearest pixel, so a height of 729.6 becomes 730 rather than being
  // cut to 729.
  return {static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height()))};
}

void FitProgramWindow(QWidget* window) {
  if (window->windowState() != Qt::WindowNoState) return;
  const QSize outer = ProgramWindowSize(platform::ScreenDpi(window));
  // Fixes the client size, not the outer one: the frame's extra width and height (frame geometry
  // less client size) are taken off, so with a frame 16 wider and 30 taller than the client, an
  // outer 1024 x 730 leaves a client of 1008 x 700.
  window->setFixedSize(outer - (window->frameGeometry().size() - window->size()));
  if (const QScreen* screen = window->screen()) {
    QRect frame = window->frameGeometry();
    // The frame rectangle takes the full outer size before centring, so the whole framed window
    // sits in the middle of the available area, not only its client.
    frame.setSize(outer);
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
}

void FitProgramWindowWhenFramed(QWidget* window) {
  constexpr const char* kFramed = "programWindowFramed";
  // A dynamic property marks the window, so however often this is called, the fit runs once per
  // window.
  if (window->property(kFramed).toBool()) return;
  window->setProperty(kFramed, true);
  FitProgramWindow(window);
}

std::array<QAction*, RecentFiles::kEntries + 1> AddRecentFileItems(QMenu* menu,
                                                                    const std::function<void(int k)>& chosen) {
  std::array<QAction*, RecentFiles::kEntries + 1> items{};
  items[0] = menu->addSeparator();
  items[0]->setVisible(false);
  for (int k = 1; k <= RecentFiles::kEntries; ++k) {
    // The texts are placeholders until LoadRecentFilesMenu sets the captions. The lambda keeps its
    // own copies of chosen and k, and menu is the connection's context, so the connection ends
    // with the menu.
    QAction* entry = menu->addAction(QString("oldfile%1").arg(k), menu, [chosen, k] { chosen(k); });
    entry->setVisible(false);
    items[static_cast<size_t>(k)] = entry;
  }
  return items;
}

void ShowCaseFileError(QWidget* owner, const std::exception& error, const std::string& path) {
  const auto* run = dynamic_cast<const platform::RunError*>(&error);
  if (run != nullptr && run->code() == platform::ErrorCode::DialogCancelled) return;
  // The fallback text for any failure that the branches below do not name.
  QString text("Input file not compatible with this version ");
  // FileNotFound also comes for a file that exists but cannot be read, so the path is checked
  // again to choose the message.
  if (run != nullptr && run->code() == platform::ErrorCode::FileNotFound) {
    // A file that exists but cannot be read (a pipe, a device, no
    // permission) is told by the reader's cause ("Is a pipe: ...").
    text = IsNotFound(path) ? "can't find file - " + platform::FromFileSystemPath(path)
                            : platform::FromMessageBytes(run->what());
  } else if (dynamic_cast<const MaterialRowOutOfRange*>(&error) != nullptr) {
    // A file of this program whose material row lies below the list.
    text = QString::fromLatin1(error.what());
  }
  platform::ShowMessage(owner, text, platform::MessageStyle::Exclamation);
}

void ShowPlateAbout(QWidget* owner, const QString& productWord, uint32_t brandColour, const QString& helpFolder) {
  AboutSettings about;
  about.productWord = productWord;
  about.subject = "Plate buckling based on DNV-RP-C201";
  about.version = "Version 2.2";
  about.modal = true;
  // brandColour is unpacked byte by byte: 0x3366CC gives red 51, green 102 and blue 204.
  about.titleColour = QColor(static_cast<int>(brandColour >> 16 & 0xFF), static_cast<int>(brandColour >> 8 & 0xFF),
                             static_cast<int>(brandColour & 0xFF));
  about.helpContents = helpFolder + "/index.html";
  ShowAboutWindow(owner, about);
}

CaseFileChoice AskCaseFileToOpen(QWidget* owner, const std::string& initialDir, const QString& ext,
                                 std::vector<platform::FileFilterEntry> filters) {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Open;
  request.initialDir = platform::FromFileSystemPath(initialDir);
  request.fileName = "*." + ext;
  request.defaultSuffix = ext;
  request.filters = std::move(filters);
  request.filterIndex = 1;
  const platform::FileDialogResult chosen = platform::ShowFileDialog(owner, request);
  return {platform::ToFileSystemPath(chosen.path), EntryOfChosenFile(chosen, request.filters)};
}

bool OpenCaseFile(QWidget* owner, std::string& lastDir, const std::string& currentFile, const QString& ext,
                  std::vector<platform::FileFilterEntry> filters,
                  const std::function<void(const std::string& path, int filterIndex)>& read,
                  const std::function<void(const std::string& path)>& ownFileOpened) {
  std::string path;
  try {
    const CaseFileChoice chosen = AskCaseFileToOpen(owner, lastDir, ext, std::move(filters));
    path = chosen.path;
    // Taken before read runs, so the comparison is with the current file as it was when the
    // command began.
    const bool wasCurrent = path == currentFile;
    read(path, chosen.filterIndex);
    if (chosen.filterIndex == 1 && !wasCurrent) ownFileOpened(path);
    // Reached only when read returned without throwing, so a failed open leaves lastDir where it
    // was.
    lastDir = FolderOf(path);
  } catch (const std::exception& e) {
    // path is still empty when the dialog itself threw.
    ShowCaseFileError(owner, e, path);
    return false;
  }
  return true;
}

std::string AskCaseFileToSave(QWidget* owner, const std::string& initialDir, const QString& ext) {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Save;
  request.initialDir = platform::FromFileSystemPath(initialDir);
  request.fileName = "*." + ext;
  request.defaultSuffix = ext;
  request.filters = {{"*." + ext, "*." + ext}};
  request.overwritePrompt = true;
  return platform::ToFileSystemPath(platform::ShowFileDialog(owner, request).path);
}

bool SaveCaseFile(QWidget* owner, std::string& path, const std::function<void(std::string& fileSystemPath)>& save) {
  // save works on a copy, so path keeps its old value when saving fails; the message names the
  // copy, which save may already have changed.
  std::string written = path;
  try {
    save(written);
  } catch (const std::exception& e) {
    ShowCantSaveFile(owner, platform::FromFileSystemPath(written), e);
    return false;
  }
  path = written;
  return true;
}

}  // namespace shell
