// The web page's list of the controls, from the game's bindings: the page shows it before the
// game has loaded, so the build writes it into the page. Usage: page_controls OUTPUT.html
#include <cstdio>
#include <string>

#include "app/bindings.h"

namespace {

std::string escaped(const char* text) {
  std::string out;
  for (const char* c = text; *c; ++c) {
    if (*c == '&') out += "&amp;";
    else if (*c == '<') out += "&lt;";
    else if (*c == '>') out += "&gt;";
    else out += *c;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_controls OUTPUT.html\n");
    return 2;
  }
  // The browser build saves no screenshots.
  std::string html = "<table id=\"keys\">\n";
  forEachHelpLine({.screenshots = false, .fullScreen = false}, [&](const char* inputs, const char* text) {
    html.append("  <tr><td><kbd>").append(escaped(inputs)).append("</kbd></td><td>").append(escaped(text));
    html.append("</td></tr>\n");
  });
  html += "</table>\n";
  std::FILE* file = std::fopen(argv[1], "wb");
  const bool written = file && std::fwrite(html.data(), 1, html.size(), file) == html.size();
  if (!file || std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "page_controls: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
