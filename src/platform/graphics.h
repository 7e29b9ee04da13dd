#pragma once
// The 3D graphics interface of the platform layer. The game sees only this header; the SDL
// back-end draws with OpenGL ES 3.0, the headless back-end records every call instead.
// Every creation failure is fatal inside the platform.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formats/shader_container.h"

namespace platform {

// ---- Vertex structures ---------------------------------------------------------------------

enum class VertexData { Float1, Float2, Float3, Float4, Float4x4, Color };
int vertexDataSize(VertexData data);  // bytes: 4, 8, 12, 16, 64, 4

struct VertexElement {
  char name[32] = {};
  VertexData data = VertexData::Float1;
};

struct VertexStructure {
  static constexpr int kMaxElements = 8;
  VertexElement elements[kMaxElements];
  int count = 0;

  void add(const char* name, VertexData data);
  int byteSize() const;           // elements follow each other without padding
  int offsetOf(int element) const;
};

// ---- Programs and pipelines ----------------------------------------------------------------

// Loader codes, in this order.
enum class ShaderKind : uint8_t { Fragment, Vertex, Geometry, TessellationControl, TessellationEvaluation };
// Stages as a constant location lists them.
enum class Stage : uint8_t { Vertex, Fragment, Geometry, TessellationEvaluation, TessellationControl };
constexpr int kStageCount = 5;
constexpr int kConstantBlockBytes = 4096;  // CPU-side constant block of every stage

struct Shader {
  ShaderKind kind = ShaderKind::Vertex;
  formats::ShaderContainer container;  // tables; `program` points into the caller's bytes
  uintptr_t device = 0;                // back-end object
};

// Reads a container (the whole file) and creates the device program. A malformed container
// ends the program with "Could not open file %s." and `fileName`. `bytes` must outlive every
// pipeline compiled with the shader.
Shader* createShader(std::span<const uint8_t> bytes, ShaderKind kind, const char* fileName);

struct ConstantLocation {
  uint8_t offset[kStageCount] = {};
  uint8_t size[kStageCount] = {};  // 0: the stage has no such constant
};

struct Pipeline {
  static constexpr int kMaxStructures = 4;
  Shader* vertexShader = nullptr;
  Shader* fragmentShader = nullptr;
  Shader* geometryShader = nullptr;
  Shader* tessellationEvaluationShader = nullptr;
  Shader* tessellationControlShader = nullptr;
  // Structure 0 advances per vertex, every further one once per instance.
  VertexStructure inputLayout[kMaxStructures];
  int inputLayoutCount = 0;

  int constantBufferSize[kStageCount] = {};  // rounded up to 16; 0: no buffer for the stage
  uintptr_t device = 0;

  Shader* shader(Stage stage) const;
  void compile();  // startCompile, then finishCompile
  // The compile in two halves, for a start-up that has other work while the device compiles:
  // started; compiled() asks without waiting whether the device is done; finishCompile ends it
  // (waiting if it is not done) and is fatal when the device rejects the programs.
  void startCompile();
  bool compiled() const;
  void finishCompile();
};

// Releases a compiled pipeline together with its programs (which no other pipeline may share).
void destroyPipeline(Pipeline* pipeline);

ConstantLocation getConstantLocation(const Pipeline& pipeline, const char* name);
int getTextureUnit(const Pipeline& pipeline, const char* name);  // vertex first, then fragment; -1
void setPipeline(Pipeline* pipeline);
// Writes the matrix transposed into every stage's CPU block that has the constant.
void setMatrix(const ConstantLocation& location, const float matrix[16]);
// The CPU-side block of a stage; uploaded before every draw.
uint8_t* constantBlock(Stage stage);

// ---- Buffers -------------------------------------------------------------------------------

class VertexBuffer {
 public:
  // perInstance: the buffer feeds a slot that advances once per instance.
  VertexBuffer(int count, const VertexStructure& structure, bool perInstance = false);
  ~VertexBuffer();
  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;

  float* lock();    // the CPU-side copy
  void unlock();    // uploads the whole copy
  void unlock(int used);  // uploads the first `used` vertices only: a batch that fills part
  int count() const { return count_; }
  int stride() const { return stride_; }
  const uint8_t* data() const { return data_; }
  uintptr_t device = 0;

 private:
  int count_;
  int stride_;
  uint8_t* data_;
};

class IndexBuffer {
 public:
  explicit IndexBuffer(int count);  // 32-bit indices
  ~IndexBuffer();
  IndexBuffer(const IndexBuffer&) = delete;
  IndexBuffer& operator=(const IndexBuffer&) = delete;

  uint32_t* lock();
  void unlock();
  int count() const { return count_; }
  const uint32_t* data() const { return data_; }
  uintptr_t device = 0;

 private:
  int count_;
  uint32_t* data_;
};

// ---- Textures ------------------------------------------------------------------------------

enum class TextureFormat { RGBA8, Grey8 };

class Texture {
 public:
  // From an image file; a missing or undecodable file ends the program with
  // "Could not open file %s.". Logs "Image %s". Mipmapped. Textures of the same file share one
  // copy of its pixels.
  explicit Texture(const char* imagePath);
  // From pixels in memory, one level (font atlases).
  Texture(int width, int height, TextureFormat format, const uint8_t* pixels);
  // Replaces every pixel of a texture made from pixels (same size and format), in place.
  void update(const uint8_t* pixels);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width = 0, height = 0;
  TextureFormat format = TextureFormat::RGBA8;
  uintptr_t device = 0;

 private:
  void create(const uint8_t* pixels, bool mipmaps);
  bool fromFile_ = false;
};

enum class TextureFilter { Point, Linear };
enum class MipmapFilter { None, Point, Linear };
enum class TextureAddressing { Repeat, Clamp };

struct TextureSampling {
  TextureFilter minification = TextureFilter::Linear;
  TextureFilter magnification = TextureFilter::Linear;
  MipmapFilter mipmap = MipmapFilter::None;
  TextureAddressing u = TextureAddressing::Clamp, v = TextureAddressing::Clamp, w = TextureAddressing::Clamp;
};

void setTexture(int unit, Texture* texture);  // unit < 0: nothing
void setTextureSampling(int unit, const TextureSampling& sampling);

// ---- Render states and draws ---------------------------------------------------------------

enum class Compare { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

void setDepthTest(bool on);
void setDepthCompare(Compare compare);
// On: colour and alpha = source x source alpha + destination x (1 - source alpha).
void setBlending(bool on);

void clear(float red, float green, float blue, float alpha, float depth, int stencil);

void setVertexBuffers(VertexBuffer* const* buffers, int count);  // slot i <- buffers[i]
inline void setVertexBuffer(VertexBuffer& buffer) {
  VertexBuffer* one = &buffer;
  setVertexBuffers(&one, 1);
}
void setIndexBuffer(IndexBuffer& buffer);

// Uploads the current pipeline's constant blocks, then draws a triangle list.
void drawIndexedVertices(int start, int count);
void drawIndexedVertices();  // every index of the bound index buffer
void drawIndexedVerticesInstanced(int instanceCount);

// Shows the frame, paced to the display's refresh. A failure ends the program.
void present();

}  // namespace platform
