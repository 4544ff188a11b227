#include "platform/qt/system_locale.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "platform/number_format.h"
#include "qt_app.h"

namespace {

// Child side: prints the separator taken from the system locale. Runs only
// when the locale test below starts this program with the probe variable.
TEST(SystemLocale, ChildReportsSeparator) {
  if (qEnvironmentVariableIsEmpty("PLATFORM_LOCALE_PROBE")) GTEST_SKIP() << "run by FollowsLcNumeric";
  platform_test::EnsureApp();
  platform::SetDecimalSeparator('?');
  const char separator = platform::InitDecimalSeparatorFromSystem();
  std::printf("separator=[%c] format=[%s]\n", separator, platform::FormatNumber(1.1, "0.0").c_str());
}

// The locale of the system is fixed when a program starts, so each locale is
// tried in a fresh process of this test program.
TEST(SystemLocale, FollowsLcNumeric) {
  platform_test::EnsureApp();
  struct Case {
    const char* lcNumeric;
    const char* expected;
  };
  const Case cases[] = {
      {"C", "separator=[.] format=[1.1]"},
      {"en_US.UTF-8", "separator=[.] format=[1.1]"},
      {"de_DE.UTF-8", "separator=[,] format=[1,1]"},
      {"fr_FR.UTF-8", "separator=[,] format=[1,1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lcNumeric);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("LC_NUMERIC"), QString::fromLatin1(c.lcNumeric));
    env.insert(QStringLiteral("PLATFORM_LOCALE_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SystemLocale.ChildReportsSeparator")});
    ASSERT_TRUE(child.waitForFinished(-1));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QString::fromLatin1(c.expected))) << output.toStdString();
  }
}

TEST(SystemLocale, SetsTheFormatSeparatorInThisProcess) {
  platform_test::EnsureApp();
  platform::SetDecimalSeparator('?');
  const char expected = QLocale::system().decimalPoint() == QStringLiteral(".") ? '.' : ',';
  EXPECT_EQ(platform::InitDecimalSeparatorFromSystem(), expected);
  EXPECT_EQ(platform::DecimalSeparator(), expected);
  platform::SetDecimalSeparator('.');
}

}  // namespace
