#include <limits>

#include "scene/world_object.h"

Trigger::Trigger(const char* path, const Mat4& m, float scale, const platform::VertexStructure& structure)
    : TexturedMesh(path, "Data/Textures/black.png", scale, structure) {
  // The volume is the file's first group, in unscaled file coordinates.
  constexpr float inf = std::numeric_limits<float>::infinity();
  float min[4] = {inf, inf, inf, 1.0f};
  float max[4] = {-inf, -inf, -inf, 1.0f};
  int cursor = 0;
  readColliderBox(path, min, max, cursor);
  for (int i = 0; i < 4; ++i) {
    box.min[i] = min[i];
    box.max[i] = max[i];
  }
  box.transform = Mat4::zero();
  hasBox = min[0] != inf;
  // A group without vertices keeps its empty box (min above max), which contains no point;
  // moving its infinities would only make NaNs of them.
  if (hasBox) transformBox(box, m);
}
