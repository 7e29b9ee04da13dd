#include "support/random_input.h"

#include <random>

#include "platform/keys.h"

using platform::headless::InputScript;
using platform::headless::ScriptEvent;

InputScript randomInputScript(uint32_t seed, double seconds) {
  namespace key = platform::key;
  constexpr int kMovementKeys[] = {key::W, key::A, key::S, key::D, key::Up, key::Down,
                                   key::Left, key::Right, key::Space, key::Control};
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> gap(0.005, 0.4);
  std::uniform_int_distribution<int> choice(0, 99);
  std::uniform_int_distribution<int> delta(-30, 30);
  InputScript script;
  bool held[10] = {};
  for (double t = 0.1; t < seconds; t += gap(random)) {
    ScriptEvent e;
    e.time = t;
    const int c = choice(random);
    if (c < 30) {
      const int k = choice(random) % 10;
      e.type = held[k] ? ScriptEvent::Type::KeyUp : ScriptEvent::Type::KeyDown;
      e.a = kMovementKeys[k];
      held[k] = !held[k];
    } else if (c < 60) {
      e.type = ScriptEvent::Type::Move;
      e.a = delta(random);
      e.b = delta(random);
    } else if (c < 78) {
      e.type = ScriptEvent::Type::Press;
      e.a = 0;
    } else if (c < 86) {
      e.type = ScriptEvent::Type::Press;
      e.a = 1;
    } else if (c < 90) {
      e.type = ScriptEvent::Type::KeyDown;
      e.a = key::T;
    } else if (c < 93) {
      e.type = ScriptEvent::Type::KeyDown;
      e.a = key::R;
    } else if (c < 97) {
      e.type = ScriptEvent::Type::Wheel;
      e.a = choice(random) % 3 - 1;
    } else {
      e.type = ScriptEvent::Type::FocusLost;
      for (bool& h : held) h = false;
    }
    script.events.push_back(e);
  }
  return script;
}
