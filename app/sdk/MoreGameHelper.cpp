/*
 * Keeps a stored count of opens and a timer that gives one back while the count is below the cap.
 * Each change writes the count first and then decides whether a timer must start, since that
 * decision reads the stored value. Losing focus saves the time left with the wall-clock time and
 * stops the timer; Start and regained focus turn the time passed since into opens and a shortened
 * timer.
 */
#include "app/sdk/MoreGameHelper.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "app/PreferenceKeys.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/Preferences.h"

namespace KelvoGame::SdkSupportNS {
namespace {

namespace PreferenceKeys = Bubble::PreferenceKeys;
using engine::Preferences;

constexpr std::string_view kNoTime = "-1";

// The stored clock time: whole seconds since 1970, or none for "-1" and for a text that is not such a
// number (which, read as 0, would count half a century away and refill every open at once).
std::optional<std::int64_t> StoredClockTime() {
    const std::string text = Preferences::GetString(PreferenceKeys::CurrentSystemTimeGameMore, kNoTime);
    if (text == kNoTime) return std::nullopt;
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars stops at the first character that is not a digit, so the end test is what refuses
    // a text like 12x.
    if (error != std::errc() || end != text.data() + text.size() || seconds < 0) {
        engine::Log::Warning("\"", PreferenceKeys::CurrentSystemTimeGameMore, "\" holds no time: \"", text,
                             "\"; counted as no time away");
        return std::nullopt;
    }
    return seconds;
}

}  // namespace

int MoreGameHelper::GetMoreGameCount() const {
    return Preferences::GetInt(PreferenceKeys::AdGameMore, MAX_MORE_COUNT);
}

bool MoreGameHelper::ConsumeMoreGame() {
    const int count = GetMoreGameCount();
    if (count <= 0) return false;
    StoreCount(count - 1);
    // A count above the cap can still be at the cap after a spend, and then no timer may run.
    if (_remainTimeInSecond > 0.0f && count - 1 >= MAX_MORE_COUNT) StopTimer();
    StartTimerIfNeeded();
    if (m_moreGameChangedCallback) m_moreGameChangedCallback(count - 1);
    return true;
}

int MoreGameHelper::AddMoreGame(int count) {
    const int added = count + GetMoreGameCount();
    StoreCount(added);
    if (_remainTimeInSecond > 0.0f && added >= MAX_MORE_COUNT) StopTimer();
    StartTimerIfNeeded();
    if (m_moreGameChangedCallback) m_moreGameChangedCallback(added);
    return added;
}

int MoreGameHelper::AddMoreGameIsLimit(int count) {
    const int stored = GetMoreGameCount();
    // A count above the cap, which AddMoreGame allows, stays stored as it is, though the answer is
    // the cap.
    if (stored >= MAX_MORE_COUNT) return MAX_MORE_COUNT;
    return AddMoreGame(std::min(count, MAX_MORE_COUNT - stored));
}

void MoreGameHelper::StartTimerIfNeeded() {
    if (_remainTimeInSecond <= 0.0f && GetMoreGameCount() < MAX_MORE_COUNT) RunTimer(MAX_MORE_TIME);
}

void MoreGameHelper::SaveData() {
    const bool counting = _remainTimeInSecond > 0.0f;
    Preferences::SetFloat(PreferenceKeys::RemainTimeForGameMore, counting ? _remainTimeInSecond : 0.0f);
    Preferences::SetString(
        PreferenceKeys::CurrentSystemTimeGameMore,
        counting ? std::to_string(engine::WallClock::SecondsSinceEpoch()) : std::string(kNoTime));
    Preferences::Save();
}

void MoreGameHelper::ResumeMoreGameFromData() {
    // A running timer already counts this time; going on would credit it twice.
    if (_remainTimeInSecond > 0.0f) return;
    int count = GetMoreGameCount();
    if (count >= MAX_MORE_COUNT) {
        SaveData();
        return;
    }
    if (count < 0) {
        StoreCount(0);
        count = 0;
    }
    float left = Preferences::GetFloat(PreferenceKeys::RemainTimeForGameMore, 0.0f);
    if (left <= 0.0f || left > MAX_MORE_TIME) left = MAX_MORE_TIME;
    const std::int64_t now = engine::WallClock::SecondsSinceEpoch();
    const std::optional<std::int64_t> then = StoredClockTime();
    // A clock set back since the save counts as no time away.
    const double elapsed = then && now > *then ? static_cast<double>(now - *then) : 0.0;
    // With 40 s left, 25 s away leaves a timer of 15 s; 100 s away goes on below with 60 s
    // unspent.
    if (elapsed < left) {
        RunTimer(left - static_cast<float>(elapsed));
        return;
    }
    StopTimer();
    // The first open back costs what was left of the timer, each further one a full period.
    const int missing = MAX_MORE_COUNT - count;
    double unspent = elapsed - left;
    int regenerated = 1;
    // With the cap at 1, missing is 1 here and the loop does not run; it matters only for a higher
    // cap.
    while (regenerated < missing && unspent >= MAX_MORE_TIME) {
        unspent -= MAX_MORE_TIME;
        ++regenerated;
    }
    // The shortened timer must be set before AddMoreGame, which would otherwise start a full
    // period.
    if (regenerated < missing) RunTimer(MAX_MORE_TIME - static_cast<float>(unspent));
    AddMoreGame(regenerated);
}

void MoreGameHelper::Awake() {
    s_instance = this;
}

void MoreGameHelper::Start() {
    ResumeMoreGameFromData();
}

void MoreGameHelper::FixedUpdate() {
    if (!_isRunnig) return;
    _remainTimeInSecond -= engine::Time::deltaTime();
    if (_remainTimeInSecond <= 0.0f) {
        // Stopped first because AddMoreGame stops only a timer with time left; at the cap,
        // _isRunnig would otherwise stay true.
        StopTimer();
        AddMoreGameIsLimit(1);
    } else if (m_timerUpdateCallback) {
        m_timerUpdateCallback(_remainTimeInSecond);
    }
}

void MoreGameHelper::OnApplicationFocus(bool focused) {
    if (focused) {
        ResumeMoreGameFromData();
        return;
    }
    // Saved before the stop, which clears the time left; stopped so that ResumeMoreGameFromData
    // does not return early on the next focus.
    SaveData();
    StopTimer();
}

void MoreGameHelper::StopTimer() {
    _isRunnig = false;
    _remainTimeInSecond = 0.0f;
}

void MoreGameHelper::RunTimer(float seconds) {
    _isRunnig = true;
    _remainTimeInSecond = seconds;
}

void MoreGameHelper::StoreCount(int count) {
    Preferences::SetInt(PreferenceKeys::AdGameMore, count);
    Preferences::Save();
}

}  // namespace KelvoGame::SdkSupportNS
