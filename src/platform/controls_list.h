#pragma once
// The page's own list of the controls, beside the game (the browser's): the inputs it names follow
// the bindings in force. Where there is no such list, nothing.
namespace platform {

// The inputs of the list's lines, one a line, each after the bindings row that starts it and a
// tab: "0\tW A S D, arrows\n8\tSpace, Control\n...". A row the list does not have is left out.
void showControlInputs(const char* lines);

}  // namespace platform
