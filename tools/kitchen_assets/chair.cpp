// A wooden chair with a gingham cushion. The sitter faces local +z, so each chair's turn points it
// at the table; the back rest is at local -z.
#include "kitchen.h"
#include "wood.h"

void makeChair(Output& out) {
  Model m;
  auto part = [&](const char* name, Box b) { m.solid(name, b, wood::boxUvs(b)); };
  part("seat", box(-0.5f, 0.1f, -0.5f, 0.5f, 0.2f, 0.5f));
  part("leg_front_left", box(-0.5f, -1, 0.4f, -0.4f, 0.1f, 0.5f));
  part("leg_front_right", box(0.4f, -1, 0.4f, 0.5f, 0.1f, 0.5f));
  part("post_left", box(-0.5f, -1, -0.5f, -0.4f, 1.65f, -0.4f));
  part("post_right", box(0.4f, -1, -0.5f, 0.5f, 1.65f, -0.4f));
  const size_t back = m.mark();
  const Box pieces[5] = {box(-0.4f, 1.35f, -0.49f, 0.4f, 1.6f, -0.41f), box(-0.4f, 0.75f, -0.48f, 0.4f, 0.85f, -0.42f),
                         box(-0.22f, 0.85f, -0.47f, -0.16f, 1.35f, -0.43f), box(-0.03f, 0.85f, -0.47f, 0.03f, 1.35f, -0.43f),
                         box(0.16f, 0.85f, -0.47f, 0.22f, 1.35f, -0.43f)};
  for (const Box& p : pieces) addBox(m.mesh, p, wood::boxUvs(p));
  m.collideFrom("back_rest", back);
  const size_t cushion = m.mark();
  addBox(m.mesh, box(-0.44f, 0.2f, -0.38f, 0.44f, 0.27f, 0.46f),
         FaceUvs(wood::uv(wood::kCushion)));
  m.collideFrom("cushion", cushion);
  out.model("chair", m, kSeenFromAbove);
}
