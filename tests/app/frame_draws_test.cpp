// The game's frame at the logical size, draw by draw, against fingerprints taken from the build
// before the picture could be drawn onto surfaces of other sizes: on the headless back-end
// (always 1024 x 768) every draw, constant and vertex stays what it was. Each frame's whole
// fingerprint is held here; the draws' own, part by part, in frame_draws.txt beside this file,
// so that a frame that differs names its first differing draw and what of it differs. A frame
// changed on purpose: its new fingerprint here, and the file written again by running this test
// with TAVRELLE_WRITE_FRAME_DRAWS=1.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/game_fixture.h"
#include "support/read_file.h"
#include "support/send_input.h"

namespace {

struct Fingerprint {
  uint64_t value = 1469598103934665603ull;  // FNV-1a
  void add(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
  template <typename T>
  void add(const T& plain) {
    add(&plain, sizeof plain);
  }
};

// Pipelines and textures by the order they first appear, not by their addresses.
template <typename T>
int orderOf(std::map<const T*, int>& seen, const T* object) {
  if (!object) return -1;
  return seen.emplace(object, static_cast<int>(seen.size())).first->second;
}

// The last frame: its whole fingerprint, and each draw's line of named parts ("pipeline=0
// indices=36 ... vertices=<fingerprint>"). Both read the same bytes in the same order.
struct FrameDraws {
  uint64_t whole = 0;
  std::vector<std::string> draws;
};

FrameDraws lastFrame() {
  Fingerprint whole;
  std::map<const platform::Pipeline*, int> pipelines;
  std::map<const platform::Texture*, int> textures;
  FrameDraws frame;
  for (const platform::headless::DrawRecord& draw : platform::headless::recorder().lastFrame) {
    std::ostringstream line;
    // One part of the draw, into the whole and under its name.
    auto part = [&](const char* name, auto&& feed) {
      Fingerprint own;
      feed(whole);
      feed(own);
      line << ' ' << name << '=' << std::hex << own.value << std::dec;
    };
    const int pipeline = orderOf(pipelines, draw.pipeline);
    whole.add(pipeline);
    whole.add(draw.start);
    whole.add(draw.indexCount);
    whole.add(draw.instanceCount);
    line << "pipeline=" << pipeline << " start=" << draw.start << " indices=" << draw.indexCount
         << " instances=" << draw.instanceCount;
    part("state", [&](Fingerprint& print) {
      print.add(draw.depthTest);
      print.add(draw.blending);
      print.add(draw.depthCompare);
    });
    part("textures", [&](Fingerprint& print) {
      for (const platform::Texture* texture : draw.textures) print.add(orderOf(textures, texture));
    });
    part("vertexConstants", [&](Fingerprint& print) { print.add(draw.vertexConstants, sizeof draw.vertexConstants); });
    part("fragmentConstants",
         [&](Fingerprint& print) { print.add(draw.fragmentConstants, sizeof draw.fragmentConstants); });
    part("vertices", [&](Fingerprint& print) {
      for (int slot = 0; slot < draw.vertexBufferCount; ++slot) {
        const platform::VertexBuffer& buffer = *draw.vertexBuffers[slot];
        print.add(buffer.data(), static_cast<size_t>(buffer.count()) * buffer.stride());
      }
    });
    part("indexData", [&](Fingerprint& print) {
      if (draw.indexBuffer) print.add(draw.indexBuffer->data(), draw.indexBuffer->count() * 4ull);
    });
    frame.draws.push_back(line.str());
  }
  frame.whole = whole.value;
  return frame;
}

const char* const kDrawsFile = TAVRELLE_TEST_DIR "/app/frame_draws.txt";

// The file's draws of the frame `name`: the lines after "frame <name>" up to the next frame.
std::vector<std::string> recordedDraws(const std::string& name) {
  std::istringstream file(readFile(kDrawsFile));
  std::vector<std::string> draws;
  bool inFrame = false;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("frame ", 0) == 0) inFrame = line == "frame " + name;
    else if (inFrame && !line.empty() && line[0] != '#') draws.push_back(line);
  }
  return draws;
}

// "draw 12 of 41 (pipeline=1 start=0 indices=36 instances=0): vertexConstants, vertices differ",
// or the counts when one frame has more draws than the other.
std::string firstDifference(const std::vector<std::string>& now, const std::vector<std::string>& before) {
  for (size_t i = 0; i < now.size() && i < before.size(); ++i) {
    if (now[i] == before[i]) continue;
    std::istringstream a(now[i]), b(before[i]);
    std::string partNow, partBefore, differing, head;
    int parts = 0;
    while (a >> partNow && b >> partBefore) {
      if (++parts <= 4) head += (head.empty() ? "" : " ") + partNow;
      if (partNow != partBefore)
        differing += (differing.empty() ? "" : ", ") + partNow.substr(0, partNow.find('='));
    }
    return "draw " + std::to_string(i + 1) + " of " + std::to_string(now.size()) + " (" + head + "): " + differing +
           " differ\n  now:    " + now[i] + "\n  before: " + before[i];
  }
  if (now.size() != before.size())
    return std::to_string(now.size()) + " draws, " + std::to_string(before.size()) + " before";
  return "no draw differs from " + std::string(kDrawsFile) + ": it is older than the fingerprint";
}

std::string gWritten;  // the frames' lines, when the file is written again

// The last frame against its whole fingerprint; on a difference, its first differing draw.
void expectFrame(const std::string& name, uint64_t fingerprint) {
  const FrameDraws frame = lastFrame();
  if (std::getenv("TAVRELLE_WRITE_FRAME_DRAWS")) {
    gWritten += "frame " + name + "\n";
    for (const std::string& draw : frame.draws) gWritten += draw + "\n";
  }
  EXPECT_EQ(frame.whole, fingerprint) << name << ": " << firstDifference(frame.draws, recordedDraws(name));
}

}  // namespace

using FrameDrawsTest = GameTest;

TEST_F(FrameDrawsTest, TheLogicalFrameDrawsWhatItDrewBefore) {
  frame();
  expectFrame("the first frame", 17095341880563947226ull);
  keyDown(*game, platform::key::W);
  for (int i = 0; i < 30; ++i) frame();
  keyUp(*game, platform::key::W);
  mousePress(*game, 0);  // a pizza
  frame();
  expectFrame("moved, a pizza placed, the ants on their way", 17733677068740922971ull);
  keyDown(*game, platform::key::F2);
  keyDown(*game, platform::key::F3);
  frame();
  expectFrame("the scent map and the statistics", 4592805845582479325ull);
  if (std::getenv("TAVRELLE_WRITE_FRAME_DRAWS")) {
    std::ofstream(kDrawsFile) << "# The draws of frame_draws_test's frames, part by part (written by the test)\n"
                              << gWritten;
  }
}
