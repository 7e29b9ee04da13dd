/*
 * Fixes the texture path, so every AntMesh shows the same image.
 */
#include "colony/colony.h"

AntMesh::AntMesh(const char* meshPath, float scale, const platform::VertexStructure& structure)
    : TexturedMesh(meshPath, "Data/Textures/tank_bottom.png", scale, structure) {}
