// The start-up in the browser: a few steps per task, so that no task holds the page for long
// (the page paints, takes its events and answers between them); the game's first animation
// frame comes after the last.
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include "platform/start_up.h"
#include "platform/web/web.h"

namespace platform {
namespace {

// A task runs steps while the time taken and the last step's time stay within this: a phone's
// CPU, four times slower, then holds the page for less than the 50 ms of a long task.
constexpr double kTaskBudgetMs = 10;

struct {
  void* user = nullptr;
  StartUpLeft (*step)(void*) = nullptr;
  void (*started)(void*) = nullptr;
} gStartUp;

// A step that waits ends the task: what it waits for comes between tasks.
void runSteps(void*) {
  if (!web::gameCanRun()) return;
  web::InGame inGame;
  const double begin = emscripten_get_now();
  double now = begin, last = 0;
  StartUpLeft left = StartUpLeft::Steps;
  while (left == StartUpLeft::Steps && now - begin + last < kTaskBudgetMs) {
    left = gStartUp.step(gStartUp.user);
    const double after = emscripten_get_now();
    last = after - now;
    now = after;
  }
  if (left == StartUpLeft::None) gStartUp.started(gStartUp.user);
  else emscripten_set_timeout(runSteps, 0, nullptr);
}

}  // namespace

void runStartUp(void* user, StartUpLeft (*step)(void* user), void (*started)(void* user)) {
  gStartUp = {user, step, started};
  emscripten_set_timeout(runSteps, 0, nullptr);
}

}  // namespace platform
