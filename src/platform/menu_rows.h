#pragma once
// The rows of an open menu as the game drew them, for the page: it keeps them where its tests
// read them (window.tavrelle.menu), so that a case finds a row by its words and its place by the
// game's own layout. No rows: no menu open. Where nothing reads them, nothing.
namespace platform {

struct MenuRow {
  char label[48] = {};
  float x = 0, y = 0, width = 0, height = 0;  // the row, on the logical frame
  float valueLeft = 0, valueRight = 0;         // its value's part of it, across
  bool operator==(const MenuRow&) const = default;
};
void showMenuRows(const MenuRow* rows, int count);

}  // namespace platform
