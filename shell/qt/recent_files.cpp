/*
 * Keeps the recent-file list in the per-user settings, converting the file-system bytes to text on
 * each write and back on each read. Opened, Saved and Chosen change only the store. Load copies
 * the store into entries_, which LoadRecentFilesMenu turns into captions, so the menu shows a
 * change only after the next load.
 */
#include "shell/qt/recent_files.h"

#include <QAction>
#include <QString>
#include <cassert>
#include <utility>

#include "platform/qt/codepage.h"
#include "platform/qt/settings.h"

namespace shell {
namespace {

const QString kSection = QStringLiteral("Recent Files");

QString Key(int n) { return QStringLiteral("RecentFile%1").arg(n); }

}  // namespace

RecentFiles::RecentFiles(std::string application) : application_(std::move(application)) {}

std::string RecentFiles::Get(int n) const {
  return platform::ToFileSystemPath(platform::GetSetting(platform::FromCp1252(application_), kSection, Key(n)));
}

void RecentFiles::Set(int n, const std::string& value) const {
  platform::SaveSetting(platform::FromCp1252(application_), kSection, Key(n), platform::FromFileSystemPath(value));
}

void RecentFiles::MoveDown(int last) const {
  for (int n = last; n >= 1; --n) Set(n + 1, Get(n));
}

void RecentFiles::Load() {
  // With no value in the first key, the store is not read, and entries_ and the separator keep
  // what they had.
  if (Get(1).empty()) return;
  const auto settings = platform::GetAllSettings(platform::FromCp1252(application_), kSection);
  int i = 0;
  for (const auto& setting : settings) {
    if (i == kEntries) break;
    separatorVisible_ = true;
    entries_[static_cast<size_t>(i)] = platform::ToFileSystemPath(setting.second);
    ++i;
  }
}

void RecentFiles::Opened(const std::string& path) {
  if (!platform::PathSurvivesAsText(path)) return;
  for (int k = 1; k <= kEntries; ++k) {
    // The search is in entries_, the list as last loaded, not in the store.
    if (entry(k) && *entry(k) == path) {
      Chosen(path, k);
      return;
    }
  }
  Saved(path);
}

void RecentFiles::Saved(const std::string& path) {
  if (!platform::PathSurvivesAsText(path)) return;
  // Keys 3, 2 and 1 move down from the bottom, so no value is overwritten before it is copied; key
  // 4's value drops out, and an empty key is not copied over the one below it.
  for (int n = kEntries - 1; n >= 1; --n) {
    const std::string value = Get(n);
    if (!value.empty()) Set(n + 1, value);
  }
  Set(1, path);
}

void RecentFiles::Chosen(const std::string& path, int k) {
  assert(k >= 1 && k <= kEntries);
  // For k = 3, keys 2 and 1 move to 3 and 2, overwriting the chosen one, and key 4 stays; for k =
  // 1 nothing moves.
  MoveDown(k - 1);
  Set(1, path);
}

const std::optional<std::string>& RecentFiles::entry(int k) const {
  return entries_.at(static_cast<size_t>(k - 1));
}

std::string RecentFiles::caption(int k) const {
  return std::to_string(k) + ". " + entry(k).value_or(std::string());
}

void LoadRecentFilesMenu(RecentFiles& files, const std::array<QAction*, RecentFiles::kEntries + 1>& menu) {
  files.Load();
  menu[0]->setVisible(files.separatorVisible());
  for (int k = 1; k <= RecentFiles::kEntries; ++k) {
    if (!files.entry(k)) continue;
    QAction* entry = menu[static_cast<size_t>(k)];
    entry->setText(platform::FromFileSystemPath(files.caption(k)));
    entry->setVisible(true);
  }
}

}  // namespace shell
