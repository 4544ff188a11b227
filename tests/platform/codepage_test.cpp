#include "platform/qt/codepage.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"

#include <string>

namespace {

TEST(Codepage, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const QString text = platform::FromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(platform::ToCp1252(text), all);
}

TEST(Codepage, CharactersBothWays) {
  struct Case {
    const char* bytes;
    char16_t unicode;
  };
  const Case cases[] = {
      {"A", u'A'},           {"\x80", u'\u20AC'}, {"\x82", u'\u201A'}, {"\x85", u'\u2026'},
      {"\x8A", u'\u0160'},   {"\x92", u'\u2019'}, {"\x96", u'\u2013'}, {"\x99", u'\u2122'},
      {"\x9F", u'\u0178'},   {"\x81", u'\u0081'}, {"\x9D", u'\u009D'}, {"\xA0", u'\u00A0'},
      {"\xB2", u'\u00B2'},   {"\xC4", u'\u00C4'}, {"\xFF", u'\u00FF'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.unicode));
    EXPECT_EQ(platform::FromCp1252(c.bytes), QString(QChar(c.unicode)));
    EXPECT_EQ(platform::ToCp1252(QString(QChar(c.unicode))), c.bytes);
  }
  EXPECT_EQ(platform::FromCp1252(std::string("a\0b", 3)), QString(QStringLiteral("a")) + QChar(0) + QChar(u'b'));
}

TEST(Codepage, UnmappableCharactersBecomeQuestionMarks) {
  // Greek sigma, the C1 controls that 0x80 and 0x9A replace, and a character
  // outside the basic plane (one '?', not two).
  const QString text = QString::fromUtf16(u"x\u03A3\u0080\u009A\U0001F600y");
  EXPECT_EQ(platform::ToCp1252(text), "x????y");
  EXPECT_EQ(platform::ToCp1252(QString::fromUtf16(u"Stahl \u20AC 235 N/mm\u00B2")), "Stahl \x80 235 N/mm\xB2");
}

// The letters that a save or a print names as written "?": each character
// the code page lacks once, in the order of the texts; a typed "?" is none.
TEST(Codepage, CharactersTheCodePageLacks) {
  EXPECT_EQ(platform::CharactersCp1252Lacks({QString::fromUtf8("Deck \u20AC M\u00FCller?"), "L-101"}), QStringList());
  EXPECT_EQ(platform::CharactersCp1252Lacks(
                {QString::fromUtf8("\u0141\u00F3d\u017A \u0141"), QString::fromUtf8("\u03A3-\u0141 \U0001F600")}),
            (QStringList{QString::fromUtf8("\u0141"), QString::fromUtf8("\u017A"), QString::fromUtf8("\u03A3"),
                         QString::fromUtf8("\U0001F600")}));
}

// A message may join a file-system name (UTF-8) and a file's text (code page
// bytes): both show as they are meant.
TEST(Codepage, MessagesJoiningNamesAndFileTexts) {
  EXPECT_EQ(platform::FromMessageBytes("File not found: /caf\xC3\xA9/\xD0\x96/DNVmat.dat"),
            QString::fromUtf8("File not found: /café/Ж/DNVmat.dat"));
  EXPECT_EQ(platform::FromMessageBytes("line 3, M\xFCller \x80: /\xD0\x96.kirvi"),
            QString::fromUtf8("line 3, Müller €: /Ж.kirvi"));
}

TEST(Codepage, APathThatNoTextHoldsIsToldApart) {
  EXPECT_TRUE(platform::PathSurvivesAsText("/tmp/caf\xC3\xA9 \xD0\x96.kirv"));
  EXPECT_FALSE(platform::PathSurvivesAsText("/tmp/caf\xE9.kirv"));
}

}  // namespace
