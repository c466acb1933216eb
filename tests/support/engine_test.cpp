/*
 * Moves the engine on in frames of fixed length, so game time depends on the number of frames and
 * not on the machine's speed.
 */
#include "support/engine_test.h"

#include <thread>

namespace oncoming {

void EngineTest::Step(int frames, Drawing drawing) {
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(kFrame, drawing);
        // While something needs real time, each frame also lasts its length on the clock.
        if (RealTimeHold::Any()) std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrame));
    }
}

void EngineTest::Wait(float seconds) { Step(RoundToInt(seconds / kFrame)); }

bool EngineTest::WaitUntil(const std::function<bool()>& holds, float seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (const double deadline = Time::Now() + seconds; !holds(); Step()) {
        if (Time::Now() > deadline) return false;
    }
    return true;
}

}  // namespace oncoming
