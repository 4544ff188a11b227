#pragma once
// The recent-files list: the four input files last opened, chosen or saved,
// newest first, kept in the per-user settings store under the program's
// product word, section "Recent Files", keys "RecentFile1" (newest) to
// "RecentFile4". The class holds what the File menu shows (its entries 1 to 4);
// the window builds the menu from it. Paths are the file system's own bytes;
// the store keeps their text. A name whose text would name other bytes (no
// UTF-8) is not listed, so that an entry never opens another file.

#include <array>
#include <optional>
#include <string>

class QAction;

namespace shell {

class RecentFiles {
 public:
  static constexpr int kEntries = 4;

  explicit RecentFiles(std::string application);

  // Reads the store into the menu entries. An empty "RecentFile1" leaves the
  // menu as it is; otherwise entry i shows the i-th setting of the section.
  // Entries are never hidden again.
  void Load();

  // A file was opened that was not the current file: it goes first, moved up
  // when the menu already shows it (exact, case-sensitive comparison).
  void Opened(const std::string& path);
  // A case was saved under a new name: it goes first, the list not searched.
  void Saved(const std::string& path);
  // Menu entry k (1 to 4) was chosen and is not the current file.
  void Chosen(const std::string& path, int k);

  // True once the separator and at least one entry are shown.
  bool separatorVisible() const { return separatorVisible_; }
  // Entry k (1 to 4): its path while shown, nothing before it is first filled.
  const std::optional<std::string>& entry(int k) const;
  // Caption of a shown entry k: k formatted "#", ". " and the path.
  std::string caption(int k) const;

 private:
  std::string Get(int n) const;
  void Set(int n, const std::string& value) const;
  // "RecentFile" n+1 takes the value of "RecentFile" n, for n = last down to 1.
  void MoveDown(int last) const;

  std::string application_;
  bool separatorVisible_ = false;
  std::array<std::optional<std::string>, kEntries> entries_{};
};

// LoadRecentFiles of a File menu: loads the list and shows its separator
// (menu[0]) and the entries 1 to 4 that hold a path, with their captions.
void LoadRecentFilesMenu(RecentFiles& files, const std::array<QAction*, RecentFiles::kEntries + 1>& menu);

}  // namespace shell
