// The recent-files list over a temporary settings store: the order of the four
// entries after opening, saving and choosing files, and what the menu shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/qt/recent_files.h"
#include "platform/qt/settings.h"
#include "kiravel_app/qt_test_support.h"

namespace shell {
namespace {

using Paths = std::vector<std::string>;

class RecentFilesTest : public ::testing::Test {
 protected:
  // The four stored keys, "" for a key never written.
  static Paths Stored(const QString& app = "Kiravel") {
    Paths paths;
    for (int n = 1; n <= 4; ++n) {
      paths.push_back(
          platform::GetSetting(app, "Recent Files", QStringLiteral("RecentFile%1").arg(n))
              .toStdString());
    }
    return paths;
  }

  // What the menu shows: entries 1 to 4, "" for one not shown.
  static Paths Shown(const RecentFiles& list) {
    Paths paths;
    for (int k = 1; k <= 4; ++k) paths.push_back(list.entry(k).value_or(""));
    return paths;
  }

  // Opens the files one after another, the menu rebuilt after each as the file
  // commands do.
  void OpenAll(const Paths& paths) {
    for (const std::string& path : paths) {
      list.Opened(path);
      list.Load();
    }
  }

  kiravel::testing::TemporarySettings settings;
  RecentFiles list{"Kiravel"};
};

TEST_F(RecentFilesTest, EmptyStoreShowsNeitherSeparatorNorEntries) {
  list.Load();
  EXPECT_FALSE(list.separatorVisible());
  EXPECT_EQ(Shown(list), Paths({"", "", "", ""}));
}

TEST_F(RecentFilesTest, FiveOpenedFilesLeaveTheLastFourNewestFirst) {
  OpenAll({"/cases/a.kirv", "/cases/b.kirv", "/cases/c.kirv", "/cases/d.kirv", "/cases/e.kirv"});
  const Paths expected = {"/cases/e.kirv", "/cases/d.kirv", "/cases/c.kirv", "/cases/b.kirv"};
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(Shown(list), expected);
  EXPECT_TRUE(list.separatorVisible());
  EXPECT_EQ(list.caption(1), "1. /cases/e.kirv");
  EXPECT_EQ(list.caption(4), "4. /cases/b.kirv");
}

TEST_F(RecentFilesTest, TwoOpenedFilesShowTwoEntries) {
  OpenAll({"/cases/a.kirv", "/cases/b.kirv"});
  EXPECT_EQ(Shown(list), Paths({"/cases/b.kirv", "/cases/a.kirv", "", ""}));
}

TEST_F(RecentFilesTest, OpeningAListedFileMovesItUp) {
  struct Case {
    const char* path;
    Paths expected;
  };
  const std::vector<Case> cases = {
      {"/d", {"/d", "/c", "/b", "/a"}},  // entry 1: nothing moves
      {"/c", {"/c", "/d", "/b", "/a"}},  // entry 2
      {"/b", {"/b", "/d", "/c", "/a"}},  // entry 3: entries 1 and 2 down, entry 4 stays
      {"/a", {"/a", "/d", "/c", "/b"}},  // entry 4
  };
  for (const Case& c : cases) {
    kiravel::testing::TemporarySettings fresh;
    RecentFiles menu("Kiravel");
    for (const char* p : {"/a", "/b", "/c", "/d"}) {
      menu.Opened(p);
      menu.Load();
    }
    menu.Opened(c.path);
    menu.Load();
    EXPECT_EQ(Stored(), c.expected) << c.path;
    EXPECT_EQ(Shown(menu), c.expected) << c.path;
  }
}

TEST_F(RecentFilesTest, SaveAsUnderTheNameOfEntryTwoListsItTwice) {
  OpenAll({"/a", "/b", "/c", "/d"});  // shown: /d /c /b /a
  list.Saved("/c");
  list.Load();
  EXPECT_EQ(Stored(), Paths({"/c", "/d", "/c", "/b"}));
  EXPECT_EQ(Shown(list), Paths({"/c", "/d", "/c", "/b"}));
}

TEST_F(RecentFilesTest, ChoosingAnEntryPutsItFirst) {
  struct Case {
    int k;
    Paths expected;
  };
  const std::vector<Case> cases = {
      {1, {"/d", "/c", "/b", "/a"}},
      {2, {"/c", "/d", "/b", "/a"}},
      {3, {"/b", "/d", "/c", "/a"}},
      {4, {"/a", "/d", "/c", "/b"}},
  };
  for (const Case& c : cases) {
    kiravel::testing::TemporarySettings fresh;
    RecentFiles menu("Kiravel");
    for (const char* p : {"/a", "/b", "/c", "/d"}) {
      menu.Opened(p);
      menu.Load();
    }
    const std::string path = *menu.entry(c.k);
    menu.Chosen(path, c.k);
    menu.Load();
    EXPECT_EQ(Stored(), c.expected) << "entry " << c.k;
  }
}

TEST_F(RecentFilesTest, PathsThatDifferInCaseAreDifferentFiles) {
  OpenAll({"/cases/Deck.kirv", "/cases/hull.kirv"});
  list.Opened("/cases/deck.kirv");
  list.Load();
  EXPECT_EQ(Stored(), Paths({"/cases/deck.kirv", "/cases/hull.kirv", "/cases/Deck.kirv", ""}));
}

TEST_F(RecentFilesTest, EachProgramKeepsItsOwnList) {
  RecentFiles girder("Solvane");
  girder.Opened("/cases/girder.solv");
  OpenAll({"/cases/panel.kirv"});
  EXPECT_EQ(Stored("Kiravel"), Paths({"/cases/panel.kirv", "", "", ""}));
  EXPECT_EQ(Stored("Solvane"), Paths({"/cases/girder.solv", "", "", ""}));
}

// Paths are the file system's bytes (UTF-8): an entry opens the very file,
// whatever letters its name holds.
TEST_F(RecentFilesTest, NonAsciiPathsKeepTheirBytes) {
  const std::string path = "/cases/d\xC3\xA6k_\xCE\xA9_\xD0\x96.kirv";  // "dæk_Ω_Ж.kirv"
  OpenAll({path});
  RecentFiles other("Kiravel");
  other.Load();
  EXPECT_EQ(other.entry(1), path);
}

// A name whose bytes are no UTF-8 has no text that names it again: it is not
// listed, so that no entry can open another file.
TEST_F(RecentFilesTest, ANameNoTextHoldsIsNotListed) {
  OpenAll({"/cases/first.kirv", "/cases/d\xe6k.kirv"});
  RecentFiles other("Kiravel");
  other.Load();
  EXPECT_EQ(other.entry(1), "/cases/first.kirv");
  EXPECT_FALSE(other.entry(2).has_value());
}

}  // namespace
}  // namespace shell
