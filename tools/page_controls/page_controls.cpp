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

// One section a device: its name, a word on how its hands take the game, and its lines of the
// help as the browser's back-end offers them, each naming the row that starts it, where the game
// writes the inputs in force (platform::showControlInputs); the touch one with the page's
// buttons after its gestures. The page puts the section of the hands in use first.
struct Section {
  Device device;
  const char* id;
  const char* table;
  const char* title;
  const char* intro;
};
constexpr Section kSections[] = {
    {Device::KeyboardMouse, "controls-keys", "keys", "Keyboard and mouse",
     "Click the picture to take the mouse (the first click only takes it). A browser may take the first "
     "Escape to release the mouse: the game gets the next one."},
    {Device::Gamepad, "controls-pad", "pad-keys", "Gamepad",
     "Any pad the browser knows in its standard layout: press a button once the page is open."},
    {Device::Touch, "controls-touch", "touch-keys", "Touch",
     "Touch the picture: the left thumb moves, a drag looks around. The buttons beside the picture do the rest."},
};

void row(std::string& html, const std::string& kbdAttributes, const char* inputs, const char* text) {
  html.append("  <tr><td><kbd").append(kbdAttributes).append(">").append(escaped(inputs));
  html.append("</kbd></td><td>").append(escaped(text)).append("</td></tr>\n");
}

std::string listOfControls() {
  std::string html = "<div id=\"control-lists\">\n";
  const PlatformOffers offers{.screenshots = platform::web::kScreenshots, .fullScreen = platform::web::kFullScreen};
  for (const Section& section : kSections) {
    html.append("<section id=\"").append(section.id).append("\" class=\"control-list\">\n<h2>");
    html.append(section.title).append("</h2>\n<p>").append(escaped(section.intro)).append("</p>\n");
    html.append("<table id=\"").append(section.table).append("\">\n");
    forEachHelpRow(section.device, offers, [&](int line, const Binding& binding) {
      row(html, " data-row=\"" + std::to_string(line) + "\"", helpWordsOf(line), binding.helpText);
    });
    if (section.device == Device::Touch)
      forEachPageButton([&](int, const Binding& binding) { row(html, "", binding.buttonText, binding.label); });
    html.append("</table>\n</section>\n");
  }
  return html + "</div>\n";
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
