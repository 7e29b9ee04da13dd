#include "platform/image.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/files.h"

namespace {

std::vector<uint8_t> gamePng() {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(platform::readWholeFile("Data/Textures/black.png", bytes));
  return bytes;
}

// The length field of the first chunk after the header chunk (IHDR takes 8 + 4 + 4 + 13 + 4).
constexpr size_t kSecondChunkLength = 33;

}  // namespace

TEST(DecodeImage, ReadsTheGamesPngs) {
  platform::Image image;
  ASSERT_TRUE(platform::decodeImage(gamePng(), image));
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.rgba.size(), 8u * 8u * 4u);
}

// Found by fuzzing: a chunk that claims two gigabytes made the decoder grow its buffer to that
// size before it noticed the data was not there.
TEST(DecodeImage, RejectsChunksThatClaimMoreThanTheFileHolds) {
  std::vector<uint8_t> png = gamePng();
  ASSERT_GT(png.size(), kSecondChunkLength + 4);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> huge = png;
  huge[kSecondChunkLength] = 0x80;  // length 0x80xxxxxx
  std::vector<uint8_t> oneTooMany = png;
  oneTooMany[kSecondChunkLength + 3] += static_cast<uint8_t>(png.size());
  std::vector<uint8_t> noEnd(png.begin(), png.end() - 12);  // IEND cut off
  for (const Case& c : {Case{"huge length", huge}, Case{"length past the end", oneTooMany},
                        Case{"no IEND", noEnd}, Case{"signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
                        Case{"empty", {}}}) {
    platform::Image image;
    EXPECT_FALSE(platform::decodeImage(c.bytes, image)) << c.what;
  }
}
