/*
 * Tests GetSetting, SaveSetting and GetAllSettings, which keep string values by application,
 * section and key. Before each test, the fixture points the user and system paths of QSettings, in
 * native and INI format, at a fresh temporary folder. Each test therefore starts from an empty
 * store, and whatever it writes is removed with the folder.
 */
#include "platform/qt/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "qt_app.h"

namespace {

// Every settings test writes below a temporary folder, never into the user's store.
class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_test::EnsureApp();
    ASSERT_TRUE(folder_.isValid());
    // Both formats are redirected, so writes land below the temporary folder whichever format the
    // functions use. setPath only affects QSettings objects created afterwards, which is why it
    // runs before any test code.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings::setPath(format, QSettings::UserScope, folder_.path() + QStringLiteral("/user"));
      QSettings::setPath(format, QSettings::SystemScope, folder_.path() + QStringLiteral("/system"));
    }
  }

  // Its destructor deletes the folder, and every entry in it, after each test.
  QTemporaryDir folder_;
};

const QString kApp = QStringLiteral("Kiravel");
const QString kSection = QStringLiteral("Recent Files");

TEST_F(Settings, MissingEntriesReadEmpty) {
  EXPECT_EQ(platform::GetSetting(kApp, kSection, QStringLiteral("RecentFile1")), QString());
  EXPECT_TRUE(platform::GetAllSettings(kApp, kSection).isEmpty());
}

TEST_F(Settings, SavedEntriesReadBackPerApplicationAndSection) {
  // Backslashes, a comma, an equals sign and a non-ASCII letter must all read back unchanged.
  const QString path = QStringLiteral("C:\\cases\\deck, \u00C5 = 2.kirv");
  platform::SaveSetting(kApp, kSection, QStringLiteral("RecentFile1"), path);
  // The same section and key under another application, and another section under kApp, must not
  // disturb the value read back below.
  platform::SaveSetting(QStringLiteral("Solvane"), kSection, QStringLiteral("RecentFile1"), QStringLiteral("girder.solv"));
  platform::SaveSetting(kApp, QStringLiteral("Other"), QStringLiteral("RecentFile1"), QStringLiteral("x"));
  EXPECT_EQ(platform::GetSetting(kApp, kSection, QStringLiteral("RecentFile1")), path);
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Solvane"), kSection, QStringLiteral("RecentFile1")),
            QStringLiteral("girder.solv"));
  platform::SaveSetting(kApp, kSection, QStringLiteral("RecentFile1"), QStringLiteral("newer.kirv"));
  EXPECT_EQ(platform::GetSetting(kApp, kSection, QStringLiteral("RecentFile1")), QStringLiteral("newer.kirv"));
  // The store lies below the organisation's folder of the redirected path.
  EXPECT_TRUE(QDir(folder_.path() + QStringLiteral("/user/TarviskMorrek")).exists());
}

TEST_F(Settings, AllEntriesOfASectionInKeyOrder) {
  // Written out of order: listed as the keys sort, which for RecentFile1..4 is their numbering.
  for (int i : {3, 1, 4, 2}) {
    platform::SaveSetting(kApp, kSection, QStringLiteral("RecentFile%1").arg(i), QStringLiteral("file%1.kirv").arg(i));
  }
  // An entry in another section of the same application must not appear in the list.
  platform::SaveSetting(kApp, QStringLiteral("Elsewhere"), QStringLiteral("RecentFile9"), QStringLiteral("no"));
  const QList<std::pair<QString, QString>> expected = {
      {QStringLiteral("RecentFile1"), QStringLiteral("file1.kirv")},
      {QStringLiteral("RecentFile2"), QStringLiteral("file2.kirv")},
      {QStringLiteral("RecentFile3"), QStringLiteral("file3.kirv")},
      {QStringLiteral("RecentFile4"), QStringLiteral("file4.kirv")},
  };
  // The result is a list of (key, value) pairs for this application and section only, sorted by
  // key.
  EXPECT_EQ(platform::GetAllSettings(kApp, kSection), expected);
}

}  // namespace
