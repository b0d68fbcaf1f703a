/*
 * Offers a free video for coins, limited by a daily count, a pause between videos and the
 * availability of an advert. `MayShow` joins these conditions; when they fail at the start, or
 * after a tap, the button is hidden and `Update` tests them again at intervals while
 * `m_isChecking` is set. A tap stores the count and the time in the preferences and starts the
 * video. The coins are paid later, when the SDK manager reports the video as watched.
 */
#include "ui/gameui/UIFreeVideoAds.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "app/Player.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/DateTimeText.h"
#include "app/sdk/SdkSupportManager.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/HintRewardCoinPopup.h"
#include "ui/gameui/SpinAnim.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

using engine::Preferences;
using std::chrono::local_seconds;

// The time of the last free video; none when there was none or the text does not read as a time.
std::optional<local_seconds> LastVideo() {
    return SdkSupportNS::DateTimeText::Parse(Preferences::GetString(UIFreeVideoAds::LAST_PLAY_DATE_TIME, ""));
}

// Compares calendar days in local time, not 24 hours: a video at 23:59 no longer counts as today's
// at 00:01, though the pause in seconds still applies.
bool IsToday(const std::optional<local_seconds>& time) {
    using std::chrono::days;
    return time && std::chrono::floor<days>(*time) == std::chrono::floor<days>(engine::WallClock::LocalNow());
}

// Today's count: the stored count belongs to the day of the last video, and a new day starts at 0.
int TodayCount() {
    return IsToday(LastVideo()) ? Preferences::GetInt(UIFreeVideoAds::ONE_DAY_PLAY_COUNT, 0) : 0;
}

long long SecondsSinceLastVideo() {
    const std::optional<local_seconds> last = LastVideo();
    // With no earlier video the largest value stands for "long ago", so the pause between videos
    // does not hold the first one back.
    if (!last) return std::numeric_limits<long long>::max();
    return std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::LocalNow() - *last).count();
}

SdkSupportNS::SdkSupportManager* Front() {
    return SdkSupportNS::SdkSupportManager::Instance();
}

}  // namespace

void UIFreeVideoAds::Start() {
    SetupVisibility();
    if (engine::Button* button = m_freeVideoButton.get())
        button->onClick().Subscribe(this, &UIFreeVideoAds::OnFreeVideoClick);
}

void UIFreeVideoAds::OnEnable() {
    if (SdkSupportNS::SdkSupportManager* front = Front())
        front->m_onVideoWatchCompletedEvent.Subscribe(this, &UIFreeVideoAds::OnVideoWatchCompleted);
}

// Goes through `HasInstance` first, so nothing is attempted if the manager has already gone when
// this object is disabled.
void UIFreeVideoAds::OnDisable() {
    if (SdkSupportNS::SdkSupportManager::HasInstance())
        SdkSupportNS::SdkSupportManager::Instance()->m_onVideoWatchCompletedEvent.Unsubscribe(
            this, &UIFreeVideoAds::OnVideoWatchCompleted);
}

bool UIFreeVideoAds::MayShow() const {
    SdkSupportNS::SdkSupportManager* front = Front();
    // `front` is tested before the call on it, so without an SDK manager the button stays hidden.
    return TodayCount() <= kMostCountOfADay && SecondsSinceLastVideo() >= FREE_BUTTON_INTERVAL && front &&
           front->IsVideoAdAvailable();
}

void UIFreeVideoAds::SetupVisibility() {
    const bool shown = MayShow();
    ShowButton(shown);
    if (!shown) CheckFreeVideoVisibility();
}

void UIFreeVideoAds::Update() {
    if (!m_isChecking) return;
    // Unscaled time keeps the checks running while game time is slowed or paused.
    m_timeSpace += engine::Time::unscaledDeltaTime();
    if (m_timeSpace <= kCheckSeconds) return;
    // Restarted whether or not the check succeeds, so a failed check is followed by a full
    // interval before the next.
    m_timeSpace = 0.0f;
    if (!MayShow()) return;
    ShowButton(true);
    m_isChecking = false;
}

void UIFreeVideoAds::ShowButton(bool shown) {
    if (engine::Button* button = m_freeVideoButton.get()) button->gameObject()->SetActive(shown);
    if (SpinAnim* glow = m_spinAnim.get()) glow->gameObject()->SetActive(shown);
}

// The order matters: the count is formed while the stored date is still that of the previous
// video. If the new date were written first, yesterday's count would be taken for today's and
// carried on.
void UIFreeVideoAds::OnFreeVideoClick() {
    ShowButton(false);
    CheckFreeVideoVisibility();
    // Formed from the stored count, so the limit holds however often the menu is entered.
    m_lastPlayTimesOneDay = IsToday(LastVideo()) ? Preferences::GetInt(ONE_DAY_PLAY_COUNT, 0) + 1 : 0;
    Preferences::SetInt(ONE_DAY_PLAY_COUNT, m_lastPlayTimesOneDay);
    Preferences::Save();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    if (SdkSupportNS::SdkSupportManager* front = Front()) front->PlayVideo();
    // The pause is counted from the tap, not from the end of the video, and applies even if the
    // video is not watched to its end.
    Preferences::SetString(LAST_PLAY_DATE_TIME,
                           SdkSupportNS::DateTimeText::Format(
                               std::chrono::floor<std::chrono::seconds>(engine::WallClock::LocalNow())));
    Preferences::Save();
}

void UIFreeVideoAds::OnVideoWatchCompleted(bool watched) {
    // A video that was broken off pays nothing.
    if (!watched || !Player::HasInstance()) return;
    Inventory& items = Player::Instance()->m_inventory;
    // Paid before the popup is looked up, so the player keeps the coins even if no popup can be
    // shown.
    items.SetItem(GameItem::Type::Coin, std::max(items.GetItemCount(GameItem::Type::Coin) + kRewardCoins, 0));
    UI::UIManager* popups = UI::UIManager::Instance();
    UI::UIPopup* shown = popups ? popups->ShowPopup(UI::UIPopupNameType::HintAwardCoin, false) : nullptr;
    // The popup would otherwise show whatever amount it showed last.
    if (auto* reward = shown ? shown->GetComponent<HintRewardCoinPopup>() : nullptr)
        reward->UpdateUI(kRewardCoins);
}

}  // namespace KelvoGame::Bubble::GameUI
