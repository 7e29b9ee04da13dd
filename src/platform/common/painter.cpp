// The 2D painter on the graphics interface: three batchers that queue quads or triangles in
// CPU copies sized once, and draw them with the painter's programs when a flush event comes.
#include "platform/painter.h"

#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr int kQuadCapacity = 100;      // a batch holds one less: it flushes when count + 1 reaches this
constexpr int kTriangleCapacity = 100;
constexpr float kDepth = -5.0f;         // inside near 0.1 .. far 1000 of the projection
constexpr int kTexturedFloats = 9;      // x, y, z, u, v, r, g, b, a
constexpr int kColoredFloats = 7;       // x, y, z, r, g, b, a

// A compiled pipeline with the two places drawBatch writes to. The batcher that holds it destroys
// the pipeline.
struct Program {
  Pipeline* pipeline = nullptr;
  ConstantLocation projectionMatrix;
  int tex = -1;
};

// The order and sizes must match the floats QuadBatcher::add writes: 3 + 2 + 4 = 9, which is
// kTexturedFloats.
VertexStructure texturedStructure() {
  VertexStructure structure;
  structure.add("vertexPosition", VertexData::Float3);
  structure.add("texPosition", VertexData::Float2);
  structure.add("vertexColor", VertexData::Float4);
  return structure;
}

// Likewise 3 + 4 = 7 floats, kColoredFloats, in the order ColoredBatcher::put writes them.
VertexStructure coloredStructure() {
  VertexStructure structure;
  structure.add("vertexPosition", VertexData::Float3);
  structure.add("vertexColor", VertexData::Float4);
  return structure;
}

// "<name>.vert" and "<name>.frag"; the file bytes are released once the pipeline is compiled.
Program buildProgram(const char* name, const VertexStructure& structure) {
  const std::string vertName = std::string(name) + ".vert", fragName = std::string(name) + ".frag";
  std::vector<uint8_t> vertBytes, fragBytes;
  if (!readWholeFile(vertName.c_str(), vertBytes)) fatalCouldNotOpen(vertName.c_str());
  if (!readWholeFile(fragName.c_str(), fragBytes)) fatalCouldNotOpen(fragName.c_str());
  Pipeline* pipeline = new Pipeline;
  pipeline->vertexShader = createShader(vertBytes, ShaderKind::Vertex, vertName.c_str());
  pipeline->fragmentShader = createShader(fragBytes, ShaderKind::Fragment, fragName.c_str());
  pipeline->inputLayout[0] = structure;
  pipeline->inputLayoutCount = 1;
  pipeline->compile();
  Program program;
  program.pipeline = pipeline;
  program.projectionMatrix = getConstantLocation(*pipeline, "projectionMatrix");
  program.tex = getTextureUnit(*pipeline, "tex");
  return program;
}

// Quad q is the triangles (4q, 4q+1, 4q+2) and (4q, 4q+2, 4q+3).
IndexBuffer* quadIndices(int quads) {
  IndexBuffer* buffer = new IndexBuffer(quads * 6);
  uint32_t* index = buffer->lock();
  for (uint32_t q = 0; q < static_cast<uint32_t>(quads); ++q) {
    const uint32_t v = 4 * q;
    *index++ = v; *index++ = v + 1; *index++ = v + 2;
    *index++ = v; *index++ = v + 2; *index++ = v + 3;
  }
  buffer->unlock();
  return buffer;
}

// Separate triangles share no corners, so index i is simply vertex i. It exists because drawBatch
// only draws through an index buffer.
IndexBuffer* sequentialIndices(int count) {
  IndexBuffer* buffer = new IndexBuffer(count);
  uint32_t* index = buffer->lock();
  for (int i = 0; i < count; ++i) index[i] = static_cast<uint32_t>(i);
  buffer->unlock();
  return buffer;
}

// Only the batch's vertices go to the device: a batch seldom fills its buffer.
void drawBatch(const Program& program, VertexBuffer& vertices, int vertexCount, IndexBuffer& indices, Texture* texture,
               const float projection[16], int indexCount) {
  // Must come before the draw: it ends the lock under which the batch's vertices were written.
  vertices.unlock(vertexCount);
  setPipeline(program.pipeline);
  setVertexBuffer(vertices);
  setIndexBuffer(indices);
  // Coloured batches pass null and leave the texture unit alone.
  if (texture) {
    setTexture(program.tex, texture);
    TextureSampling sampling;  // linear, no mip levels, clamped
    setTextureSampling(program.tex, sampling);
  }
  setMatrix(program.projectionMatrix, projection);
  // Everything is painted at the one depth kDepth, so drawing order alone has to decide what lies
  // on top.
  setDepthTest(false);
  drawIndexedVertices(0, indexCount);
}

// Splits 0xAARRGGBB into r, g, b, a from 0 to 1; opacity scales alpha only. For 0x80FF0000 at
// opacity 0.5 the result is 1, 0, 0 and 128 / 255 * 0.5, about 0.25.
void argbToFloats(uint32_t argb, float opacity, float rgba[4]) {
  rgba[0] = ((argb >> 16) & 0xFF) / 255.0f;
  rgba[1] = ((argb >> 8) & 0xFF) / 255.0f;
  rgba[2] = (argb & 0xFF) / 255.0f;
  rgba[3] = ((argb >> 24) & 0xFF) / 255.0f * opacity;
}

}  // namespace

// Textured quads: images, text, video. Corners in the order (left, bottom), (left, top),
// (right, top), (right, bottom).
class QuadBatcher {
 public:
  explicit QuadBatcher(const char* programName)
      : program_(buildProgram(programName, texturedStructure())),
        vertices_(kQuadCapacity * 4, texturedStructure()),
        indices_(quadIndices(kQuadCapacity)) {}
  ~QuadBatcher() {
    destroyPipeline(program_.pipeline);
    delete indices_;
  }
  QuadBatcher(const QuadBatcher&) = delete;
  QuadBatcher& operator=(const QuadBatcher&) = delete;

  bool empty() const { return count_ == 0; }
  // True from 99 quads on. add() does not check for room itself, so callers test this and flush
  // first.
  bool full() const { return count_ + 1 >= kQuadCapacity; }
  Texture* texture() const { return texture_; }
  // The texture applies to the whole batch at flush time, not to single quads. Flush before
  // changing it, or quads already queued would be drawn with the new one.
  void setTexture(Texture* texture) { texture_ = texture; }

  void add(const float x[4], const float y[4], float s0, float t0, float s1, float t1, const float rgba[4]) {
    // Follows the corner order: the two left corners take s0 and the two right ones s1, while
    // bottom corners take t1 and top ones t0.
    const float u[4] = {s0, s0, s1, s1}, v[4] = {t1, t0, t0, t1};
    // Appends behind the quads already queued: with count_ at 2 the new quad starts at float 2 * 4
    // * 9 = 72.
    float* vertex = vertices_.lock() + count_ * 4 * kTexturedFloats;
    for (int corner = 0; corner < 4; ++corner) {
      const float values[kTexturedFloats] = {x[corner], y[corner], kDepth, u[corner], v[corner],
                                             rgba[0],   rgba[1],   rgba[2], rgba[3]};
      for (float value : values) *vertex++ = value;
    }
    ++count_;
  }

  // Draws the queued quads, 4 vertices and 6 indices each, and restarts the batch at the front of
  // the buffer. An empty batch costs no device call, so callers flush freely.
  void flush(const float projection[16]) {
    if (empty()) return;
    drawBatch(program_, vertices_, count_ * 4, *indices_, texture_, projection, count_ * 6);
    count_ = 0;
  }

 private:
  Program program_;
  VertexBuffer vertices_;
  IndexBuffer* indices_;
  int count_ = 0;
  // Not owned: the destructor leaves it alone, and it must stay alive until the queued quads are
  // flushed.
  Texture* texture_ = nullptr;
};

// Filled rectangles and triangles in per-vertex colours; each kind has its own buffers.
class ColoredBatcher {
 public:
  ColoredBatcher()
      : program_(buildProgram("painter-colored", coloredStructure())),
        rectVertices_(kQuadCapacity * 4, coloredStructure()),
        rectIndices_(quadIndices(kQuadCapacity)),
        triangleVertices_(kTriangleCapacity * 3, coloredStructure()),
        triangleIndices_(sequentialIndices(kTriangleCapacity * 3)) {}
  ~ColoredBatcher() {
    destroyPipeline(program_.pipeline);
    delete rectIndices_;
    delete triangleIndices_;
  }
  ColoredBatcher(const ColoredBatcher&) = delete;
  ColoredBatcher& operator=(const ColoredBatcher&) = delete;

  bool empty() const { return rects_ == 0 && triangles_ == 0; }

  // Keeps the drawing order: triangles queued before a rectangle are drawn before it.
  void addRect(const float x[4], const float y[4], const float rgba[4], const float projection[16]) {
    flushTriangles(projection);
    // Makes room before writing: with 99 rectangles queued they are drawn first and the new one
    // becomes number 0.
    if (rects_ + 1 >= kQuadCapacity) flushRects(projection);
    put(rectVertices_.lock() + rects_ * 4 * kColoredFloats, x, y, 4, rgba);
    ++rects_;
  }

  // The mirror of addRect: queued rectangles are drawn first, so at most one of the two kinds is
  // ever waiting.
  void addTriangle(const float x[3], const float y[3], const float rgba[4], const float projection[16]) {
    flushRects(projection);
    if (triangles_ + 1 >= kTriangleCapacity) flushTriangles(projection);
    put(triangleVertices_.lock() + triangles_ * 3 * kColoredFloats, x, y, 3, rgba);
    ++triangles_;
  }

  void flushTriangles(const float projection[16]) {
    if (triangles_ == 0) return;
    drawBatch(program_, triangleVertices_, triangles_ * 3, *triangleIndices_, nullptr, projection, triangles_ * 3);
    triangles_ = 0;
  }

  void flushRects(const float projection[16]) {
    if (rects_ == 0) return;
    drawBatch(program_, rectVertices_, rects_ * 4, *rectIndices_, nullptr, projection, rects_ * 6);
    rects_ = 0;
  }

  // The order of the two calls does not matter, as addRect and addTriangle never leave both kinds
  // queued.
  void flush(const float projection[16]) {
    flushTriangles(projection);
    flushRects(projection);
  }

 private:
  // Writes one shape's corners in sequence, all in the same colour. The caller has made sure that
  // the buffer has room from vertex on.
  static void put(float* vertex, const float* x, const float* y, int corners, const float rgba[4]) {
    for (int corner = 0; corner < corners; ++corner) {
      const float values[kColoredFloats] = {x[corner], y[corner], kDepth, rgba[0], rgba[1], rgba[2], rgba[3]};
      for (float value : values) *vertex++ = value;
    }
  }

  Program program_;
  VertexBuffer rectVertices_;
  IndexBuffer* rectIndices_;
  int rects_ = 0;
  VertexBuffer triangleVertices_;
  IndexBuffer* triangleIndices_;
  int triangles_ = 0;
};

Painter::Painter()
    : image_(new QuadBatcher("painter-image")),
      colored_(new ColoredBatcher),
      text_(new QuadBatcher("painter-text")),
      video_(new QuadBatcher("painter-video")) {
  // Sets the projection at once, so that it is filled in before any flush can use it.
  begin();
}

Painter::~Painter() {
  delete image_;
  delete colored_;
  delete text_;
  delete video_;
}

// Orthographic, x 0..width to -1..1, y 0..height downwards to 1..-1, z from near 0.1 to far
// 1000 onto -1..1: the painter's z of -5 lands at about -0.99.
void Painter::begin() {
  // The painter works in kLogicalFrame units, whatever the size of the surface.
  const float left = 0, right = kLogicalFrame.width, top = 0, bottom = kLogicalFrame.height;
  const float zNear = 0.1f, zFar = 1000.0f;
  float* m = projection_;
  for (int i = 0; i < 16; ++i) m[i] = 0;
  // The matrix is stored by columns, with the translation in m[12] to m[14]. For x = width, m[0]
  // gives 2 and m[12] takes off 1, which makes 1.
  m[0] = 2.0f / (right - left);
  // Negative because top is 0 and bottom the height; this is what turns y downwards.
  m[5] = 2.0f / (top - bottom);
  m[10] = -2.0f / (zFar - zNear);
  m[12] = -(right + left) / (right - left);
  m[13] = -(top + bottom) / (top - bottom);
  m[14] = -(zFar + zNear) / (zFar - zNear);
  m[15] = 1.0f;
}

// Draws what is still queued. Each draw method flushes the other kinds before it queues its own,
// so at most one of these three has anything left and their order is free.
void Painter::end() {
  image_->flush(projection_);
  text_->flush(projection_);
  colored_->flush(projection_);
}

// Affects later calls only: corners are transformed on the CPU when they are queued, so a change
// of transformation needs no flush and shapes under different ones can share a batch.
void Painter::setTransformation(const float m[9]) {
  for (int i = 0; i < 9; ++i) transformation_[i] = m[i];
}

// Applies a 3 x 3 matrix stored by columns, with the translation in m[6] and m[7]. The entries
// m[2], m[5] and m[8] are not read, so there is no perspective.
void Painter::transform(float x, float y, float& outX, float& outY) const {
  const float* m = transformation_;
  outX = m[0] * x + m[3] * y + m[6];
  outY = m[1] * x + m[4] * y + m[7];
}

// Gives the corners in the order that QuadBatcher::add and quadIndices rely on. All four are
// transformed separately, so a rotated rectangle stays correct.
void Painter::transformCorners(float left, float top, float right, float bottom, float x[4], float y[4]) const {
  transform(left, bottom, x[0], y[0]);
  transform(left, top, x[1], y[1]);
  transform(right, top, x[2], y[2]);
  transform(right, bottom, x[3], y[3]);
}

void Painter::queueRect(float left, float top, float right, float bottom) {
  float x[4], y[4], rgba[4];
  transformCorners(left, top, right, bottom, x, y);
  argbToFloats(color_, opacity_, rgba);
  colored_->addRect(x, y, rgba, projection_);
}

// Four filled bars centred on the outline, half the strength to either side. With x = 10, width =
// 100 and strength = 2, the top bar runs from 9 to 111.
void Painter::drawRect(float x, float y, float width, float height, float strength) {
  image_->flush(projection_);
  text_->flush(projection_);
  const float s = strength / 2;
  queueRect(x - s, y - s, x + width + s, y + s);                    // top
  queueRect(x - s, y - s, x + s, y + height + s);                   // left
  queueRect(x - s, y + height - s, x + width + s, y + height + s);  // bottom
  queueRect(x + width - s, y - s, x + width + s, y + height + s);   // right
}

void Painter::fillRect(float x, float y, float width, float height) {
  image_->flush(projection_);
  text_->flush(projection_);
  queueRect(x, y, x + width, y + height);
}

// Images and text queued earlier are drawn first, so that the triangle lands on top of them.
void Painter::fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2) {
  image_->flush(projection_);
  text_->flush(projection_);
  float x[3], y[3], rgba[4];
  transform(x0, y0, x[0], y[0]);
  transform(x1, y1, x[1], y[1]);
  transform(x2, y2, x[2], y[2]);
  argbToFloats(color_, opacity_, rgba);
  colored_->addTriangle(x, y, rgba, projection_);
}

void Painter::drawImage(Texture* image, float x, float y) {
  if (!image) return;
  text_->flush(projection_);
  colored_->flush(projection_);
  // One batch has one texture, so a run of the same image shares a draw and a different image
  // starts a new batch.
  if (image_->texture() != image) image_->flush(projection_);
  image_->setTexture(image);
  if (image_->full()) image_->flush(projection_);
  // The image is drawn at one logical unit per texel; setTransformation scales it.
  const float right = x + image->width, bottom = y + image->height;
  float cx[4], cy[4], rgba[4];
  transformCorners(x, y, right, bottom, cx, cy);
  argbToFloats(color_, opacity_, rgba);
  image_->add(cx, cy, 0, 0, 1, 1, rgba);
}

void Painter::drawString(const char* text, float x, float y) {
  if (!font_ || !text) return;
  image_->flush(projection_);
  colored_->flush(projection_);
  // A change of font means another atlas, so the glyphs already queued must be drawn with the old
  // one first.
  if (text_->texture() != font_->atlas) text_->flush(projection_);
  text_->setTexture(font_->atlas);

  float rgba[4];
  argbToFloats(fontColor_, opacity_, rgba);
  float penX = x;
  // Goes byte by byte, unsigned so that values above 127 do not turn negative in the glyph lookup.
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
    GlyphQuad quad;
    if (!glyphQuad(*font_, *c, penX, y, quad)) continue;  // the pen stays where it is
    // Checked for each glyph, as a long string can fill several batches.
    if (text_->full()) text_->flush(projection_);
    float cx[4], cy[4];
    transform(quad.left, quad.bottom, cx[0], cy[0]);
    transform(quad.left, quad.top, cx[1], cy[1]);
    transform(quad.right, quad.top, cx[2], cy[2]);
    transform(quad.right, quad.bottom, cx[3], cy[3]);
    text_->add(cx, cy, quad.s0, quad.t0, quad.s1, quad.t1, rgba);
    // Advances in untransformed units; the transformation is applied to each glyph's corners
    // instead, so spacing scales and turns with the text.
    penX += quad.xadvance;
  }
}

}  // namespace platform
