#pragma once
// State shared by the files of the OpenGL ES device.
#include <tavrelle_gl.h>  // the build picks the header of its back-end

#include "platform/graphics.h"

namespace platform::gles {

constexpr int kMaxUnits = 16;  // texture units every OpenGL ES 3.0 fragment stage has

// What setVertexBuffers and setIndexBuffer bound; the draw feeds it to the pipeline's inputs.
struct BoundBuffers {
  GLuint vertex[Pipeline::kMaxStructures] = {};
  int vertexCount = 0;
  bool vertexChanged = true;
  GLuint index = 0;
};
BoundBuffers& boundBuffers();

// Ends the program with "Error: %s" and the name of the error.
[[noreturn]] void fatalGlError(GLenum error);
// Any error left by the calls before is fatal.
void checkErrors();
// After a creation: checkErrors at once or, where the back-end says a check is costly, left to
// the next one (the loop's start, the frame's end), which finds the same first error.
inline void checkCreation() {
  if constexpr (kCheckEachCreation) checkErrors();
}

}  // namespace platform::gles
