// The analog actions' curves and the triggers' hysteresis, as tables: what a stick's axes and a
// trigger's travel become, whatever device reports them.
#include "app/actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kDiagonal = 0.70710678f;  // cos 45 degrees
// The middle of the live range, between the dead zone's edge and full tilt.
constexpr float kMoveHalf = stick::kMoveDeadZone + (1 - stick::kMoveDeadZone) / 2;  // 0.6
constexpr float kLookHalf = stick::kLookDeadZone + (1 - stick::kLookDeadZone) / 2;  // 0.575

struct CurveCase {
  const char* name;
  float x, y;            // the stick's axes, y downwards
  float first, second;   // move: x, z; look: yaw, pitch
};

}  // namespace

TEST(StickMove, RadialDeadZoneRescaledFromItsEdgeToFullTilt) {
  const CurveCase cases[] = {
      {"at rest", 0, 0, 0, 0},
      {"inside the zone", 0.1f, 0, 0, 0},
      {"at its edge", 0, -stick::kMoveDeadZone, 0, 0},
      // Each axis alone would lie inside the zone; together they are beyond it.
      {"diagonal just beyond", 0.18f, 0.18f, 0.0482f, -0.0482f},
      {"diagonal just inside", 0.14f, -0.14f, 0, 0},
      {"half forward", 0, -kMoveHalf, 0, 0.5f},
      {"half right", kMoveHalf, 0, 0.5f, 0},
      {"full forward", 0, -1, 0, 1},
      {"full back", 0, 1, 0, -1},
      {"full left", -1, 0, -1, 0},
      {"beyond full tilt", 1.4f, 0, 1, 0},
      {"half diagonal", kMoveHalf * kDiagonal, -kMoveHalf * kDiagonal, 0.5f * kDiagonal, 0.5f * kDiagonal},
      {"square gate's corner", 1, 1, kDiagonal, -kDiagonal},
      {"not a number", kNaN, 0.5f, 0, 0},
  };
  for (const CurveCase& c : cases) {
    const MoveAmount move = stickMove(c.x, c.y);
    EXPECT_NEAR(move.x, c.first, 1e-4f) << c.name;
    EXPECT_NEAR(move.z, c.second, 1e-4f) << c.name;
  }
}

TEST(StickLook, RadialDeadZoneThenSquaredResponseUpToTheRates) {
  const float yaw = look::kStickYaw, pitch = look::kStickPitch;
  const CurveCase cases[] = {
      {"at rest", 0, 0, 0, 0},
      {"inside the zone", 0.1f, 0.1f, 0, 0},
      {"at its edge", stick::kLookDeadZone, 0, 0, 0},
      {"half right: a quarter of the rate", kLookHalf, 0, yaw / 4, 0},
      {"half up", 0, -kLookHalf, 0, pitch / 4},
      {"full right", 1, 0, yaw, 0},
      {"full left", -1, 0, -yaw, 0},
      {"full up", 0, -1, 0, pitch},
      {"full down", 0, 1, 0, -pitch},
      {"beyond full tilt", 0, -2, 0, pitch},
      {"full diagonal", kDiagonal, kDiagonal, yaw * kDiagonal, -pitch * kDiagonal},
      {"square gate's corner", -1, -1, -yaw * kDiagonal, pitch * kDiagonal},
      {"not a number", 0.5f, kNaN, 0, 0},
  };
  for (const CurveCase& c : cases) {
    const LookRates look = stickLook(c.x, c.y);
    EXPECT_NEAR(look.yaw, c.first, 1e-4f) << c.name;
    EXPECT_NEAR(look.pitch, c.second, 1e-4f) << c.name;
  }
}

// One trigger pulled and let go, step by step: it clicks once per pull however it shakes
// between 0.4 and 0.6.
TEST(Trigger, PressedAbove0_6AndReleasedBelow0_4) {
  const struct {
    float value;
    bool held;
  } steps[] = {
      {0, false},   {0.5f, false}, {0.6f, false}, {0.61f, true}, {0.5f, true},  {0.41f, true},
      {0.4f, true}, {0.59f, true}, {0.39f, false}, {0.59f, false}, {1, true},   {kNaN, false},
      {0.7f, true}, {0, false},
  };
  bool held = false;
  for (size_t i = 0; i < std::size(steps); ++i) {
    held = triggerHeld(held, steps[i].value);
    EXPECT_EQ(held, steps[i].held) << "step " << i << ", value " << steps[i].value;
  }
}

// The devices' shares add up: two pads and the touch stick.
TEST(AnalogInput, SumsEveryPadAndTheTouchStick) {
  namespace pad = platform::gamepad;
  AnalogInput analog;
  EXPECT_EQ(moveAction(analog).x, 0.0f);
  EXPECT_EQ(lookAction(analog).yaw, 0.0f);
  analog.pads[0].axes[pad::LeftX] = kMoveHalf;
  analog.pads[3].axes[pad::LeftY] = -1;
  analog.pads[3].axes[pad::LeftX] = 0.1f;  // inside the dead zone with LeftY: the pad's stick is radial
  analog.touchMove = {0.25f, -0.5f};
  analog.pads[1].axes[pad::RightX] = 1;
  analog.pads[2].axes[pad::RightY] = -1;
  analog.pads[2].axes[pad::LeftTrigger] = 1;  // no share in either
  const MoveAmount move = moveAction(analog);
  const MoveAmount corner = stickMove(0.1f, -1);
  EXPECT_NEAR(move.x, 0.5f + 0.25f + corner.x, 1e-5f);
  EXPECT_NEAR(move.z, -0.5f + corner.z, 1e-5f);
  const LookRates look = lookAction(analog);
  EXPECT_FLOAT_EQ(look.yaw, look::kStickYaw);
  EXPECT_FLOAT_EQ(look.pitch, look::kStickPitch);
}
