// Fingers on the stage (the canvas and the black bars beside it) and the page's on-screen
// buttons become the game's touches and control buttons; the stick the game asks for is drawn
// over the stage. The page follows the fingers and draws the stick; the mouse keeps its own
// path (events.cpp).
#include <emscripten/emscripten.h>

#include "platform/web/web.h"
#include "platform/window.h"

namespace platform {
namespace web {
namespace {

// The page's listeners (index.html) send fingers and the page's buttons here; with
// releaseFingers the page lets go of all they hold.
EM_JS(void, listenToFingers, (), { Module["page"]["listenToFingers"](_tavrelleWebTouch, _tavrelleWebControl); });

EM_JS(void, releaseFingers, (), { Module["page"]["releaseFingers"](); });

// The canvas's box on the stage, into box[0..3]: left, top, width, height.
EM_JS(void, readCanvasBox, (float* box), { HEAPF32.set(Module["page"]["canvasBox"](), box >> 2); });

EM_JS(int, coarsePointer, (), { return matchMedia("(pointer: coarse)").matches ? 1 : 0; });

EM_JS(void, placeStick, (int shown, float x, float y, float radius, float thumbX, float thumbY), {
  Module["page"]["placeStick"](shown, x, y, radius, thumbX, thumbY);
});

}  // namespace

void installTouches() { listenToFingers(); }

void releaseTouches() { releaseFingers(); }

void pointerOnCanvas(double x, double y, int& frameX, int& frameY) {
  float box[4] = {};
  readCanvasBox(box);
  Touch at;
  if (!touchOnStage(TouchPhase::Down, 0, static_cast<float>(x) + box[0], static_cast<float>(y) + box[1],
                    {box[0], box[1], box[2], box[3]}, at))
    return;
  frameX = static_cast<int>(at.x);
  frameY = static_cast<int>(at.y);
}

}  // namespace web

// The game asks only when the stick changed.
// The page's own test for its touch controls (index.html's "pointer: coarse").
bool touchScreen() { return web::coarsePointer() != 0; }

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
