/*
 * Every reading goes through Now(), which gives the time held in s_fixed while there is one and
 * the system clock otherwise, so fixing the clock moves the epoch seconds and the local calendar
 * together. LocalNow and FixLocal convert in opposite directions between an instant and local
 * fields, both by the C library's time zone rules.
 */
#include "engine/runtime/WallClock.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

std::optional<WallClock::TimePoint> s_fixed;

}  // namespace

WallClock::TimePoint WallClock::Now() {
    return s_fixed ? *s_fixed : std::chrono::system_clock::now();
}

std::int64_t WallClock::SecondsSinceEpoch() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

std::chrono::local_seconds WallClock::LocalNow() {
    using namespace std::chrono;
    const std::time_t now = system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 1 is February 2024.
    const local_days date{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return date + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

void WallClock::Fix(TimePoint time) {
    s_fixed = time;
}

void WallClock::FixLocal(std::chrono::local_seconds time) {
    using namespace std::chrono;
    // Rounds down, not towards zero, so time - date is a time of day even before 1970.
    const local_days date = floor<days>(time);
    const year_month_day ymd{date};
    const hh_mm_ss<seconds> clock{time - date};
    std::tm local{};
    local.tm_year = static_cast<int>(ymd.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    local.tm_hour = static_cast<int>(clock.hours().count());
    local.tm_min = static_cast<int>(clock.minutes().count());
    local.tm_sec = static_cast<int>(clock.seconds().count());
    local.tm_isdst = -1;  // the zone says whether summer time holds on that date
    Fix(system_clock::from_time_t(std::mktime(&local)));
}

void WallClock::Release() {
    s_fixed.reset();
}

}  // namespace engine
