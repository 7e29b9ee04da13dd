// Placeholders until the colony is built; each goes as its real file arrives.
#include "colony/colony.h"
#include "colony/scent_field.h"

void ScentField::fill(platform::Random&) {}
ScentCell scentCell(Vec3) { return {}; }
float scentAt(const ScentField&, ScentCell) { return 0; }
void raiseScent(ScentField&, Vec3) {}
void lowerScent(ScentField&, Vec3) {}
void depositTrail(ScentField&, ScentCell) {}

AntMesh::AntMesh(const char*, float, const platform::VertexStructure&) {}
AntMesh::~AntMesh() {}
void setUpColony(Colony&, platform::Random&, int) {}
void updateColony(Colony&, const Scene&, platform::Random&, float) {}
void drawColony(Colony&, int) {}
void updateAnt(Ant&, Colony&, const Scene&, float) {}
void steerAnt(Ant&, ScentField&, bool) {}
bool antTouches(const Ant&, const Scene&, Vec3) { return false; }
bool antInTrigger(const Ant&, const Scene&) { return false; }
