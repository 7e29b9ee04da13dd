// Placeholder until the SDL back-end arrives.
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/common/device.h"
#include "platform/fatal.h"
#include "platform/window.h"

namespace platform {
void setApplicationName(const char*) {}
void enumerateDisplays() {}
// Goes straight to fatalError without reading the settings, so no window or context is made.
void createWindow(const WindowSettings&) { fatalError("Error: %s", "no window back-end yet"); }
void setInputCallbacks(const InputCallbacks&) {}
void lockMouse() {}
void processMessages() {}
// The clock stands still: two readings differ by 0.
uint64_t counter() { return 0; }
// One, not zero, keeps a division by the frequency defined: 0 / 1 gives 0 seconds.
uint64_t counterFrequency() { return 1; }
void audioInit() {}
void audioStart() {}
void audioUpdate() {}
namespace device {
// The create functions here return 0 as their handle and allocate nothing, so the destroy
// functions have nothing to release.
uintptr_t createProgram(const Shader&) { return 0; }
uintptr_t compilePipeline(const Pipeline&) { return 0; }
void setPipeline(const Pipeline*) {}
uintptr_t createVertexBuffer(const VertexBuffer&, bool) { return 0; }
void uploadVertexBuffer(const VertexBuffer&) {}
void destroyVertexBuffer(uintptr_t) {}
uintptr_t createIndexBuffer(const IndexBuffer&) { return 0; }
void uploadIndexBuffer(const IndexBuffer&) {}
void destroyIndexBuffer(uintptr_t) {}
// The pixel pointer is neither read nor kept, so the caller's buffer may go right after the call.
uintptr_t createTexture(const Texture&, const uint8_t*, bool) { return 0; }
void destroyTexture(uintptr_t) {}
void setTexture(int, const Texture*) {}
void setTextureSampling(int, const TextureSampling&) {}
void setDepthTest(bool) {}
void setDepthCompare(Compare) {}
void setBlending(bool) {}
void clear(float, float, float, float, float, int) {}
void setVertexBuffers(VertexBuffer* const*, int) {}
void setIndexBuffer(const IndexBuffer&) {}
void draw(const Pipeline&, int, int, int) {}
void present() {}
}  // namespace device
}  // namespace platform
