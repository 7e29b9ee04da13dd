// Writers for the OBJ subset the game reads.
#pragma once

#include <string>
#include <vector>

#include "mesh.h"
#include "model.h"

// Every vertex gets its own "v", "vt" and "vn" line; faces are triangles written p/t/n.
void writeMesh(const std::string& path, const Mesh& mesh);
// One group per box: "o name", its eight "v" lines, "s off" (which ends the group for the game's
// box reader), then its twelve faces.
void writeBoxes(const std::string& path, const std::vector<NamedBox>& boxes);
