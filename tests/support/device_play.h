#pragma once
// A whole game played by sticks, buttons and fingers: frames by the second, the side the camera
// moves along, and the text a frame drew in a font.
#include <cmath>
#include <string>

#include "app/actions.h"
#include "support/draw_capture.h"
#include "support/game_fixture.h"

class DevicePlayTest : public GameTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  // The middle of the move's live range, between the dead zone's edge and full tilt: half tilt.
  static constexpr float kMoveHalf = stick::kMoveDeadZone + (1 - stick::kMoveDeadZone) / 2;

  void SetUp() override {
    GameTest::SetUp();
    frame();  // the camera vectors of a drawn frame
  }
  // The camera's displacement over `seconds` of frames.
  Vec3 framesFor(double seconds) {
    const Vec3 start = game->cameraPos;
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) frame(kFrame);
    return game->cameraPos - start;
  }
  // The horizontal side vector to the right, as the frame moves along it.
  Vec3 right() const {
    const float a = game->horizontalAngle - kHalfPi;
    return {-std::sin(a), 0, -std::cos(a)};
  }
};

// The texts drawn with a font, in order (the painter splits a long text into several draws).
inline std::string textsDrawnWith(const DrawCapture& capture, const platform::Font& font) {
  std::string all;
  for (const CapturedDraw& draw : capture.draws)
    if (draw.floatsPerVertex == 9 && draw.textures[0] == font.atlas) all += textOf(draw, font);
  return all;
}
