#pragma once
// The page's own list of the controls, beside the game (the browser's): the inputs it names follow
// the bindings in force. Where there is no such list, nothing.
namespace platform {

// The inputs of the list's lines, in its order, one a line: "W A S D, arrows\nSpace, Control\n...".
void showControlInputs(const char* lines);

}  // namespace platform
