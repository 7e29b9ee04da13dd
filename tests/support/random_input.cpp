/*
 * Builds a timed list of input events from a seeded generator, stepping 5 to 400 ms between events
 * until the given length is reached. The held flags carry key state from one event to the next.
 */
#include "support/random_input.h"

#include <random>

#include "platform/keys.h"

using platform::headless::InputScript;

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
    using namespace platform;
    InputEvent e;
    const int c = choice(random);
    // The thresholds are cumulative percentages: 30 in 100 events are movement keys, the next 30
    // mouse moves, and so on.
    if (c < 30) {
      const int k = choice(random) % 10;
      e = buttonOf(!held[k], Source::Key, kMovementKeys[k], t);
      held[k] = !held[k];
    } else if (c < 60) {
      // Drawn in its own statement because argument evaluation order is unspecified, and a swap
      // would change the script for a seed.
      const int dx = delta(random);
      e = mouseMoveOf(dx, delta(random), t);
    } else if (c < 78) {
      e = pressOf(Source::MouseButton, 0, t);
    } else if (c < 86) {
      e = pressOf(Source::MouseButton, 1, t);
    } else if (c < 90) {
      e = pressOf(Source::Key, key::T, t);
    } else if (c < 93) {
      e = pressOf(Source::Key, key::R, t);
    } else if (c < 97) {
      e = wheelOf(choice(random) % 3 - 1, t);
    } else {
      e = eventOf(EventKind::FocusLost, t);
      // After focus loss the next event for any key is a press again.
      for (bool& h : held) h = false;
    }
    script.events.push_back(e);
  }
  return script;
}
