#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"

// The kitchen's units load the same few images over and over: one texture per file while any
// user of it lives, and every load still logs its line.
TEST(Texture, LoadsOfOneFileShareItsPixelsUntilTheLastGoes) {
  auto& recorder = platform::headless::recorder();
  const int before = recorder.liveTextures;
  LogCapture log;
  auto first = std::make_unique<platform::Texture>("Data/Textures/black.png");
  auto second = std::make_unique<platform::Texture>("Data/Textures/black.png");
  auto other = std::make_unique<platform::Texture>("Data/Textures/white.png");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Image Data/Textures/black.png", "Image Data/Textures/black.png",
                                                   "Image Data/Textures/white.png"}));
  EXPECT_EQ(first->device, second->device);
  EXPECT_EQ(second->width, 8);
  EXPECT_NE(other->device, first->device);
  EXPECT_EQ(recorder.liveTextures, before + 2);

  first.reset();  // the other user keeps it
  EXPECT_EQ(recorder.liveTextures, before + 2);
  second.reset();
  EXPECT_EQ(recorder.liveTextures, before + 1);

  // Gone with its last user: the next load reads the file again.
  auto again = std::make_unique<platform::Texture>("Data/Textures/black.png");
  EXPECT_EQ(recorder.liveTextures, before + 2);
  again.reset();
  other.reset();
  EXPECT_EQ(recorder.liveTextures, before);
}
