/*
 * Turns the game's advert, event and offer requests into calls on one platform object, made by the
 * first request or by Awake, whichever comes first. Plain requests pass straight through
 * GetAdInstance, with enum values turned into integers; the banner, daily video, once-only event
 * and offer methods add rules of their own. Preferences remember between runs which events were
 * sent and on which day a video was last asked for. Answers return separately through the message
 * table: a watched video raises an event, and an offer reward goes to the one callback stored by
 * ShowOffer.
 */
#include "app/sdk/SdkSupportManager.h"

#include <charconv>
#include <chrono>
#include <utility>

#include "app/AdjustEventInfo.h"
#include "app/PreferenceKeys.h"
#include "app/sdk/AndroidAdImpl.h"
#include "app/sdk/DateTimeText.h"
#include "app/sdk/DummyAdImpl.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MessageTable.h"
#include "engine/storage/Preferences.h"

namespace KelvoGame::SdkSupportNS {
namespace {

using Bubble::AdjustEventInfo;
namespace PreferenceKeys = Bubble::PreferenceKeys;
using engine::Preferences;

// The numbers are what the platform receives, so renumbering PlcType changes the page asked for:
// HOME travels as 2.
int ToInt(SdkSupportManager::PlcType type) {
    return static_cast<int>(type);
}

int ToInt(SdkSupportManager::OfferAdTaskType type) {
    return static_cast<int>(type);
}

// The whole text as a decimal integer; 0 when it is not one.
int ParseCoins(std::string_view text) {
    // from_chars stops at the first character that is no digit, so "50 " or "12a" leaves `end`
    // short of the text's end and gives 0. A number too large for int sets `error` and gives 0 as
    // well. A leading minus is read, so the caller must still refuse negative results.
    int coins = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), coins);
    return error == std::errc() && end == text.data() + text.size() ? coins : 0;
}

}  // namespace

// Requests may come before Awake, so the platform is made on demand. MakeAdInstance falls back to
// DummyAdImpl, which is why the pointer can be dereferenced without another check.
SdkPlatform& SdkSupportManager::GetAdInstance() {
    if (!m_adInstance) MakeAdInstance();
    return *m_adInstance;
}

void SdkSupportManager::ShowGameAd(int order, PlcType pageType) {
    GetAdInstance().ShowInterstitial(order, ToInt(pageType));
}

void SdkSupportManager::ShowBanner() {
    GetAdInstance().ShowBanner();
}

void SdkSupportManager::HideBanner() {
    GetAdInstance().HideBanner();
}

bool SdkSupportManager::GetNativeLoaded(PlcType pageType) {
    return GetAdInstance().IsNativeLoaded(ToInt(pageType));
}

void SdkSupportManager::ShowNative(PlcType pageType, int width, int height, int x, int y) {
    GetAdInstance().ShowNative(ToInt(pageType), width, height, x, y);
}

void SdkSupportManager::NativeAdHide() {
    GetAdInstance().HideNative();
}

bool SdkSupportManager::GetNativeWithBanner() {
    return GetAdInstance().CanShowNativeWithBanner();
}

bool SdkSupportManager::GetNativeWithPlc() {
    return GetAdInstance().CanShowNativeWithInterstitial();
}

bool SdkSupportManager::IsGiftboxAvailabled() {
    return GetAdInstance().IsGiftboxAvailable();
}

bool SdkSupportManager::IsVideoAdAvailable() {
    return GetAdInstance().IsVideoAvailable();
}

bool SdkSupportManager::HaveIconAd() {
    return GetAdInstance().CanShowIconPush();
}

void SdkSupportManager::HideDevIconAd() {
    GetAdInstance().HideIconPush();
}

void SdkSupportManager::SetResumeAdOffNextTime() {
    GetAdInstance().SetResumeAdOffNextTime();
}

void SdkSupportManager::ShowExitDialog() {
    GetAdInstance().ShowExitDialog();
}

bool SdkSupportManager::HasMoreGame() {
    return GetAdInstance().CanShowMoreGame();
}

void SdkSupportManager::ShowMoreGame() {
    GetAdInstance().ShowMoreGame();
}

bool SdkSupportManager::HasOffer(OfferAdTaskType taskType) {
    return GetAdInstance().HasOffer(ToInt(taskType));
}

void SdkSupportManager::ExeActiveTaskReward() {
    GetAdInstance().ExeActiveTaskReward();
}

void SdkSupportManager::SetNoAd() {
    GetAdInstance().SetNoAd();
}

bool SdkSupportManager::NeedShowNativeAd(PlcType type, bool requestPlc, bool canShowBanner) {
    const bool loaded = GetNativeLoaded(type);
    // With requestPlc the banner goes away whatever the answer is, and canShowBanner is not looked
    // at.
    if (requestPlc) {
        HideBanner();
        const bool withInterstitial = GetNativeWithPlc();  // asked even when nothing is loaded
        return loaded && withInterstitial;
    }
    // A loaded native advert is shown in either case; the two flags decide only whether the banner
    // stays beside it.
    if (loaded) {
        if (GetNativeWithBanner() && canShowBanner) {
            ShowBanner();
        } else {
            HideBanner();
        }
        return true;
    }
    // Without a native advert the banner may take its place. When canShowBanner is false, no
    // banner call is made here and it stays as it was.
    if (canShowBanner) ShowBanner();
    return false;
}

void SdkSupportManager::ShowDevIconAd(float screenX, float screenY, float pixelW, float pixelH) {
    // ShowIconPush wants the top-left corner, so half the size is taken off the centre: an 80 by
    // 40 icon centred at (200, 100) goes to (160, 80).
    GetAdInstance().ShowIconPush(screenX - pixelW * 0.5f, screenY - pixelH * 0.5f, pixelW, pixelH);
}

void SdkSupportManager::PlayVideo() {
    using namespace std::chrono;
    // Local midnight, so the day changes with the player's clock and not with UTC.
    const local_days today = floor<days>(engine::WallClock::LocalNow());
    const std::string stored = Preferences::GetString(PreferenceKeys::LastPlayVideoTimeKey, "");
    const std::optional<local_seconds> last = DateTimeText::Parse(stored);
    // A text that is not a date counts as no video yet: otherwise one broken value would keep the
    // first-video-of-the-day event from ever being sent again.
    if (!stored.empty() && !last)
        engine::Log::Warning("\"", PreferenceKeys::LastPlayVideoTimeKey, "\" holds no date: \"", stored,
                             "\"; counted as no video yet");
    // This method stores a midnight, so the difference comes out in whole days: 0 for a second
    // video today, 1 after one yesterday. A clock set back gives a negative count and sends no
    // first-video event.
    if (!last || duration_cast<days>(today - *last).count() > 0)
        SendAdjustEvent(AdjustEventInfo::Instance().video_user);
    SendAdjustEvent(AdjustEventInfo::Instance().video_times);
    // The day is saved before the video is asked for, so a request counts even if the video is not
    // watched to the end.
    Preferences::SetString(PreferenceKeys::LastPlayVideoTimeKey, DateTimeText::Format(today));
    Preferences::Save();
    GetAdInstance().PlayVideo();
}

void SdkSupportManager::SendAdjustEvent(const std::string& eventId) {
    if (eventId.empty()) {
        engine::Log::Warning("set event id is empty!");
        return;
    }
    GetAdInstance().SendAdjustEvent(eventId);
}

void SdkSupportManager::SendOnceEvent(const std::string& eventName) {
    // Checked here too, although SendAdjustEvent refuses an empty name: otherwise the flag below
    // would be written under the bare prefix.
    if (eventName.empty()) {
        engine::Log::Warning("set event name is empty!");
        return;
    }
    const std::string key = std::string(PreferenceKeys::OnceEventPrefix) + eventName;
    if (Preferences::GetInt(key, 0) == 1) return;
    SendAdjustEvent(eventName);
    // Set after the send, so a run that ends between the two sends the event again next time
    // instead of losing it.
    Preferences::SetInt(key, 1);
    Preferences::Save();
}

void SdkSupportManager::SendSpecialLevelEvent(int level) {
    const AdjustEventInfo& events = AdjustEventInfo::Instance();
    // May be called on every pass of a level: SendOnceEvent drops the repeats, and other levels
    // send nothing.
    switch (level) {
        case 1:
            SendOnceEvent(events.m_android_Event_Pass_Guid_Level);
            break;
        case 10:
            SendOnceEvent(events.m_android_Event_Pass_10_Level_Guid);
            break;
        case 30:
            SendOnceEvent(events.m_android_Event_Pass_30_Level_Guid);
            break;
        case 75:
            SendOnceEvent(events.m_android_Event_Passed_Hard_Level);
            break;
        default:
            break;
    }
}

void SdkSupportManager::ShowOffer(OfferAdTaskType taskType, RewardCallback rewardCallback) {
    // Stored before the request, so that even an answer arriving during ShowOffer finds it. A
    // second offer replaces a callback still waiting; only the latest is kept.
    m_onOfferAdRewardCompeted = std::move(rewardCallback);
    GetAdInstance().ShowOffer(ToInt(taskType));
}

void SdkSupportManager::ForgetOfferReward(const void* target) {
    // Only the owner's callback is dropped, so an object going away does not cancel an offer that
    // another one has opened since.
    if (m_onOfferAdRewardCompeted && m_onOfferAdRewardCompeted.Target() == target)
        m_onOfferAdRewardCompeted = {};
}

void SdkSupportManager::OnSdkCallbackVideoWatchCompleted(const std::string& msg) {
    engine::Log::Info("OnSdkCallbackVideoWatchCompleted:================>called msg =", msg);
    // The message text is only logged; its arrival alone means the video was watched.
    m_onVideoWatchCompletedEvent.Raise(true);
}

void SdkSupportManager::OnSdkOfferRewardCompleted(const std::string& msg) {
    engine::Log::Info("OnSdkOfferRewardCompleted:================>called coins =", msg);
    const int coins = ParseCoins(msg);
    // An unreadable, zero or negative amount leaves the callback in place, so a valid message can
    // still pay it. The same holds for an amount above the limit: 10000 is paid, 10001 is not.
    if (coins <= 0) return;
    // The message comes from outside the game: a repeat would pay an offer twice, and a huge number
    // would hand out a fortune.
    if (coins > MaxOfferReward) {
        engine::Log::Warning("offer reward of ", coins, " coins is above ", MaxOfferReward, "; nothing paid");
        return;
    }
    if (!m_onOfferAdRewardCompeted) {
        engine::Log::Warning("offer reward of ", coins, " coins with no offer waiting for it; nothing paid");
        return;
    }
    // The member is emptied before the call. A callback that opens the next offer thus keeps its
    // new callback, and a repeated message finds nothing to pay.
    std::exchange(m_onOfferAdRewardCompeted, {})(coins);
}

const engine::MessageTable* SdkSupportManager::messageTable() const {
    // Built once and static, so the returned pointer stays valid. The names must match the
    // messages sent by the Android layer letter for letter.
    static const engine::MessageTable table{{
        {"OnSdkCallbackVideoWatchCompleted", &SdkSupportManager::OnSdkCallbackVideoWatchCompleted},
        {"OnSdkOfferRewardCompleted", &SdkSupportManager::OnSdkOfferRewardCompleted},
    }};
    return &table;
}

void SdkSupportManager::Awake() {
    // A wrong object name only warns, because requests to the platform work without it; just the
    // answers get lost.
    if (gameObject()->name() != ObjectName)
        engine::Log::Warning("SdkSupportManager is on \"", gameObject()->name(),
                             "\"; the Android layer's answers go to \"", ObjectName,
                             "\" and will not reach it");
    // An earlier request may have made the platform already; that one is kept.
    if (!m_adInstance) MakeAdInstance();
}

void SdkSupportManager::MakeAdInstance() {
    m_adInstance = AndroidAdImpl::Create();
    if (m_adInstance) return;
    engine::Log::Warning(
        "SdkSupportManager: the Android layer cannot be reached; adverts and events are off");
    // From here on the pointer is set, so the Android layer is not tried again by this manager.
    m_adInstance = std::make_unique<DummyAdImpl>();
}

}  // namespace KelvoGame::SdkSupportNS
