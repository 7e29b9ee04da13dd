// black.png: the texture every trigger names; triggers are never drawn.
#include "kitchen.h"

void makePlainTextures(Output& out) { out.texture("black.png", Image(8, 8, {0, 0, 0})); }
