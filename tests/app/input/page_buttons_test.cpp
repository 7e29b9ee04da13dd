// What the build writes into the page from the bindings table: its list of the controls, and its
// on-screen buttons, one <button> a page button of the table, in its order, carrying its binding
// row, which the page sends back, and its label; the few words it shows are part of that label.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "app/controls/bindings.h"
#include "support/read_file.h"

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The web page's list, as the build writes it into the page: a section a device (keyboard, pad,
// touch), each with its help lines of a platform without screenshots or a full screen of its own,
// in order, each cell carrying the row that starts its line, by which the game later writes the
// inputs in force into it; the touch section lists the page's buttons after its gestures.
TEST(PageControls, TheListIsTheHelpOfTheBrowser) {
  const std::string html = readFile(TAVRELLE_PAGE_CONTROLS);
  ASSERT_FALSE(html.empty()) << TAVRELLE_PAGE_CONTROLS;
  std::vector<int> expectedRows;
  for (const Device device : {Device::KeyboardMouse, Device::Gamepad, Device::Touch})
    forEachHelpRow(device, {}, [&](int row, const Binding&) { expectedRows.push_back(row); });
  const std::regex cell(R"re(<kbd data-row="(\d+)">([^<]*)</kbd></td><td>([^<]*)</td>)re");
  std::vector<int> rows;
  for (auto m = std::sregex_iterator(html.begin(), html.end(), cell); m != std::sregex_iterator(); ++m) {
    const int row = std::stoi((*m)[1]);
    ASSERT_GE(row, 0);
    ASSERT_LT(row, static_cast<int>(bindingTable().size()));
    EXPECT_EQ((*m)[2], helpWordsOf(row)) << "row " << row;
    EXPECT_EQ((*m)[3], bindingTable()[row].helpText) << "row " << row;
    rows.push_back(row);
  }
  EXPECT_EQ(rows, expectedRows);
  for (const char* table : {"<table id=\"keys\">", "<table id=\"pad-keys\">", "<table id=\"touch-keys\">"})
    EXPECT_NE(html.find(table), std::string::npos) << table;
  forEachPageButton([&](int, const Binding& b) {
    EXPECT_NE(html.find(std::string("<kbd>") + b.buttonText + "</kbd></td><td>" + b.label + "</td>"), std::string::npos)
        << b.label;
  });
  EXPECT_EQ(html.find("F12"), std::string::npos);
  EXPECT_EQ(html.find("F11"), std::string::npos);  // the browser's own full-screen key
  EXPECT_NE(html.find(">W A S D, arrows</kbd></td><td>move</td>"), std::string::npos);
}

TEST(PageButtons, OneButtonEachRowInOrder) {
  const std::string html = readFile(TAVRELLE_PAGE_BUTTONS);
  ASSERT_FALSE(html.empty()) << TAVRELLE_PAGE_BUTTONS;
  size_t at = 0;
  uint64_t actions = 0;
  forEachPageButton([&](int row, const Binding& binding) {
    const char* label = binding.label;
    actions |= uint64_t{1} << static_cast<int>(binding.action);
    const std::string opening =
        "<button type=\"button\" data-row=\"" + std::to_string(row) + "\" aria-label=\"" + label + "\">";
    ASSERT_EQ(html.compare(at, opening.size(), opening), 0) << "at " << at << ": " << html.substr(at, 80);
    const size_t shown = at + opening.size();
    const size_t closing = html.find("</button>\n", shown);
    ASSERT_NE(closing, std::string::npos) << label;
    const std::string text = html.substr(shown, closing - shown);
    EXPECT_FALSE(text.empty()) << label;
    EXPECT_NE(lower(label).find(lower(text)), std::string::npos) << "\"" << text << "\" is not in \"" << label << "\"";
    at = closing + 10;
  });
  EXPECT_EQ(at, html.size()) << "after the buttons: " << html.substr(at);
  // What a touch player has no other way to ask for.
  for (const Action action : {Action::MoveUp, Action::MoveDown, Action::OpenOrCloseEveryDoor, Action::TakeEveryPizza,
                              Action::PauseAnts, Action::ToggleHelp, Action::CycleScentView})
    EXPECT_TRUE(actions & (uint64_t{1} << static_cast<int>(action))) << "no button for action "
                                                                      << static_cast<int>(action);
}

}  // namespace
