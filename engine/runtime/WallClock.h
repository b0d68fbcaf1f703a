#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// The calendar: the time of day and the date, for what the game keeps across runs of the app (once a
// day, a timer that goes on while the app is closed). Frame timing is Time's, not this. The headless
// world fixes it, so no test reads the real clock. Main thread only.
namespace WallClock {
using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
// Whole seconds since 1970-01-01 00:00:00 UTC.
std::int64_t SecondsSinceEpoch();
// The date and time of day in the machine's zone, as a wall calendar reads: a day is 24 hours even
// when summer time starts or ends in it.
std::chrono::local_seconds LocalNow();

// Now() gives `time` until the clock is fixed again or released.
void Fix(TimePoint time);
// Fixed at a local date and time of day of the machine's zone.
void FixLocal(std::chrono::local_seconds time);
void Release();
}  // namespace WallClock

}  // namespace engine
