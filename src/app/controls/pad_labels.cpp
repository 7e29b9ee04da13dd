#include "app/controls/pad_labels.h"

namespace {

using platform::gamepad::PadFamily;
constexpr int kFamilies = 4;  // PadFamily's count

// By platform::gamepad::Button, then the left and the right trigger; a column a family, in
// PadFamily's order: unknown, Xbox, PlayStation, Nintendo (its labels as SDL reports them).
constexpr const char* kButtonLabels[][kFamilies] = {
    {"A", "A", "Cross", "A"},
    {"B", "B", "Circle", "B"},
    {"X", "X", "Square", "X"},
    {"Y", "Y", "Triangle", "Y"},
    {"LB", "LB", "L1", "L"},
    {"RB", "RB", "R1", "R"},
    {"Back", "View", "Share", "Minus"},
    {"Start", "Menu", "Options", "Plus"},
    {"Left stick press", "Left stick press", "L3", "Left stick press"},
    {"Right stick press", "Right stick press", "R3", "Right stick press"},
    {"D-pad up", "D-pad up", "D-pad up", "D-pad up"},
    {"D-pad down", "D-pad down", "D-pad down", "D-pad down"},
    {"D-pad left", "D-pad left", "D-pad left", "D-pad left"},
    {"D-pad right", "D-pad right", "D-pad right", "D-pad right"},
    {"Guide", "Xbox button", "PS button", "Home button"},
};
static_assert(std::size(kButtonLabels) == platform::gamepad::kButtonCount);
constexpr const char* kTriggerLabels[2][kFamilies] = {
    {"Left trigger", "LT", "L2", "ZL"},
    {"Right trigger", "RT", "R2", "ZR"},
};

}  // namespace

const char* padLabel(Input input, PadFamily family) {
  const int column = static_cast<int>(family);
  namespace pad = platform::gamepad;
  if (input.kind == InputKind::PadButton && input.code >= 0 && input.code < pad::kButtonCount)
    return kButtonLabels[input.code][column];
  if (input.kind == InputKind::PadTrigger && (input.code == pad::LeftTrigger || input.code == pad::RightTrigger))
    return kTriggerLabels[input.code == pad::RightTrigger][column];
  return "";
}
