#include "colony/colony.h"
#include "scene/obj_reader.h"

AntMesh::AntMesh(const char* meshPath, float scale, const platform::VertexStructure& structure) {
  meshData = loadMeshData(meshPath);
  texture = new platform::Texture("Data/Textures/tank_bottom.png");
  fillMeshBuffers(meshData, scale, structure, vertexBuffer, indexBuffer);
}

AntMesh::~AntMesh() {
  delete vertexBuffer;
  delete indexBuffer;
  delete texture;
}
