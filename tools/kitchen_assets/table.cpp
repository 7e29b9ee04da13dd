// The dining table: a square top on an apron and four legs, reaching down to the floor.
#include "kitchen.h"
#include "wood.h"

void makeTable(Output& out) {
  Model m;
  auto part = [&](const char* name, Box b) { m.solid(name, b, wood::boxUvs(b)); };
  part("top", box(-1.1f, 0.9f, -1.1f, 1.1f, 1.0f, 1.1f));
  for (int i = 0; i < 4; ++i) {
    const float sx = (i & 1) ? 1.0f : -1.0f, sz = (i & 2) ? 1.0f : -1.0f;
    const char* names[4] = {"leg_a", "leg_b", "leg_c", "leg_d"};
    const float x0 = sx > 0 ? 0.86f : -0.98f, z0 = sz > 0 ? 0.86f : -0.98f;
    part(names[i], box(x0, -1, z0, x0 + 0.12f, 0.9f, z0 + 0.12f));
  }
  // Apron rails between the legs, inside the boxes above.
  const Box rails[4] = {box(-0.86f, 0.7f, -0.96f, 0.86f, 0.9f, -0.9f), box(-0.86f, 0.7f, 0.9f, 0.86f, 0.9f, 0.96f),
                        box(-0.96f, 0.7f, -0.86f, -0.9f, 0.9f, 0.86f), box(0.9f, 0.7f, -0.86f, 0.96f, 0.9f, 0.86f)};
  for (const Box& r : rails) addBox(m.mesh, r, wood::boxUvs(r));
  out.model("table", m, kSeenFromAbove);
  out.texture("LightFurnitureTexture.png", paintLightFurnitureTexture());
}
