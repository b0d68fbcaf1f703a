#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace KelvoGame::SdkSupportNS {

// A local date and time of day stored as text, "2026-03-16 00:00:00".
namespace DateTimeText {
std::string Format(std::chrono::local_seconds time);
// Only the form Format writes, with a real date and time of day; anything else is none.
std::optional<std::chrono::local_seconds> Parse(std::string_view text);
}  // namespace DateTimeText

}  // namespace KelvoGame::SdkSupportNS
