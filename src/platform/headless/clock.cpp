#include "platform/clock.h"
#include "platform/headless/headless.h"

namespace platform {
namespace {
uint64_t gCounter = 0;
uint64_t gStep = 0;  // added after every read, for tests that time the parts of a frame
}

uint64_t counter() {
  const uint64_t now = gCounter;
  gCounter += gStep;
  return now;
}
uint64_t counterFrequency() { return headless::kCounterFrequency; }

namespace headless {
void setCounter(uint64_t ticks) { gCounter = ticks; }
void advanceSeconds(double seconds) { gCounter += static_cast<uint64_t>(seconds * kCounterFrequency + 0.5); }
uint64_t currentCounter() { return gCounter; }
void setCounterStepPerRead(uint64_t ticks) { gStep = ticks; }
}  // namespace headless

}  // namespace platform
