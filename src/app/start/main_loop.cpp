#include "app/frame.h"
#include "app/actions.h"
#include "app/game.h"
#include "app/start/main_loop.h"
#include "platform/window.h"

namespace {
// Enough for the events of a slow frame: the record grows past it rather than lose one.
constexpr size_t kRecordCapacity = 1024;
}  // namespace

void registerInputCallbacks(Game& game) {
  game.inputRecord.reserve(kRecordCapacity);
  platform::InputCallbacks callbacks;
  callbacks.user = &game;
  callbacks.event = [](void* g, const platform::InputEvent& event) { recordInput(*static_cast<Game*>(g), event); };
  platform::setInputCallbacks(callbacks);
}

// The platform's loop: the frame first, then the messages, while `running` holds.
void runMainLoop(Game& game) {
  platform::setFrameCallback(&game, [](void* g) { updateAndDrawFrame(*static_cast<Game*>(g)); });
  platform::runLoop(game.running);
}
