/*
 * Converts local times to fixed-width text and back, to whole seconds. Parse first checks each
 * character against the shape, so Digits can read by position without handling errors itself, and
 * only then tests the numbers as a date and a clock time.
 */
#include "app/sdk/DateTimeText.h"

#include <charconv>
#include <cstdio>

namespace KelvoGame::SdkSupportNS {
namespace {

constexpr std::string_view kShape = "0000-00-00 00:00:00";  // 0: a digit; any other: itself

// The number of `length` digits at `at`; the shape has been checked.
int Digits(std::string_view text, std::size_t at, std::size_t length) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + length, value);
    return value;
}

}  // namespace

std::string DateTimeText::Format(std::chrono::local_seconds time) {
    using namespace std::chrono;
    // Rounding is toward the earlier day, so the clock part is never negative: one second before
    // 1970-01-01 gives 1969-12-31 and 23:59:59.
    const local_days date = floor<days>(time);
    const year_month_day ymd{date};
    const hh_mm_ss<seconds> clock{time - date};
    char text[32];
    // Only years 0 to 9999 come out in a form Parse accepts.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<std::chrono::local_seconds> DateTimeText::Parse(std::string_view text) {
    using namespace std::chrono;
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool fits = kShape[i] == '0' ? (text[i] >= '0' && text[i] <= '9') : text[i] == kShape[i];
        if (!fits) return std::nullopt;
    }
    const year_month_day date{year{Digits(text, 0, 4)}, month{static_cast<unsigned>(Digits(text, 5, 2))},
                              day{static_cast<unsigned>(Digits(text, 8, 2))}};
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    // Digits in the right places can still name no real time: 2026-02-30 fails ok() and 24:00:00
    // fails the hour test.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return local_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace KelvoGame::SdkSupportNS
