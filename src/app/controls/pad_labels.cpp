/*
 * Finds the names entry of a pad button or trigger, checking the code before it indexes a table,
 * then picks the family's label from it.
 */
#include "app/controls/pad_labels.h"

#include "platform/input_names.h"

const char* padLabel(Input input, platform::gamepad::PadFamily family) {
  namespace pad = platform::gamepad;
  const int column = static_cast<int>(family) - 1;  // PadFamily::Unknown has no column
  const platform::PadInputNames* names = nullptr;
  if (input.kind == InputKind::PadButton && input.code >= 0 && input.code < pad::kButtonCount)
    names = &platform::kPadButtonNames[input.code];
  else if (input.kind == InputKind::PadTrigger && pad::isTrigger(input.code))
    names = &platform::kPadAxisNames[input.code];
  // Sticks, keys and codes out of range end here.
  if (!names) return "";
  return column >= 0 ? names->labels[column] : names->name;
}
