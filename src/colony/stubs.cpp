// Placeholders until the colony is built; each goes as its real file arrives.
#include "colony/colony.h"

// Until the OBJ reader arrives: empty meshes, so that the colony draws nothing visible.
AntMesh::AntMesh(const char*, float, const platform::VertexStructure& structure) {
  vertexBuffer = new platform::VertexBuffer(0, structure);
  indexBuffer = new platform::IndexBuffer(0);
}
AntMesh::~AntMesh() {
  delete vertexBuffer;
  delete indexBuffer;
}
