// Test helper: what xdotool cannot do safely to an X window.
//   xwindow close <id>      ask the window to close, as its close box does (WM_DELETE_WINDOW)
//   xwindow geometry <id>   print "x y width height" of the client area, x and y on the screen
//   xwindow sizehints <id>  print "min WxH max WxH" of the size hints (0x0 when unset)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int usage() {
  std::fprintf(stderr, "usage: xwindow close|geometry|sizehints <window id>\n");
  return 2;
}

int closeWindow(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  if (!XSendEvent(display, window, False, NoEventMask, &event)) return 1;
  XSync(display, False);
  return 0;
}

int printGeometry(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 1;
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
  std::printf("%d %d %d %d\n", x, y, attributes.width, attributes.height);
  return 0;
}

int printSizeHints(Display* display, Window window) {
  XSizeHints hints{};
  long supplied = 0;
  if (!XGetWMNormalHints(display, window, &hints, &supplied)) hints.flags = 0;
  const bool min = hints.flags & PMinSize, max = hints.flags & PMaxSize;
  std::printf("min %dx%d max %dx%d\n", min ? hints.min_width : 0, min ? hints.min_height : 0,
              max ? hints.max_width : 0, max ? hints.max_height : 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xwindow: cannot open the display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[2], nullptr, 0);
  int result = usage();
  if (!std::strcmp(argv[1], "close")) result = closeWindow(display, window);
  else if (!std::strcmp(argv[1], "geometry")) result = printGeometry(display, window);
  else if (!std::strcmp(argv[1], "sizehints")) result = printSizeHints(display, window);
  XCloseDisplay(display);
  return result;
}
