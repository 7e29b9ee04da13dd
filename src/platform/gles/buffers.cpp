// Vertex and index buffers: the CPU copy lives in the shared half, the device holds a buffer
// object that every unlock refills whole.
#include <vector>

#include "platform/common/device.h"
#include "platform/gles/internal.h"
#include "platform/gles/state_cache.h"

namespace platform {
namespace gles {
namespace {

BoundBuffers gBound;

// A buffer object, and the CPU copy it was last filled from (the shared half's, which lives as
// long as the buffer): a context made again is filled from there.
struct GlBuffer {
  GLuint name = 0;
  GLenum usage = GL_STATIC_DRAW;
  GLenum target = GL_ARRAY_BUFFER;
  const void* data = nullptr;
  GLsizeiptr bytes = 0;
};
std::vector<GlBuffer*> gBuffers;

GlBuffer* toBuffer(uintptr_t device) { return reinterpret_cast<GlBuffer*>(device); }

void bindForUpload(GLenum target, GLuint name) {
  if (target == GL_ARRAY_BUFFER) {
    cache::bindArrayBuffer(name);
  } else {
    bindSpareVertexArray();
    glBindBuffer(target, name);
  }
}

void fill(GlBuffer& buffer) {
  glGenBuffers(1, &buffer.name);
  bindForUpload(buffer.target, buffer.name);
  glBufferData(buffer.target, buffer.bytes, buffer.data, buffer.usage);
}

uintptr_t createBuffer(GLenum target, GLsizeiptr bytes, const void* data, GLenum usage) {
  GlBuffer* buffer = new GlBuffer{0, usage, target, data, bytes};
  fill(*buffer);
  gBuffers.push_back(buffer);
  checkCreation();
  return reinterpret_cast<uintptr_t>(buffer);
}

// A fresh store each time: the draws of the frame that read the old one keep it, and the driver
// need not wait for them (the ants' seven parts refill one buffer between their draws).
void refill(GLenum target, uintptr_t device, GLsizeiptr bytes, const void* data) {
  toBuffer(device)->data = data;
  toBuffer(device)->bytes = bytes;
  bindForUpload(target, toBuffer(device)->name);
  glBufferData(target, bytes, data, toBuffer(device)->usage);
}

void destroyBuffer(uintptr_t device) {
  if (!device) return;
  GlBuffer* buffer = toBuffer(device);
  for (int i = 0; i < gBound.vertexCount; ++i)
    if (gBound.vertex[i] == buffer->name) gBound.vertex[i] = 0;
  if (gBound.index == buffer->name) gBound.index = 0;
  gBound.changed = true;
  forgetVertexArraysWith(buffer->name);
  glDeleteBuffers(1, &buffer->name);
  cache::deletedBuffer(buffer->name);
  std::erase(gBuffers, buffer);
  delete buffer;
}

GLsizeiptr vertexBytes(const VertexBuffer& buffer) { return static_cast<GLsizeiptr>(buffer.count()) * buffer.stride(); }
GLsizeiptr indexBytes(const IndexBuffer& buffer) { return static_cast<GLsizeiptr>(buffer.count()) * 4; }

}  // namespace

BoundBuffers& boundBuffers() { return gBound; }

void rebuildBuffers() {
  gBound = {};
  for (GlBuffer* buffer : gBuffers) fill(*buffer);
}

}  // namespace gles

namespace device {
using namespace gles;

uintptr_t createVertexBuffer(const VertexBuffer& buffer, bool perInstance) {
  return createBuffer(GL_ARRAY_BUFFER, vertexBytes(buffer), buffer.data(), perInstance ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

void uploadVertexBuffer(const VertexBuffer& buffer, int count) {
  refill(GL_ARRAY_BUFFER, buffer.device, static_cast<GLsizeiptr>(count) * buffer.stride(), buffer.data());
}

void destroyVertexBuffer(uintptr_t device) { destroyBuffer(device); }

uintptr_t createIndexBuffer(const IndexBuffer& buffer) {
  return createBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBytes(buffer), buffer.data(), GL_STATIC_DRAW);
}

void uploadIndexBuffer(const IndexBuffer& buffer) {
  refill(GL_ELEMENT_ARRAY_BUFFER, buffer.device, indexBytes(buffer), buffer.data());
}

void destroyIndexBuffer(uintptr_t device) { destroyBuffer(device); }

void setVertexBuffers(VertexBuffer* const* buffers, int count) {
  if (count > Pipeline::kMaxStructures) count = Pipeline::kMaxStructures;
  for (int i = 0; i < count; ++i) {
    const GLuint name = buffers[i] && buffers[i]->device ? toBuffer(buffers[i]->device)->name : 0;
    if (gBound.vertex[i] != name) gBound.changed = true;
    gBound.vertex[i] = name;
  }
  if (gBound.vertexCount != count) gBound.changed = true;
  gBound.vertexCount = count;
}

void setIndexBuffer(const IndexBuffer& buffer) {
  const GLuint name = buffer.device ? toBuffer(buffer.device)->name : 0;
  if (gBound.index != name) gBound.changed = true;
  gBound.index = name;
}

}  // namespace device
}  // namespace platform
