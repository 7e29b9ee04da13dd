// Every generated kitchen and pizza file, and where they go.
#pragma once

#include <string>
#include <vector>

#include "image.h"
#include "model.h"

// Writes files under the run directory and keeps the numbers worth printing.
class Output {
 public:
  explicit Output(std::string runDir);
  // "<name>.obj" and, with colliders, "<name>_collider.obj"; the boxes must enclose the mesh exactly.
  // The triangles are written nearest-first for a viewer along `seenFrom` (see Mesh).
  void model(const std::string& name, const Model& model, Vec3 seenFrom);
  void mesh(const std::string& name, const Mesh& mesh, Vec3 seenFrom);
  // "<name>_trigger.obj": one box, the volume in which ants die.
  void trigger(const std::string& name, Box volume);
  void texture(const std::string& fileName, const Image& image);
  void report() const;

 private:
  std::string meshDir, textureDir;
  std::vector<std::string> lines;
  long long totalTriangles = 0;
};

void makeRoom(Output& out);
void makeFridge(Output& out);
void makeCupboard(Output& out);
void makeCake(Output& out);
void makeChair(Output& out);
void makeTable(Output& out);
void makeOven(Output& out);
void makeStove(Output& out);
void makeMicrowave(Output& out);
void makeWash(Output& out);
void makeCredits(Output& out, const std::string& fontPath);
void makeLamp(Output& out);
void makePizza(Output& out);
void makePlainTextures(Output& out);
