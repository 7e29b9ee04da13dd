// The colony in seven instanced draws: the bodies, then each of the six legs.
#include <cmath>
#include <cstring>

#include "colony/colony.h"
#include "render/affine.h"
#include "render/pipelines.h"

namespace {

constexpr float kAntScale = 0.02f;

struct Leg {
  Vec3 offset;     // attachment point on the body, in the mesh's turned frame
  bool negative;   // swings by -legAngle
  bool halfTurn;   // the left side: the leg mesh turned to point the other way
};

constexpr Leg kLegs[6] = {
    {{0.0901f, 0.0811f, 0.0443f}, false, false},  {{0.0862f, 0.0764f, -0.001f}, true, false},
    {{0.0847f, 0.0731f, -0.0524f}, false, false}, {{-0.0901f, 0.0811f, 0.0443f}, true, true},
    {{-0.0862f, 0.0764f, -0.001f}, false, true},  {{-0.0847f, 0.0731f, -0.0524f}, true, true},
};

void writeInstance(float* record, const Affine& m) {
  storeAffine(m, record);
  writeNormalMatrix(m, record + 16);
  const Column tint = {1, 1, 1, 1};
  std::memcpy(record + 32, &tint, sizeof tint);
}

void drawMesh(Colony& colony, const AntMesh& mesh) {
  colony.antInstances->unlock();
  platform::VertexBuffer* buffers[2] = {mesh.vertexBuffer, colony.antInstances};
  platform::setVertexBuffers(buffers, 2);
  platform::setIndexBuffer(*mesh.indexBuffer);
  platform::drawIndexedVerticesInstanced(static_cast<int>(colony.ants.size()));
}

}  // namespace

void drawColony(Colony& colony, int textureUnit) {
  const Mat4 turn = Mat4::rotationY(kPi);  // the mesh faces +z, the ant's model faces -z
  const Mat4 scale = Mat4::scale(kAntScale);
  const int count = static_cast<int>(colony.ants.size());
  Mat4* frames = colony.antFrames.data();
  float* swings = colony.legSwings.data();

  float* records = colony.antInstances->lock();
  for (int i = 0; i < count; ++i) {
    const Ant& ant = colony.ants[i];
    // T(position) x orientation x R_y(pi): the frame every part of the ant hangs from.
    const Affine frame =
        product(loadAffine(Mat4::translation(ant.position)), toMat4(product(loadAffine(ant.orientation), turn)));
    storeAffine(frame, frames[i].m);
    swings[4 * i + 0] = std::cos(ant.legAngle);
    swings[4 * i + 1] = std::sin(ant.legAngle);
    swings[4 * i + 2] = std::cos(-ant.legAngle);
    swings[4 * i + 3] = std::sin(-ant.legAngle);
    writeInstance(records + kAntInstanceFloats * i, product(frame, scale));
  }
  if (textureUnit >= 0) platform::setTexture(textureUnit, colony.antBody->texture);
  drawMesh(colony, *colony.antBody);

  // The legs keep the texture of the body call: the same image.
  const Mat4 turnedScale = toMat4(product(loadAffine(turn), scale));
  for (const Leg& leg : kLegs) {
    const Mat4 attach = Mat4::translation(leg.offset);
    const Mat4& legScale = leg.halfTurn ? turnedScale : scale;
    const int swing = leg.negative ? 2 : 0;
    records = colony.antInstances->lock();
    for (int i = 0; i < count; ++i) {
      const Mat4 rotation = swingMatrix(swings[4 * i + swing], swings[4 * i + swing + 1]);
      const Affine m = product(product(product(loadAffine(frames[i]), attach), rotation), legScale);
      writeInstance(records + kAntInstanceFloats * i, m);
    }
    drawMesh(colony, *colony.antLeg);
  }
}
