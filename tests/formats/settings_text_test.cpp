/*
 * Checks reading, writing and merging of settings text, where a setting is a key, an equals sign
 * and a value on one line. The reading test flattens the parsed entries into a string such as
 * "1:a=1;2:b=2;", so one comparison covers line numbers, order, keys and values, and then compares
 * the reported faults. The writing and merging tests compare whole texts, line ends included. The
 * last test joins both directions by reading back what was written.
 */
#include "formats/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The span refers to the string's own characters, so the string must outlive it.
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
  // Line numbers count from 1, as in entries. Both lists default to empty, so a case without
  // faults can stop after its entries.
  std::vector<int> malformed = {}, notText = {};
  bool tooLarge = false;
};

// The two size cases sit on either side of the limit: 7 bytes of "\na = 1\n" after
// kSettingsTextMaxBytes - 7 comment characters fill it exactly, and one byte over it yields no
// entries at all. The zero byte case passes its length, 19, because a string made from the bare
// literal would end at the zero.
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
      {"no equals sign", "a = 1\njust words\nb = 2\n", "1:a=1;3:b=2;", {2}},
      {"nothing before the equals sign", " = 1\n", "", {1}},
      {"the last line without its line end is read", "a = 1\nb = 2", "1:a=1;2:b=2;"},
      {"a last line of spaces is no loss", "a = 1\n  ", "1:a=1;"},
      {"empty", "", ""},
      {"a byte-order mark is not part of the first line", "\xEF\xBB\xBF" "a = 1\r\n", "1:a=1;"},
      {"a mark inside the text is a space, not a key", "a = 1\n  \xEF\xBB\xBF = 2\n\xEF\xBB\xBF" "b = 3\n",
       "1:a=1;3:b=3;", {2}},
      {"a zero byte costs its line only", std::string("a = 1\n\0b = 2\nc = 3\n", 19), "1:a=1;3:c=3;", {}, {2}},
      {"a Latin-1 byte in a comment costs the comment only", "# K\xFC" "che\na = 1\n", "2:a=1;", {}, {1}},
      {"bytes that are not UTF-8", "a = \xFF\xFE\nb = 2\n", "2:b=2;", {}, {1}},
      {"a UTF-8 sequence cut at the end", "a = 1\n\xC3", "1:a=1;", {}, {2}},
      {"larger than a settings file", std::string(formats::kSettingsTextMaxBytes + 1, '#'), "", {}, {}, true},
      {"as large as a settings file may be", std::string(formats::kSettingsTextMaxBytes - 7, '#') + "\na = 1\n",
       "2:a=1;"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so faults of one case cannot show up in the next.
    formats::SettingsTextFaults faults;
    // Has to come before the other checks: this call is what fills faults.
    EXPECT_EQ(entriesOf(c.text, faults), c.entries);
    EXPECT_EQ(faults.malformedLines, c.malformed);
    EXPECT_EQ(faults.notTextLines, c.notText);
    EXPECT_EQ(faults.tooLarge, c.tooLarge);
    EXPECT_EQ(faults.any(), c.tooLarge || !c.malformed.empty() || !c.notText.empty());
  }
}

// The first row of a key takes the new value in place and a later duplicate goes, so "a = 1"
// becomes "a = 10" and "a = 3" disappears. The cut last row gets a line end, and the single CR LF
// row comes out with LF like the rest.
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
  // Given in another order than the text has: b, a and c must still keep their places, and d,
  // which has no row yet, goes to the end.
  const formats::SettingsEntry entries[] = {{"b", "20"}, {"d", "new"}, {"a", "10"}, {"c", "30"}};
  // Lines that are not settings are left out: whatever they were, the rewrite does not carry them.
  EXPECT_EQ(formats::writeSettingsText(previous, entries),
            "# the player's note\n"
            "a = 10\n"
            "\n"
            "unknown = kept\n"
            "b = 20\n"
            "c = 30\n"
            "d = new\n");
}

TEST(SettingsText, KeepsTheTextsOwnMarkAndLineEnds) {
  // In each case a has a row to replace and b has none, so both a rewritten and an appended line
  // show which line end was chosen.
  const formats::SettingsEntry entries[] = {{"a", "2"}, {"b", "3"}};
  struct Case {
    const char* name;
    std::string previous, written;
  } const cases[] = {
      {"LF", "# n\na = 1\n", "# n\na = 2\nb = 3\n"},
      {"CR LF", "# n\r\na = 1\r\n", "# n\r\na = 2\r\nb = 3\r\n"},
      {"a byte-order mark and CR LF", "\xEF\xBB\xBF# n\r\na = 1", "\xEF\xBB\xBF# n\r\na = 2\r\nb = 3\r\n"},
      {"no last line end", "a = 1", "a = 2\nb = 3\n"},
      {"a line of a secret and a NUL", std::string("SECRET-TOKEN-abc123\na = 1\n\0\n", 28), "a = 2\nb = 3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formats::writeSettingsText(c.previous, entries), c.written);
  }
}

// A save over what others wrote since this game read: only this game's changed rows are written.
TEST(SettingsText, AMergeWritesOnlyTheRowsThatChanged) {
  // What this game read at first. A row counts as changed when its value in after differs from the
  // one here; other rows keep what current holds.
  const std::string before = "a = 1\nb = 1\nc = 1\n";
  struct Case {
    const char* name;
    std::string current, after, merged;
  } const cases[] = {
      {"another game changed b meanwhile", "a = 1\nb = 5\nc = 1\n", "a = 2\nb = 1\nc = 1\n",
       "a = 2\nb = 5\nc = 1\n"},
      {"a hand edit with a comment", "a = 1\n# mine\nc = 9\nb = 1\n", "a = 1\nb = 3\nc = 1\n",
       "a = 1\n# mine\nc = 9\nb = 3\n"},
      {"the same row changed by both: this save's", "a = 7\nb = 1\nc = 1\n", "a = 2\nb = 1\nc = 1\n",
       "a = 2\nb = 1\nc = 1\n"},
      {"a row this game added", "a = 1\nb = 1\nc = 1\n", "a = 1\nb = 1\nc = 1\nd = 4\n",
       "a = 1\nb = 1\nc = 1\nd = 4\n"},
      {"a row removed by hand meanwhile comes back only when changed", "a = 1\n", "a = 1\nb = 1\nc = 2\n",
       "a = 1\nc = 2\n"},
      {"nothing stored now", "", "a = 2\nb = 1\nc = 1\n", "a = 2\nb = 1\nc = 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the first case a went from 1 to 2 and is written, while b is 1 in both before and after,
    // so the 5 in current stays. An empty current is different: all rows of after are written,
    // changed or not.
    EXPECT_EQ(formats::mergeSettingsText(c.current, before, c.after), c.merged);
  }
  // A row whose stored value could not be read is written though this game left it.
  const std::string alsoWrite[] = {"c"};
  // Passing before twice means no row has changed. So a stays, the missing b is not brought back,
  // and c goes from "fast" to 1 just because alsoWrite names it.
  EXPECT_EQ(formats::mergeSettingsText("a = 1\nc = fast\n", before, before, alsoWrite), "a = 1\nc = 1\n");
}

// The empty value leaves a space after the equals sign, which the reader trims, so b comes back
// empty and not as a malformed line.
TEST(SettingsText, WhatItWritesReadsBackWithoutFaults) {
  const formats::SettingsEntry entries[] = {{"a", "1"}, {"b", ""}, {"keys.quit", "Escape, Q"}};
  const std::string text = formats::writeSettingsText("", entries);
  EXPECT_EQ(text, "a = 1\nb = \nkeys.quit = Escape, Q\n");
  formats::SettingsTextFaults faults;
  EXPECT_EQ(entriesOf(text, faults), "1:a=1;2:b=;3:keys.quit=Escape, Q;");
  EXPECT_FALSE(faults.any());
}

}  // namespace
