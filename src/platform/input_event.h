#pragma once
// Input as every back-end reports it: one event a change, with the time it happened. The
// back-ends' sources, the headless back-end's queue and the replay scripts all speak this; the
// game records the events as they come and acts on them in its frame.
#include <cstdint>

#include "platform/touch.h"

namespace platform {

// What a press or a release names: a key (platform/keys.h), a mouse button (0 left, 1 right,
// 2 middle), a pad's button (platform/gamepad.h, with the pad's number) or one of the page's
// on-screen buttons (the binding row the page was built with).
enum class Source : uint8_t { Key, MouseButton, PadButton, PageButton };

enum class EventKind : uint8_t {
  Press,        // source, code (and pad); a mouse button's while the pointer is free: x, y
                // where it is on the logical frame
  Release,      // likewise
  MouseMove,    // dx, dy: pixels from the locked pointer's place
  MouseWheel,   // notches, negative away from the user
  PadAxis,      // pad, code (the axis), value on the game's scale (platform/gamepad.h)
  PadRemoved,   // pad: what it held is let go
  Touch,        // touch
  FocusLost,    // the window lost the keyboard focus: what is held is let go
  WindowClose,  // the window is gone: the game ends
};

struct InputEvent {
  EventKind kind = EventKind::Press;
  Source source = Source::Key;
  int8_t pad = 0;
  int code = 0;
  int x = 0, y = 0;    // a press's or release's pointer on the logical frame, while it is free
  int dx = 0, dy = 0;  // a movement's pixels
  int notches = 0;     // the wheel's
  float value = 0;
  Touch touch;
  // When it happened, in seconds on the line of platform::counter() / counterFrequency(); each
  // back-end maps its own event times onto that line once, by an offset.
  double time = 0;
  bool operator==(const InputEvent&) const = default;
};

// The events as the back-ends make them.
constexpr InputEvent eventOf(EventKind kind, double time) {
  InputEvent e;
  e.kind = kind;
  e.time = time;
  return e;
}
constexpr InputEvent buttonOf(bool down, Source source, int code, double time, int pad = 0) {
  InputEvent e = eventOf(down ? EventKind::Press : EventKind::Release, time);
  e.source = source;
  e.code = code;
  e.pad = static_cast<int8_t>(pad);
  return e;
}
constexpr InputEvent pressOf(Source source, int code, double time, int pad = 0) {
  return buttonOf(true, source, code, time, pad);
}
constexpr InputEvent releaseOf(Source source, int code, double time, int pad = 0) {
  return buttonOf(false, source, code, time, pad);
}
constexpr InputEvent mouseMoveOf(int dx, int dy, double time) {
  InputEvent e = eventOf(EventKind::MouseMove, time);
  e.dx = dx;
  e.dy = dy;
  return e;
}
constexpr InputEvent wheelOf(int notches, double time) {
  InputEvent e = eventOf(EventKind::MouseWheel, time);
  e.notches = notches;
  return e;
}
// `value` already on the game's scale (gamepad::axisValue).
constexpr InputEvent padAxisOf(int pad, int axis, float value, double time) {
  InputEvent e = eventOf(EventKind::PadAxis, time);
  e.pad = static_cast<int8_t>(pad);
  e.code = axis;
  e.value = value;
  return e;
}
constexpr InputEvent padRemovedOf(int pad, double time) {
  InputEvent e = eventOf(EventKind::PadRemoved, time);
  e.pad = static_cast<int8_t>(pad);
  return e;
}
constexpr InputEvent touchOf(const Touch& touch, double time) {
  InputEvent e = eventOf(EventKind::Touch, time);
  e.touch = touch;
  return e;
}

}  // namespace platform
