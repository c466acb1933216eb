#include "app/playtest/frame_meter.h"
#include "game/support/game_test.h"

namespace oncoming {
namespace {

constexpr char kRaceAndBack[] = R"(load LocationPerformanceTest
until-text GO!
drive 240
load NetTest_Launcher
wait 1)";
/// What the allocator and the driver may still be settling; a leaked race is tens of megabytes.
constexpr float kLeeway = 10;  // MiB

class Memory : public GameTest {
protected:
    float ResidentAfterRaces(int races) {
        for (int race = 0; race < races; ++race) EXPECT_TRUE(Play(kRaceAndBack));
        return MeasureFrames(playtest->GetGame().GetEngine(), 0).rss_mb;
    }
};

TEST_F(Memory, RacesLeaveNothingBehind) {
    // The sanitizers keep freed memory back on purpose.
    if (__has_feature(address_sanitizer)) GTEST_SKIP();
    StartGame();
    const float settled = ResidentAfterRaces(2);
    const float later = ResidentAfterRaces(4);
    EXPECT_LT(later, settled + kLeeway) << "MiB after 2 races and after 6";
}

}  // namespace
}  // namespace oncoming
