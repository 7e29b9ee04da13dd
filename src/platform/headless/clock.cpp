#include "platform/clock.h"
#include "platform/headless/headless.h"

namespace platform {
namespace {
uint64_t gCounter = 0;
}

uint64_t counter() { return gCounter; }
uint64_t counterFrequency() { return headless::kCounterFrequency; }

namespace headless {
void setCounter(uint64_t ticks) { gCounter = ticks; }
void advanceSeconds(double seconds) { gCounter += static_cast<uint64_t>(seconds * kCounterFrequency + 0.5); }
uint64_t currentCounter() { return gCounter; }
}  // namespace headless

}  // namespace platform
