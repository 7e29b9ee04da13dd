// The sticks' dead zones and curves, and the sums of the devices' shares of move and look.
#include "app/controls/action_curves.h"

#include <algorithm>
#include <cmath>

namespace {

// A stick's tilt beyond a radial dead zone, from 0 at its edge to 1 at full tilt, and its
// direction; 0 within the zone.
struct Tilt {
  float amount = 0, x = 0, y = 0;
};
Tilt tiltBeyond(float deadZone, float x, float y) {
  const float radius = std::sqrt(x * x + y * y);
  if (!(radius > deadZone)) return {};
  return {std::min(1.0f, (radius - deadZone) / (1.0f - deadZone)), x / radius, y / radius};
}

}  // namespace

MoveAmount moveTilt(MoveAmount tilt, float deadZone) {
  const Tilt beyond = tiltBeyond(deadZone, tilt.x, tilt.z);
  if (beyond.amount == 0) return {};
  return {beyond.x * beyond.amount, beyond.y * beyond.amount};
}

LookRates stickLook(float x, float y, float deadZone) {
  const Tilt tilt = tiltBeyond(deadZone, x, y);
  if (tilt.amount == 0) return {};
  const float response = tilt.amount * tilt.amount;
  return {tilt.x * response * look::kStickYaw, -tilt.y * response * look::kStickPitch};
}

MoveAmount moveAction(const AnalogInput& analog) {
  MoveAmount sum = analog.touchMove;
  for (const PadAxes& pad : analog.pads) {
    const MoveAmount move =
        stickMove(pad.axes[platform::gamepad::LeftX], pad.axes[platform::gamepad::LeftY], analog.zones.move);
    sum.x += move.x, sum.z += move.z;
  }
  return sum;
}

LookRates lookAction(const AnalogInput& analog) {
  LookRates sum;
  for (const PadAxes& pad : analog.pads) {
    const LookRates look =
        stickLook(pad.axes[platform::gamepad::RightX], pad.axes[platform::gamepad::RightY], analog.zones.look);
    sum.yaw += look.yaw, sum.pitch += look.pitch;
  }
  return sum;
}
