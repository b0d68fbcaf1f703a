/*
 * Checks that the calendar clock stands still while frames are stepped and moves only when a test
 * fixes it anew. Local times are compared with local times, so the results do not depend on the
 * machine's time zone.
 */
#include <chrono>

#include "engine/runtime/WallClock.h"
#include "engine/testing/WorldTest.h"

namespace engine {
namespace {

using namespace std::chrono;

class WallClockTest : public testing::WorldTest {};

TEST_F(WallClockTest, HeadlessWorldFixesTheCalendarAndAFixedLocalTimeReadsBackWhateverTheZone) {
    EXPECT_EQ(WallClock::LocalNow(), kLocalStart);
    const std::int64_t start = WallClock::SecondsSinceEpoch();
    StepFrames(120);
    EXPECT_EQ(WallClock::SecondsSinceEpoch(), start) << "frames do not move the calendar";

    WallClock::Fix(WallClock::Now() + seconds{90});
    EXPECT_EQ(WallClock::SecondsSinceEpoch(), start + 90);
    EXPECT_EQ(WallClock::LocalNow(), kLocalStart + seconds{90});

    const local_seconds newYearsEve =
        local_days{year{2026} / 12 / 31} + hours{23} + minutes{59} + seconds{59};
    WallClock::FixLocal(newYearsEve);
    EXPECT_EQ(WallClock::LocalNow(), newYearsEve);
    // One second after 23:59:59 on 31 December must carry through the day, month and year, giving
    // midnight on 1 January 2027.
    WallClock::Fix(WallClock::Now() + seconds{1});
    EXPECT_EQ(WallClock::LocalNow(), local_days{year{2027} / 1 / 1});
}

}  // namespace
}  // namespace engine
