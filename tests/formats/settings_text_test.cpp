#include "formats/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::span<const uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string entriesOf(const std::string& text, formats::SettingsTextFaults& faults) {
  std::string out;
  for (const formats::SettingsEntry& entry : formats::readSettingsText(bytesOf(text), faults))
    out += std::to_string(entry.line) + ":" + std::string(entry.key) + "=" + std::string(entry.value) + ";";
  return out;
}

struct ReadCase {
  const char* name;
  std::string text;
  std::string entries;  // line:key=value; ...
  bool cutShort = false, notText = false, tooLarge = false;
  std::vector<int> malformed = {};
};

TEST(SettingsText, ReadsWhatItCanAndReportsTheRest) {
  const ReadCase cases[] = {
      {"plain", "a = 1\nb=two words\n", "1:a=1;2:b=two words;"},
      {"spaces, tabs and CR LF around key and value", " \ta \t=\t 1 \r\nb = 2\r\n", "1:a=1;2:b=2;"},
      {"comments and blanks", "# a = 1\n\n   # b = 2\nc = 3\n", "4:c=3;"},
      {"an empty value", "a =\n", "1:a=;"},
      {"the first equals sign splits", "a = b = c\n", "1:a=b = c;"},
      {"a key twice, both given", "a = 1\na = 2\n", "1:a=1;2:a=2;"},
      {"UTF-8",
       "name = K\xC3\xBC"
       "che\n",
       "1:name=K\xC3\xBC"
       "che;"},
      {"no equals sign", "a = 1\njust words\nb = 2\n", "1:a=1;3:b=2;", false, false, false, {2}},
      {"nothing before the equals sign", " = 1\n", "", false, false, false, {1}},
      {"cut short", "a = 1\nb = 2", "1:a=1;", true},
      {"a last line of spaces is no loss", "a = 1\n  ", "1:a=1;"},
      {"empty", "", ""},
      {"a zero byte", std::string("a = 1\n\0b = 2\n", 13), "", false, true},
      {"bytes that are not UTF-8", "a = \xFF\xFE\n", "", false, true},
      {"a UTF-8 sequence cut at the end", "a = 1\n\xC3", "", false, true},
      {"larger than a settings file", std::string(formats::kSettingsTextMaxBytes + 1, '#'), "", false, false, true},
      {"as large as a settings file may be", std::string(formats::kSettingsTextMaxBytes - 7, '#') + "\na = 1\n",
       "2:a=1;"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    formats::SettingsTextFaults faults;
    EXPECT_EQ(entriesOf(c.text, faults), c.entries);
    EXPECT_EQ(faults.cutShort, c.cutShort);
    EXPECT_EQ(faults.notText, c.notText);
    EXPECT_EQ(faults.tooLarge, c.tooLarge);
    EXPECT_EQ(faults.malformedLines, c.malformed);
    EXPECT_EQ(faults.any(), c.cutShort || c.notText || c.tooLarge || !c.malformed.empty());
  }
}

TEST(SettingsText, WritesValuesOverThePreviousTextKeepingEverythingElse) {
  const std::string previous =
      "# the player's note\n"
      "  a = 1   \n"
      "\n"
      "unknown = kept\n"
      "no equals sign here\n"
      "a = 3\n"
      "b = 2\r\n"
      "c = cut";
  const formats::SettingsEntry entries[] = {{"b", "20"}, {"d", "new"}, {"a", "10"}, {"c", "30"}};
  EXPECT_EQ(formats::writeSettingsText(previous, entries),
            "# the player's note\n"
            "a = 10\n"
            "\n"
            "unknown = kept\n"
            "no equals sign here\n"
            "b = 20\n"
            "c = 30\n"
            "d = new\n");
}

TEST(SettingsText, WhatItWritesReadsBackWithoutFaults) {
  const formats::SettingsEntry entries[] = {{"a", "1"}, {"b", ""}, {"keys.quit", "Escape, Q"}};
  const std::string text = formats::writeSettingsText("", entries);
  EXPECT_EQ(text, "a = 1\nb = \nkeys.quit = Escape, Q\n");
  formats::SettingsTextFaults faults;
  EXPECT_EQ(entriesOf(text, faults), "1:a=1;2:b=;3:keys.quit=Escape, Q;");
  EXPECT_FALSE(faults.any());
}

}  // namespace
