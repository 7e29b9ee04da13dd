// Textures and their sampling. Each sampling asked for has a sampler object, made once and bound
// to the units that sample so: the sampling set for a unit holds whatever texture is bound there
// later, and a unit that changes between two samplings (the room's, the painter's) costs one bind.
#include <algorithm>
#include <vector>

#include "platform/common/device.h"
#include "platform/gles/internal.h"
#include "platform/gles/state_cache.h"

namespace platform {
namespace gles {
namespace {

// A texture of the device; its pixels kept where a lost context is rebuilt (the browser's).
struct GlTexture {
  GLuint name = 0;
  int width = 0, height = 0;
  TextureFormat format = TextureFormat::RGBA8;
  bool mipmaps = false;
  std::vector<uint8_t> pixels;
};
std::vector<GlTexture*> gTextures;

GlTexture* toTexture(uintptr_t device) { return reinterpret_cast<GlTexture*>(device); }
GLuint nameOf(const Texture* texture) { return texture && texture->device ? toTexture(texture->device)->name : 0; }

size_t pixelBytes(const GlTexture& texture) {
  return static_cast<size_t>(texture.width) * texture.height * (texture.format == TextureFormat::Grey8 ? 1 : 4);
}

struct Sampler {
  TextureSampling sampling;
  GLuint name;
};
std::vector<Sampler> gSamplers;
GLuint gUnitSamplers[kMaxUnits] = {};
GLuint gBoundTextures[kMaxUnits] = {};  // what the game bound on each unit
std::vector<uint8_t> gLevelScratch;

GLint minFilter(const TextureSampling& s) {
  const bool linear = s.minification == TextureFilter::Linear;
  switch (s.mipmap) {
    case MipmapFilter::None: return linear ? GL_LINEAR : GL_NEAREST;
    case MipmapFilter::Point: return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    case MipmapFilter::Linear: return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
  }
  return GL_LINEAR;
}

GLint wrap(TextureAddressing addressing) { return addressing == TextureAddressing::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; }

bool sameSampling(const TextureSampling& a, const TextureSampling& b) {
  return a.minification == b.minification && a.magnification == b.magnification && a.mipmap == b.mipmap &&
         a.u == b.u && a.v == b.v && a.w == b.w;
}

void applySampling(GLuint sampler, const TextureSampling& s) {
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter(s));
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, s.magnification == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap(s.u));
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap(s.v));
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, wrap(s.w));
}

// The next mip level by 2 x 2 averaging, on the CPU: the software renderer's own mipmap
// generation compiles a blit program on first use, which costs a fifth of a second at start-up.
std::vector<uint8_t> halveRgba(const uint8_t* pixels, int width, int height, int& outWidth, int& outHeight) {
  outWidth = width > 1 ? width / 2 : 1;
  outHeight = height > 1 ? height / 2 : 1;
  std::vector<uint8_t> out(static_cast<size_t>(outWidth) * outHeight * 4);
  for (int y = 0; y < outHeight; ++y) {
    const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < outWidth; ++x) {
      const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      for (int c = 0; c < 4; ++c) {
        const int sum = pixels[(static_cast<size_t>(y0) * width + x0) * 4 + c] +
                        pixels[(static_cast<size_t>(y0) * width + x1) * 4 + c] +
                        pixels[(static_cast<size_t>(y1) * width + x0) * 4 + c] +
                        pixels[(static_cast<size_t>(y1) * width + x1) * 4 + c];
        out[(static_cast<size_t>(y) * outWidth + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return out;
}

void uploadMipLevels(const uint8_t* pixels, int width, int height) {
  std::vector<uint8_t> level;
  for (int index = 1; width > 1 || height > 1; ++index) {
    int w, h;
    level = halveRgba(pixels, width, height, w, h);
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    std::swap(level, gLevelScratch);
    pixels = gLevelScratch.data();
    width = w;
    height = h;
  }
}

GLuint samplerFor(const TextureSampling& sampling) {
  for (const Sampler& sampler : gSamplers)
    if (sameSampling(sampler.sampling, sampling)) return sampler.name;
  Sampler sampler{sampling, 0};
  glGenSamplers(1, &sampler.name);
  applySampling(sampler.name, sampling);
  checkCreation();
  gSamplers.push_back(sampler);
  return sampler.name;
}

void bindSampler(int unit, GLuint sampler) {
  if (gUnitSamplers[unit] == sampler) return;
  gUnitSamplers[unit] = sampler;
  glBindSampler(unit, sampler);
}

// Makes the texture's object and fills it; the unit keeps what the game bound there.
void upload(GlTexture& texture, const uint8_t* pixels) {
  glGenTextures(1, &texture.name);
  const int unit = cache::bindTextureForUpload(texture.name);
  if (texture.format == TextureFormat::Grey8)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // One level only: a mipmapping sampler must still find the texture complete.
  if (texture.mipmaps && texture.format == TextureFormat::RGBA8) uploadMipLevels(pixels, texture.width, texture.height);
  else if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  else glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  cache::bindTexture(unit, gBoundTextures[unit]);
}

}  // namespace

void initSamplers() {
  const GLuint sampler = samplerFor(TextureSampling{});
  for (int unit = 0; unit < kMaxUnits; ++unit) bindSampler(unit, sampler);
}

void rebuildTextures() {
  gSamplers.clear();
  std::fill(std::begin(gUnitSamplers), std::end(gUnitSamplers), 0);
  std::fill(std::begin(gBoundTextures), std::end(gBoundTextures), 0);
  initSamplers();
  for (GlTexture* texture : gTextures) upload(*texture, texture->pixels.empty() ? nullptr : texture->pixels.data());
}

}  // namespace gles

namespace device {
using namespace gles;

uintptr_t createTexture(const Texture& texture, const uint8_t* pixels, bool mipmaps) {
  GlTexture* gl = new GlTexture{0, texture.width, texture.height, texture.format, mipmaps, {}};
  if (kRebuildsLostContext && pixels) gl->pixels.assign(pixels, pixels + pixelBytes(*gl));
  upload(*gl, pixels);
  gTextures.push_back(gl);
  checkCreation();
  return reinterpret_cast<uintptr_t>(gl);
}

void updateTexture(const Texture& texture, const uint8_t* pixels) {
  GlTexture& gl = *toTexture(texture.device);
  if (kRebuildsLostContext) gl.pixels.assign(pixels, pixels + pixelBytes(gl));  // the same size: no allocation
  const int unit = cache::bindTextureForUpload(gl.name);
  const GLenum format = texture.format == TextureFormat::Grey8 ? GL_RED : GL_RGBA;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, format, GL_UNSIGNED_BYTE, pixels);
  cache::bindTexture(unit, gBoundTextures[unit]);  // the unit keeps what the game bound there
}

void destroyTexture(uintptr_t device) {
  GlTexture* gl = toTexture(device);
  if (!gl) return;
  for (GLuint& bound : gBoundTextures)
    if (bound == gl->name) bound = 0;
  glDeleteTextures(1, &gl->name);
  cache::deletedTexture(gl->name);
  std::erase(gTextures, gl);
  delete gl;
}

void setTexture(int unit, const Texture* texture) {
  if (unit >= kMaxUnits) return;
  const GLuint name = nameOf(texture);
  gBoundTextures[unit] = name;
  cache::bindTexture(unit, name);
}

void setTextureSampling(int unit, const TextureSampling& sampling) {
  if (unit < kMaxUnits) bindSampler(unit, samplerFor(sampling));
}

}  // namespace device
}  // namespace platform
