#pragma once
// State shared by the files of the OpenGL ES device.
#include <tavrelle_gl.h>  // the build picks the header of its back-end

#include <string>
#include <string_view>

#include "platform/graphics.h"

namespace platform::gles {

constexpr int kMaxUnits = 16;  // texture units every OpenGL ES 3.0 fragment stage has

// What setVertexBuffers and setIndexBuffer bound; the draw takes the vertex array of these.
struct BoundBuffers {
  GLuint vertex[Pipeline::kMaxStructures] = {};
  int vertexCount = 0;
  GLuint index = 0;
  bool changed = true;  // since the last draw
};
BoundBuffers& boundBuffers();

// One attribute location fed from a vertex-buffer slot.
struct VertexInput {
  GLuint location;
  int slot;
  GLint components;
  GLenum type;
  GLboolean normalized;
  GLsizei stride;
  int offset;
};

// A pipeline's attribute inputs.
struct Inputs {
  static constexpr int kMax = Pipeline::kMaxStructures * VertexStructure::kMaxElements * 4;
  VertexInput list[kMax];
  int count = 0;
};

// Binds the vertex array that feeds `inputs` from the buffers bound now, made at its first draw
// and kept until its pipeline or one of its buffers is destroyed.
void bindVertexArrayFor(const Inputs& inputs);
void forgetVertexArrays(const Inputs& inputs);
void forgetVertexArraysWith(GLuint buffer);
// An index buffer's binding belongs to the vertex array bound: a spare one is bound for uploads.
void bindSpareVertexArray();
void initVertexArrays();

// A new context in place of a lost one (restoreDevice, gles.h): each part makes its objects again.
void rebuildBuffers();
void rebuildTextures();
void rebuildPrograms();
void initConstants();
void forgetSurface();
void forgetFence();

// The context compiles and links in the background (compileInParallel, gles.h): a pipeline
// says without waiting whether it is done.
extern bool gParallelCompile;

// A program's text with its version line as setShaderVersionLine asked; empty: as written.
std::string withVersionLine(std::string_view program);

// Ends the program with "Error: %s" and the name of the error.
[[noreturn]] void fatalGlError(GLenum error);
// Any error left by the calls before is fatal.
void checkErrors();
// After a creation: checkErrors at once or, where the back-end says a check is costly, left to
// the next one (the loop's start, then the back-end's own), which finds the same first error.
inline void checkCreation() {
  if constexpr (kCheckEachCreation) checkErrors();
}

}  // namespace platform::gles
