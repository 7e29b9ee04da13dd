// Vertex arrays: one for each pipeline and buffers it is drawn with (a mesh, a painter's batch,
// the ants' parts), so that a draw binds one object instead of pointing every attribute again.
#include <algorithm>
#include <vector>

#include "platform/gles/internal.h"
#include "platform/gles/state_cache.h"

namespace platform::gles {
namespace {

// inputs is compared by address, not by content, so an entry has to be dropped before another
// Inputs object can take the same address.
struct VertexArray {
  const Inputs* inputs;
  BoundBuffers buffers;
  GLuint name;
};

std::vector<VertexArray> gArrays;
const Inputs* gLastInputs = nullptr;
GLuint gLast = 0;
GLuint gSpare = 0;

// The counts are compared first, so std::equal never reads past the filled part of b.vertex.
bool sameBuffers(const BoundBuffers& a, const BoundBuffers& b) {
  return a.vertexCount == b.vertexCount && a.index == b.index && std::equal(a.vertex, a.vertex + a.vertexCount, b.vertex);
}

GLuint make(const Inputs& inputs, const BoundBuffers& bound) {
  VertexArray array{&inputs, bound, 0};
  glGenVertexArrays(1, &array.name);
  // The new array has to be bound first, because the attribute pointers, divisors and enables
  // below are recorded in whichever array is bound.
  cache::bindVertexArray(array.name);
  for (int i = 0; i < inputs.count; ++i) {
    const VertexInput& input = inputs.list[i];
    if (input.slot >= bound.vertexCount || !bound.vertex[input.slot]) continue;  // left at its constant value
    // glVertexAttribPointer captures the buffer bound at that moment, so each input binds its own
    // slot's buffer just before it.
    cache::bindArrayBuffer(bound.vertex[input.slot]);
    glVertexAttribPointer(input.location, input.components, input.type, input.normalized, input.stride,
                          reinterpret_cast<const void*>(static_cast<uintptr_t>(input.offset)));
    if (input.slot >= 1) glVertexAttribDivisor(input.location, 1);
    glEnableVertexAttribArray(input.location);
  }
  // The index buffer binding is part of the vertex array's state, so it is set while this array is
  // still bound.
  if (bound.index) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bound.index);
  gArrays.push_back(array);
  return array.name;
}

template <typename Doomed>
void forgetWhere(Doomed doomed) {
  // remove_if tests each entry exactly once, so deleting the GL object inside the test cannot
  // happen twice.
  auto kept = std::remove_if(gArrays.begin(), gArrays.end(), [&](const VertexArray& array) {
    if (!doomed(array)) return false;
    glDeleteVertexArrays(1, &array.name);
    cache::deletedVertexArray(array.name);
    // Without this, the shortcut in bindVertexArrayFor could bind the deleted name again.
    if (array.name == gLast) gLastInputs = nullptr;
    return true;
  });
  gArrays.erase(kept, gArrays.end());
}

}  // namespace

void bindVertexArrayFor(const Inputs& inputs) {
  BoundBuffers& bound = boundBuffers();
  // With the same inputs and no buffer change since the last call, gLast still fits and the search
  // is skipped.
  if (&inputs != gLastInputs || bound.changed) {
    auto found = std::find_if(gArrays.begin(), gArrays.end(),
                              [&](const VertexArray& a) { return a.inputs == &inputs && sameBuffers(a.buffers, bound); });
    gLast = found != gArrays.end() ? found->name : make(inputs, bound);
    gLastInputs = &inputs;
    bound.changed = false;
  }
  cache::bindVertexArray(gLast);
}

void forgetVertexArrays(const Inputs& inputs) {
  forgetWhere([&](const VertexArray& array) { return array.inputs == &inputs; });
}

void forgetVertexArraysWith(GLuint buffer) {
  forgetWhere([&](const VertexArray& array) {
    const BoundBuffers& b = array.buffers;
    return b.index == buffer || std::find(b.vertex, b.vertex + b.vertexCount, buffer) != b.vertex + b.vertexCount;
  });
}

void bindSpareVertexArray() { cache::bindVertexArray(gSpare); }

void initVertexArrays() {
  // The old names are dropped without deleting them, since in the new context they could belong to
  // other objects.
  gArrays.clear();  // of a context before, if any: made again at their next draws
  gLastInputs = nullptr;
  gLast = 0;
  glGenVertexArrays(1, &gSpare);
  gArrays.reserve(64);
}

}  // namespace platform::gles
