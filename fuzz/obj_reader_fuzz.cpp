// libFuzzer target: the OBJ reader and the collider-group walk on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "formats/obj_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> text(data, size);
  const formats::MeshData mesh = formats::loadMeshData(text);
  // What the first pass sized, the second filled: the arrays match the counts.
  if (mesh.indices.size() != 3u * mesh.triangleCount || mesh.vertices.size() != 8u * mesh.vertexCount ||
      mesh.texCoords.size() != 2u * mesh.texCoordCount || mesh.normals.size() != 3u * mesh.normalCount)
    __builtin_trap();
  for (int index : mesh.indices)
    if (index < 0 || index >= mesh.vertexCount) __builtin_trap();

  // Every group call moves the cursor forward, never past the text, until it gives up with -1;
  // the boxes' fourth components stay as the caller set them.
  constexpr float inf = std::numeric_limits<float>::infinity();
  int cursor = 0;
  for (int calls = 0; cursor >= 0; ++calls) {
    if (calls > static_cast<int>(size) + 1) __builtin_trap();
    float min[4] = {inf, inf, inf, 1}, max[4] = {-inf, -inf, -inf, 1};
    const int before = cursor;
    formats::readColliderBox(text, min, max, cursor);
    if (min[3] != 1 || max[3] != 1) __builtin_trap();
    if (cursor >= 0 && cursor <= before) __builtin_trap();
    if (cursor > static_cast<int>(size)) __builtin_trap();
  }
  return 0;
}
