// The web page's list of the controls and its on-screen buttons, from the game's bindings: the
// page shows the list before the game has loaded, so the build writes both into the page.
// Usage: page_controls LIST.html BUTTONS.html
#include <cstdio>
#include <string>

#include "app/controls/bindings.h"
#include "platform/web/offers.h"

namespace {

std::string escaped(const char* text) {
  std::string out;
  for (const char* c = text; *c; ++c) {
    if (*c == '&') out += "&amp;";
    else if (*c == '<') out += "&lt;";
    else if (*c == '>') out += "&gt;";
    else if (*c == '"') out += "&quot;";
    else out += *c;
  }
  return out;
}

// The keyboard's lines of the help, as the browser's back-end offers them; each names the row
// that starts it, where the game writes the inputs in force (platform::showControlInputs).
std::string listOfControls() {
  std::string html = "<table id=\"keys\">\n";
  const PlatformOffers offers{.screenshots = platform::web::kScreenshots, .fullScreen = platform::web::kFullScreen};
  forEachHelpRow(Device::KeyboardMouse, offers, [&](int row, const Binding& binding) {
    html.append("  <tr><td><kbd data-row=\"").append(std::to_string(row)).append("\">");
    html.append(escaped(helpWordsOf(row))).append("</kbd></td><td>").append(escaped(binding.helpText));
    html.append("</td></tr>\n");
  });
  return html + "</table>\n";
}

// The page sends a button's binding row back: what the row does may change, the button stays.
std::string pageButtons() {
  std::string html;
  forEachPageButton([&](int row, const Binding& binding) {
    html.append("<button type=\"button\" data-row=\"").append(std::to_string(row));
    html.append("\" aria-label=\"").append(escaped(binding.label)).append("\">");
    html.append(escaped(binding.buttonText)).append("</button>\n");
  });
  return html;
}

bool write(const char* path, const std::string& text) {
  std::FILE* file = std::fopen(path, "wb");
  const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file && std::fclose(file) == 0 && written) return true;
  std::fprintf(stderr, "page_controls: could not write %s\n", path);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: page_controls LIST.html BUTTONS.html\n");
    return 2;
  }
  return write(argv[1], listOfControls()) && write(argv[2], pageButtons()) ? 0 : 1;
}
