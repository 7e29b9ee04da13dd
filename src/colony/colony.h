#pragma once
#include <vector>

#include "colony/ant.h"
#include "colony/box_index.h"
#include "colony/scent_field.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "scene/mesh_loader.h"
#include "scene/scene.h"

constexpr int kAntCount = 500;

// A mesh the ants are drawn with; its texture is always the ant texture.
struct AntMesh : TexturedMesh {
  AntMesh(const char* meshPath, float scale, const platform::VertexStructure& structure);
};

struct Colony {
  std::vector<Ant> ants;  // antCount records, constructed with their start values
  ScentField scentField;
  AntMesh* antBody = nullptr;
  AntMesh* antLeg = nullptr;
  platform::VertexBuffer* antInstances = nullptr;
  int respawnCounter = 0;
  int deadAntCount = 0;
  platform::VertexStructure meshVertexStructure;
  platform::VertexStructure antInstanceStructure;
  // Drawing scratch, sized at set-up: per ant T(position) x orientation x R_y(pi), and the
  // cosine and sine of +legAngle and -legAngle, shared by the seven draw calls of a frame.
  std::vector<Mat4> antFrames;
  std::vector<float> legSwings;
  // updateColony probes through the index; set, it scans every box instead (the reference).
  BoxIndex boxIndex;
  bool scanEveryBox = false;
};

// After the random generator has been seeded: the field's draws first, then two per ant.
void setUpColony(Colony& colony, platform::Random& random, int antCount = kAntCount);
void updateColony(Colony& colony, const Scene& scene, platform::Random& random, float dt);
// Releases the meshes and the instance buffer (tests and tools that build many colonies).
void releaseColony(Colony& colony);
void drawColony(Colony& colony, int textureUnit);

// One ant's frame (steering and movement, death), probing by scanning every box; exposed for tests.
void updateAnt(Ant& ant, Colony& colony, const Scene& scene, float dt);
// Every ant in array order, through the box index unless scanEveryBox is set.
void updateAnts(Colony& colony, const Scene& scene, float dt);
void steerAnt(Ant& ant, ScentField& field, bool force);
bool antTouches(const Ant& ant, const Scene& scene, Vec3 direction);
bool antInTrigger(const Ant& ant, const Scene& scene);
