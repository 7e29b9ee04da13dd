// Textures and their sampling. Every unit has a sampler object of its own, so the sampling set
// for a unit holds whatever texture is bound there later.
#include "platform/common/device.h"
#include "platform/gles/internal.h"

namespace platform {
namespace gles {
namespace {

GLuint gSamplers[kMaxUnits] = {};
GLuint gBoundTextures[kMaxUnits] = {};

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

void applySampling(GLuint sampler, const TextureSampling& s) {
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter(s));
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, s.magnification == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap(s.u));
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap(s.v));
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, wrap(s.w));
}

}  // namespace

void initSamplers() {
  glGenSamplers(kMaxUnits, gSamplers);
  for (int unit = 0; unit < kMaxUnits; ++unit) {
    applySampling(gSamplers[unit], TextureSampling{});
    glBindSampler(unit, gSamplers[unit]);
  }
  checkErrors();
}

}  // namespace gles

namespace device {
using namespace gles;

uintptr_t createTexture(const Texture& texture, const uint8_t* pixels, bool mipmaps) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, name);
  if (texture.format == TextureFormat::Grey8)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // One level only: a mipmapping sampler must still find the texture complete.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  else glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glBindTexture(GL_TEXTURE_2D, gBoundTextures[0]);  // unit 0 keeps what the game bound there
  checkErrors();
  return name;
}

void destroyTexture(uintptr_t device) {
  const GLuint name = static_cast<GLuint>(device);
  for (GLuint& bound : gBoundTextures)
    if (bound == name) bound = 0;
  if (name) glDeleteTextures(1, &name);
}

void setTexture(int unit, const Texture* texture) {
  if (unit >= kMaxUnits) return;
  const GLuint name = texture ? static_cast<GLuint>(texture->device) : 0;
  gBoundTextures[unit] = name;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name);
}

void setTextureSampling(int unit, const TextureSampling& sampling) {
  if (unit >= kMaxUnits) return;
  applySampling(gSamplers[unit], sampling);
  checkErrors();
}

}  // namespace device
}  // namespace platform
