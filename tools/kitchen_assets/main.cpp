// Writes every mesh, collider, trigger and texture of the kitchen and the pizza into the run
// directory. Usage: kitchen_assets <run dir> <font file>
#include <cstdio>

#include "kitchen.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kitchen_assets <run dir> <font file>\n");
    return 1;
  }
  Output out(argv[1]);
  makeRoom(out);
  makeFridge(out);
  makeCupboard(out);
  makeCake(out);
  makeChair(out);
  makeTable(out);
  makeOven(out);
  makeStove(out);
  makeMicrowave(out);
  makeWash(out);
  makeCredits(out, argv[2]);
  makeLamp(out);
  makePizza(out);
  makePlainTextures(out);
  out.report();
  return 0;
}
