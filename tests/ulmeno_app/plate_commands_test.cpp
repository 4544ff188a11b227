// The plate window's File commands through the dialog hook: each format by
// its filter entry, the caption, Save after an import, the recent files, and
// the failures that leave the case as it was.

#include <QAction>
#include <QFile>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plate_window_fixture.h"
#include "platform/qt/file_dialog.h"

namespace ulmeno {
namespace {

namespace fs = std::filesystem;
const std::string kFixtures =
    (fs::path(__FILE__).parent_path().parent_path() / "ulmeno_engine" / "fixtures" / "plate_file").string() + "/";

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PlateCommandsTest : public testing::PlateWindowTest {
 protected:
  void SetUp() override {
    testing::PlateWindowTest::SetUp();
    previous_ = platform::SetFileDialogHook([this](const platform::FileDialogRequest& request) {
      requests.push_back(request);
      return answer;
    });
  }
  void TearDown() override {
    platform::SetFileDialogHook(previous_);
    testing::PlateWindowTest::TearDown();
  }
  // A copy of a fixture in the scratch folder.
  std::string Copy(const std::string& fixture, const std::string& name) {
    const std::string path = scratch.filePath(QString::fromStdString(name)).toStdString();
    fs::copy_file(kFixtures + fixture, path);
    return path;
  }
  void Answer(const std::string& path, int filterIndex = 1) {
    answer = {QString::fromStdString(path), filterIndex};
  }
  std::string Caption() const { return window->windowTitle().toStdString(); }

  QTemporaryDir scratch;
  platform::FileDialogResult answer;
  std::vector<platform::FileDialogRequest> requests;

 private:
  platform::FileDialogHook previous_;
};

TEST_F(PlateCommandsTest, OpensEachFormatByItsFilterEntry) {
  const std::string ulmo = Copy("golden_220.ulmo", "Deck.ulmo");
  Answer(ulmo, 1);
  window->mnuopen->trigger();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].filters.size(), 3u);
  EXPECT_EQ(requests[0].filters[1].pattern, "*.ravo");
  EXPECT_EQ(Caption(), "ULMENO: " + ulmo);
  EXPECT_EQ(window->state().run.currentFile, ulmo);
  EXPECT_EQ(window->recentFiles().entry(1), ulmo);

  const std::string ravo = Copy("case.ravo", "old.ravo");
  Answer(ravo, 2);
  window->mnuopen->trigger();
  EXPECT_EQ(Caption(), "ULMENO: " + ravo);
  EXPECT_EQ(Text("iproj"), "Old deck");
  EXPECT_EQ(Text("igm"), "1.00");  // no material factor in the older file
  // Save after an import writes the .ulmo beside it, without a dialog.
  requests.clear();
  window->mnusave->trigger();
  EXPECT_TRUE(requests.empty());
  const std::string written = ravo.substr(0, ravo.size() - 5) + ".ulmo";
  EXPECT_TRUE(fs::exists(written));
  EXPECT_EQ(Caption(), "ULMENO: " + written);

  const std::string jund = Copy("case.jund", "old.jund");
  Answer(jund, 3);
  window->mnuopen->trigger();
  EXPECT_EQ(Caption(), "ULMENO: " + jund);
  EXPECT_EQ(Text("iuf"), "1.00");
  // Recent files hold only the program's own files, newest first.
  EXPECT_EQ(window->recentFiles().entry(1), ulmo);
}

TEST_F(PlateCommandsTest, FailedOpenLeavesTheCaseTheFileAndTheCaption) {
  const std::string ulmo = Copy("golden_220.ulmo", "Deck.ulmo");
  Answer(ulmo);
  window->mnuopen->trigger();
  const PlateCase before = Case();
  messages.clear();

  // A 16-line file: not one of this version's.
  const std::string shortFile = scratch.filePath("short.ulmo").toStdString();
  std::string text = Slurp(ulmo);
  text = text.substr(0, text.rfind("\r\n", text.size() - 3) + 2);
  std::ofstream(shortFile, std::ios::binary) << text;
  Answer(shortFile);
  window->mnuopen->trigger();
  // A file whose number is no number.
  const std::string bad = scratch.filePath("bad.ravo").toStdString();
  std::ofstream(bad, std::ios::binary) << "\"a\",\"b\",x,y\r\n";
  Answer(bad, 2);
  window->mnuopen->trigger();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Input file not compatible with this version ",
                                                  "Input file not compatible with this version "}));
  EXPECT_EQ(window->state().run.currentFile, ulmo);
  EXPECT_EQ(Caption(), "ULMENO: " + ulmo);
  EXPECT_EQ(Case().proj, before.proj);
  EXPECT_EQ(Case().a, before.a);

  messages.clear();
  Answer(scratch.filePath("gone.ulmo").toStdString());
  window->mnuopen->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"can't find file - " + scratch.filePath("gone.ulmo").toStdString()});
  EXPECT_EQ(Caption(), "ULMENO: " + ulmo);

  // A cancel says nothing.
  messages.clear();
  Answer("");
  window->mnuopen->trigger();
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PlateCommandsTest, SaveAsksForANameOnANewCaseAndBeforeReplacing) {
  const std::string path = scratch.filePath("new.ulmo").toStdString();
  Answer(path);
  window->iproj->setText("Hull 9");
  window->mnusave->trigger();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].overwritePrompt);
  EXPECT_EQ(Case().proj, "Hull 9");
  EXPECT_EQ(Caption(), "ULMENO: " + path);
  EXPECT_EQ(window->recentFiles().entry(1), path);
  EXPECT_NE(Slurp(path).find("Hull 9"), std::string::npos);
  window->mnusave->trigger();  // now the current file: no dialog
  EXPECT_EQ(requests.size(), 1u);
}

TEST_F(PlateCommandsTest, FailedSaveIsToldAndTheOldFileStays) {
  const std::string path = Copy("golden_220.ulmo", "kept.ulmo");
  Answer(path);
  window->mnuopen->trigger();
  messages.clear();
  // The direct Save into a folder that has gone.
  const std::string gone = scratch.filePath("gone/kept.ulmo").toStdString();
  window->state().run.currentFile = gone;
  window->mnusave->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"can't save file - " + gone + "\nPath not found: " + gone});
  // Save As over a name that is a folder: the folder stays.
  messages.clear();
  const std::string folderName = scratch.filePath("dir.ulmo").toStdString();
  fs::create_directory(folderName);
  Answer(folderName);
  window->mnusaveas->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"can't save file - " + folderName + "\nIs a folder: " + folderName});
  EXPECT_TRUE(fs::is_directory(folderName));
  EXPECT_EQ(window->state().run.currentFile, gone);
}

TEST_F(PlateCommandsTest, RecentFilesKeepTheirOrderAndADeletedOneIsNamed) {
  const std::string a = Copy("golden_220.ulmo", "a.ulmo");
  const std::string b = Copy("golden_220.ulmo", "b.ulmo");
  Answer(a);
  window->mnuopen->trigger();
  Answer(b);
  window->mnuopen->trigger();
  EXPECT_EQ(window->recentFiles().entry(1), b);
  EXPECT_EQ(window->recentFiles().entry(2), a);
  EXPECT_EQ(window->mnurecentfile[2]->text().toStdString(), "2. " + a);

  window->mnurecentfile[2]->trigger();  // a: moves first, read, its folder offered
  EXPECT_EQ(window->recentFiles().entry(1), a);
  EXPECT_EQ(window->recentFiles().entry(2), b);
  EXPECT_EQ(window->state().run.currentFile, a);
  EXPECT_EQ(window->state().run.lastDir, scratch.path().toStdString());

  fs::remove(b);
  messages.clear();
  window->mnurecentfile[2]->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"can't find file - " + b});
  EXPECT_EQ(window->state().run.currentFile, a);
  EXPECT_EQ(Caption(), "ULMENO: " + a);
  EXPECT_EQ(window->recentFiles().entry(1), b);  // the list moved as the command says
}

}  // namespace
}  // namespace ulmeno
