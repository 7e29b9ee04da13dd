// The game's window is the page's canvas, with a WebGL2 context (OpenGL ES 3.0).
#include <emscripten/emscripten.h>
#include <emscripten/html5_webgl.h>

#include "platform/fatal.h"
#include "platform/gles/gles.h"
#include "platform/web/offers.h"
#include "platform/web/web.h"
#include "platform/window.h"

namespace platform {
namespace web {
namespace {

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gContext = 0;
bool gWaiting = false;  // lost, and not yet back

// The loss's default prevented (true), so the browser may give the context back; the game waits,
// its state kept, and the page says so over the last picture.
EM_BOOL onContextLost(int, const void*, void*) {
  if (!gameCanRun()) return EM_TRUE;
  gWaiting = true;
  tellPage("lost");
  return EM_TRUE;
}

// Every graphics object made again on the new context from what the device kept; the next
// animation frame goes on where the game was.
EM_BOOL onContextRestored(int, const void*, void*) {
  if (!gWaiting || !gameCanRun()) return EM_TRUE;
  gWaiting = false;
  emscripten_webgl_make_context_current(gContext);
  gles::restoreDevice();
  tellPage("running");
  return EM_TRUE;
}

}  // namespace

void watchContext(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) {
  gContext = context;
  emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_TRUE, onContextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_TRUE, onContextRestored);
}

// The loss event may come after a frame has begun: the frame asks first.
bool contextLost() { return gWaiting || (gContext && emscripten_is_webgl_context_lost(gContext)); }

}  // namespace web

void setApplicationName(const char*) {}  // the page's title names the game
void enumerateDisplays() {}

// The canvas's size on the page and its drawing buffer's size are the page's business: it
// sets them as its layout changes, and every frame draws the picture at the buffer's size
// (drawingSurfaceSize). The window's size, position and mode are not used here.
void createWindow(const WindowSettings& settings) {
  using namespace web;
  emscripten_set_window_title(settings.title);
  int width = 0, height = 0;
  if (emscripten_get_canvas_element_size(kCanvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS)
    fatalError("Error: %s", "The page has no canvas for the game");

  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  // The game draws with WebGL 2 itself and no extension; it turns on the background compile
  // alone (below). Turning on every one the browser offers (the default) asks the GPU process
  // once for each: 80 ms of a visit with software WebGL.
  attributes.enableExtensionsByDefault = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) fatalError("Error: %s", "This browser has no WebGL 2");
  if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
    fatalError("Error: %s", "The WebGL 2 context cannot be made current");
  watchContext(context);
  installInput();
  gles::initDevice();
  // Where the browser compiles programs in the background, the start-up goes on meanwhile
  // instead of waiting for each compile and link.
  if (emscripten_webgl_enable_extension(context, "KHR_parallel_shader_compile")) gles::compileInParallel();
}

// The page has its own full-screen button; the browser keeps F11 for itself.
bool fullScreenAvailable() { return web::kFullScreen; }

bool toggleFullScreen() { return false; }

// The buffer the browser really draws into: the canvas's width and height attributes, unless
// the browser had to make it smaller. Read from the context, without a lookup by name.
void gles::drawingSurfaceSize(int& width, int& height) {
  emscripten_webgl_get_drawing_buffer_size(web::gContext, &width, &height);
}

}  // namespace platform
