// Fingers on the stage (the canvas and the black bars beside it) and the page's on-screen
// buttons become the game's touches and control buttons; the stick the game asks for is drawn
// over the stage. The mouse keeps its own path (events.cpp): only a pointer that is not a mouse
// is a finger here.
#include <emscripten/emscripten.h>

#include "platform/web/web.h"
#include "platform/window.h"

namespace platform {
namespace web {
namespace {

// The page's listeners. A finger is followed by its pointer id from its pointerdown on the
// canvas or a bar to its pointerup, or its pointercancel (also when the stage loses the
// pointer) as a Cancel; a button is held from the first finger on it to the last one off. The
// default of a finger's pointerdown is prevented: no mouse events follow, nothing is selected.
// With Module.tavrelleTouches.release the back-end lets go of all of them.
EM_JS(void, listenToFingers, (), {
  var stage = document.getElementById("stage");
  var canvas = document.getElementById("canvas");
  if (!stage || !canvas) return;
  var fingers = {};
  var send = function(phase, id, at, time) {
    var s = stage.getBoundingClientRect();
    var c = canvas.getBoundingClientRect();
    _tavrelleWebTouch(phase, id, at[0] - s.left, at[1] - s.top, c.left - s.left, c.top - s.top, c.width, c.height,
                      time);
  };
  stage.addEventListener("pointerdown", function(e) {
    if (e.pointerType === "mouse" || (e.target !== canvas && e.target !== stage)) return;
    e.preventDefault();
    try { stage.setPointerCapture(e.pointerId); } catch (error) {}
    fingers[e.pointerId] = [e.clientX, e.clientY];
    send(0, e.pointerId, fingers[e.pointerId], e.timeStamp);
  });
  stage.addEventListener("pointermove", function(e) {
    if (!(e.pointerId in fingers)) return;
    fingers[e.pointerId] = [e.clientX, e.clientY];
    send(1, e.pointerId, fingers[e.pointerId], e.timeStamp);
  });
  var lift = function(phase) {
    return function(e) {
      if (!(e.pointerId in fingers)) return;
      var at = phase === 2 ? [e.clientX, e.clientY] : fingers[e.pointerId];
      delete fingers[e.pointerId];
      send(phase, e.pointerId, at, e.timeStamp);
    };
  };
  stage.addEventListener("pointerup", lift(2));
  stage.addEventListener("pointercancel", lift(3));
  stage.addEventListener("lostpointercapture", lift(3));

  var pressed = [];
  var holds = function(action) {
    return pressed.some(function(p) { return p[1] === action; });
  };
  var buttons = stage.querySelectorAll("button[data-row]");
  Array.prototype.forEach.call(buttons, function(button) {
    var action = Number(button.getAttribute("data-row"));  // the binding row it sends
    button.addEventListener("pointerdown", function(e) {
      e.preventDefault();
      try { button.setPointerCapture(e.pointerId); } catch (error) {}
      if (!holds(action)) _tavrelleWebControl(action, 1, e.timeStamp);
      pressed.push([e.pointerId, action]);
    });
    var release = function(e) {
      var before = pressed.length;
      pressed = pressed.filter(function(p) { return p[0] !== e.pointerId || p[1] !== action; });
      if (pressed.length !== before && !holds(action)) _tavrelleWebControl(action, 0, e.timeStamp);
    };
    button.addEventListener("pointerup", release);
    button.addEventListener("pointercancel", release);
    button.addEventListener("lostpointercapture", release);
    // A press without a pointer: the keyboard's or an assistive technology's.
    button.addEventListener("click", function(e) {
      if (e.detail !== 0) return;
      _tavrelleWebControl(action, 1, e.timeStamp);
      _tavrelleWebControl(action, 0, e.timeStamp);
    });
  });

  Module["tavrelleTouches"] = {
    release: function() {
      var held = fingers;
      fingers = {};
      for (var id in held) send(3, Number(id), held[id], 0);
      var actions = pressed.map(function(p) { return p[1]; });
      pressed = [];
      actions.forEach(function(action, i) {
        if (actions.indexOf(action) === i) _tavrelleWebControl(action, 0, 0);
      });
    }
  };
});

EM_JS(void, releaseFingers, (), {
  if (Module["tavrelleTouches"]) Module["tavrelleTouches"].release();
});

// The canvas's box on the stage, into box[0..3]: left, top, width, height.
EM_JS(void, readCanvasBox, (float* box), {
  var stage = document.getElementById("stage");
  var canvas = document.getElementById("canvas");
  var s = stage ? stage.getBoundingClientRect() : { left: 0, top: 0 };
  var c = canvas.getBoundingClientRect();
  HEAPF32[box >> 2] = c.left - s.left;
  HEAPF32[(box >> 2) + 1] = c.top - s.top;
  HEAPF32[(box >> 2) + 2] = c.width;
  HEAPF32[(box >> 2) + 3] = c.height;
});

// The ring centred on (x, y) and its thumb on (thumbX, thumbY), CSS pixels on the stage.
EM_JS(void, placeStick, (int shown, float x, float y, float radius, float thumbX, float thumbY), {
  var ring = document.getElementById("stick");
  var thumb = document.getElementById("stick-thumb");
  if (!ring || !thumb) return;
  ring.hidden = !shown;
  if (!shown) return;
  ring.style.left = (x - radius) + "px";
  ring.style.top = (y - radius) + "px";
  ring.style.width = ring.style.height = (2 * radius) + "px";
  thumb.style.left = (thumbX - x + radius) + "px";
  thumb.style.top = (thumbY - y + radius) + "px";
});

}  // namespace

void installTouches() { listenToFingers(); }

void releaseTouches() { releaseFingers(); }

}  // namespace web

// The game asks only when the stick changed.
void showTouchStick(const TouchStick& stick) {
  float box[4] = {};
  if (stick.shown) web::readCanvasBox(box);
  const web::StageStick shown = web::stickOnStage(stick, {box[0], box[1], box[2], box[3]});
  web::placeStick(shown.shown, shown.centreX, shown.centreY, shown.radius, shown.thumbX, shown.thumbY);
}

}  // namespace platform

// The page's listeners call in here.
extern "C" {

// `timeStamp`: the event's, in milliseconds (0 for a release the back-end asked for).
EMSCRIPTEN_KEEPALIVE void tavrelleWebTouch(int phase, int id, float x, float y, float canvasLeft, float canvasTop,
                                           float canvasWidth, float canvasHeight, double timeStamp) {
  using namespace platform;
  if (phase < 0 || phase > static_cast<int>(TouchPhase::Cancel)) return;
  Touch touch;
  const web::CanvasBox canvas{canvasLeft, canvasTop, canvasWidth, canvasHeight};
  if (phase == static_cast<int>(TouchPhase::Down)) web::fingerDown();
  if (!web::touchOnStage(static_cast<TouchPhase>(phase), id, x, y, canvas, touch)) return;
  if (!web::gameCanRun()) return;
  web::InGame inGame;
  report(web::callbacks(), touchOf(touch, web::eventTime(timeStamp)));
}

// A page button by its binding row.
EMSCRIPTEN_KEEPALIVE void tavrelleWebControl(int row, int down, double timeStamp) {
  using namespace platform;
  if (!web::gameCanRun()) return;
  web::InGame inGame;
  report(web::callbacks(), buttonOf(down != 0, Source::PageButton, row, web::eventTime(timeStamp)));
}

}  // extern "C"
