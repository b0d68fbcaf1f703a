#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// The calendar: the time of day and the date, for what the game keeps across runs of the app (once a
// day, a timer that goes on while the app is closed). Frame timing is Time's, not this. The headless
// world fixes it, so no test reads the real clock. Main thread only.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    WallClock() = delete;

    static TimePoint Now();
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t SecondsSinceEpoch();
    // The date and time of day in the machine's zone, as a wall calendar reads: a day is 24 hours even
    // when summer time starts or ends in it.
    static std::chrono::local_seconds LocalNow();

    // Now() gives `time` until the clock is fixed again or released.
    static void Fix(TimePoint time);
    // Fixed at a local date and time of day of the machine's zone.
    static void FixLocal(std::chrono::local_seconds time);
    static void Release();
};

}  // namespace engine
