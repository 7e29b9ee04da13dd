// The game window and its OpenGL context (gl_context.cpp: OpenGL ES 3.0 on Linux).
#include <cstdlib>

#include "platform/controls_list.h"
#include "platform/desktop/frame_measure.h"
#include "platform/desktop/screenshot_capture.h"
#include "platform/fatal.h"
#include "platform/gles/gles.h"
#include "platform/image.h"
#include "platform/sdl/sdl.h"
#include "platform/screen.h"
#include "platform/menu_rows.h"
#include "platform/window.h"

namespace platform {
namespace sdl {
namespace {

SDL_Window* gWindow = nullptr;

void initVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  prepareProcess();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fatalSdlError();
}

int displayIndex(int display) { return display >= 0 && display < SDL_GetNumVideoDisplays() ? display : 0; }

// Negative coordinates centre the window on the display.
void framePosition(const WindowSettings& settings, int display, int& x, int& y) {
  SDL_Rect bounds{0, 0, 0, 0};
  SDL_GetDisplayBounds(display, &bounds);
  x = settings.x < 0 ? static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)) : bounds.x + settings.x;
  y = settings.y < 0 ? static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)) : bounds.y + settings.y;
}

// Where the desktop scales windows, the drawable has the screen's pixels and the picture is
// drawn at them, not scaled up from the window's size.
Uint32 windowFlags(const WindowSettings& settings) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.mode == 1) flags |= SDL_WINDOW_BORDERLESS;
  if (settings.mode == 2) flags |= SDL_WINDOW_FULLSCREEN;
  return flags;
}

// SDL places the client area; the settings place the outer frame. Without a window manager
// there is no frame and the two agree.
void moveFrameTo(int x, int y, const WindowSettings& settings) {
  int top = 0, left = 0;
  if (settings.x < 0 || settings.y < 0 || settings.mode != 0) return;
  if (SDL_GetWindowBordersSize(gWindow, &top, &left, nullptr, nullptr) == 0 && (top || left))
    SDL_SetWindowPosition(gWindow, x + left, y + top);
}

// The picture the window manager shows for the window (X11's _NET_WM_ICON); SDL copies it.
void setIcon(const char* path) {
  if (!path) return;
  Image icon = readWindowIcon(path);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) fatalSdlError();
  SDL_SetWindowIcon(gWindow, surface);
  SDL_FreeSurface(surface);
}

int refreshRate(int display) {
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

}  // namespace

void fatalSdlError() {
  const char* text = SDL_GetError();
  if (text && *text) fatalError("Error: %s", text);
  fatalError("Unknown error");
}

SDL_Window* window() { return gWindow; }

void setContextAttributes(const int (*attributes)[2], int count) {
  for (int i = 0; i < count; ++i)
    if (SDL_GL_SetAttribute(static_cast<SDL_GLattr>(attributes[i][0]), attributes[i][1]) != 0) fatalSdlError();
}

}  // namespace sdl

void setApplicationName(const char* name) {
  SDL_SetHint(SDL_HINT_APP_NAME, name);
  screenshots::setGameName(name);
}

void enumerateDisplays() { sdl::initVideo(); }

void createWindow(const WindowSettings& settings) {
  using namespace sdl;
  initVideo();
  initGamepads();
  requestContext();
  const int display = displayIndex(settings.display);
  int x = 0, y = 0;
  framePosition(settings, display, x, y);
  gWindow = SDL_CreateWindow(settings.title, x, y, settings.width, settings.height, windowFlags(settings));
  if (!gWindow) fatalSdlError();
  moveFrameTo(x, y, settings);
  setIcon(settings.icon);
  startMouseTimes();
  SDL_GLContext context = SDL_GL_CreateContext(gWindow);
  if (!context) fatalSdlError();
  if (SDL_GL_MakeCurrent(gWindow, context) != 0) fatalSdlError();
  contextMade();
  gles::initDevice();
  installScreenshots();
  startPresentPacing(settings.measuring.frameRate > 0 ? settings.measuring.frameRate : refreshRate(display),
                     settings.measuring.unpaced, settings.measuring.frameRate > 0);
  measure::startFrameMeasuring(settings.measuring);
}

bool fullScreenAvailable() { return true; }

bool toggleFullScreen() {
  SDL_Window* window = sdl::window();
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  return SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

namespace gles {
void drawingSurfaceSize(int& width, int& height) { SDL_GL_GetDrawableSize(sdl::window(), &width, &height); }
}  // namespace gles

// SDL keeps the screen saver off for as long as the window is open, paused or not.
void keepScreenOn(bool) {}

// The desktop's controls are listed by the game's own help only.
void showControlInputs(const char*) {}
void showMenuRows(const MenuRow*, int) {}

}  // namespace platform
