/*
 * Holds the player's lives, items, combat history and the small marks kept between runs. Init
 * settles whether this is a first play, gives the starting items, then restores the history and
 * the life state. Most marks are integers in Preferences, written and saved at once through
 * SetAndSave, while the play count lives in GameDataManager. The life count comes from the host
 * and is read again on each focus change.
 */
#include "app/Player.h"

#include <algorithm>
#include <cstdint>

#include "app/AppInfo.h"
#include "app/GameItemUtil.h"
#include "app/LevelManager.h"
#include "app/LocalPushManager.h"
#include "app/PreferenceKeys.h"
#include "app/ResourceManager.h"
#include "app/sdk/NativeUserDataWrapper.h"
#include "core/GameDataManager.h"
#include "core/GameEvent.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Preferences.h"

namespace KelvoGame::Bubble {

namespace {

using engine::Preferences;

constexpr int kFirstRatePopupLevel = 10;
constexpr int kNeverRatedStep = 6;
constexpr int kRatedStep = 10;

void SetAndSave(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

// Each popup type has its own key, built from its name. Changing a name or the suffix makes a
// tutorial already seen count as unseen.
std::string ToturialKey(UI::UIPopupNameType popupName) {
    return UI::ToName(popupName) + std::string(PreferenceKeys::PopupToturialSuffix);
}

}  // namespace

void Player::Init() {
    // Settled before anything else because the starting items depend on it. LevelManager should
    // have its progress by now: with no level status the answer is true.
    m_isFirstTimePlay = ComputeFirstTimePlay();
    if (m_isFirstTimePlay) GiveFirstRunItems();
    m_combatHistory = std::make_unique<CombatHistory>();
    m_combatHistory->ReadFromFile();
    m_playerUnlimitedLife = std::make_unique<PlayerHealth>();
    m_playerUnlimitedLife->IsUnlimitedHealthMode = true;
    m_playerUnlimitedLife->RestoreUnlimitedTime();
    m_noAdsLevel = NoAdsLevel;
    ReadHealthCount();
    m_playerUnlimitedLife->StartUnlimitedHealthMode();
}

bool Player::ComputeFirstTimePlay() const {
    LevelManager* levels = LevelManager::Instance();
    const int last = levels ? levels->m_lastUnlockLevelName : 1;
    const LevelItemStatus* status = levels ? levels->GetLevelStatus(last) : nullptr;
    if (!status) return true;
    // Looks at the play count of the last unlocked level. Level 1 with no plays is a first play;
    // level 3 with none is not, except in a debug build.
    return (last < 2 || AppInfo::Instance().m_isDebug) && status->m_playCount() <= 0;
}

void Player::GiveFirstRunItems() {
    // Given once: a player who earns coins before finishing a level keeps them over a restart.
    if (Preferences::GetInt(PreferenceKeys::FirstRunItemsGiven, 0) > 0) return;
    // Without the item catalogue there is nothing to give; the mark waits for a run that has it.
    const ResourceManager* resources = ResourceManager::Instance();
    if (!resources || !resources->m_gameItemInfo) {
        engine::Log::Warning("no item catalogue: the first-run items are given at a later start");
        return;
    }
    for (GameItem::Type type : {GameItem::Coin, GameItem::Gem, GameItem::Heart}) {
        // Set, not added, so the catalogue's default replaces whatever amount was there.
        if (const GameItemInfo::Item* item = resources->GetItemInfo(type))
            m_inventory.SetItem(type, item->m_defaultAmount);
    }
    // Marked after the items are in: a run that stops before this point leaves the gift open for
    // the next first-time start.
    SetAndSave(PreferenceKeys::FirstRunItemsGiven, 1);
}

void Player::ReadHealthCount() {
    const int count = SdkSupportNS::NativeUserDataWrapper::Instance().m_userData().GetLifeCount();
    if (count < 0 || count > LocalPushManager::MAX_HEALTH) {
        // Lives never limit play; a count the host does not know, or cannot hold, shows a full set.
        engine::Log::Warning("the host reports a life count of ", count, ", outside 0 to ",
                             LocalPushManager::MAX_HEALTH, "; showing ", LocalPushManager::MAX_HEALTH);
        m_playerHealthCount = LocalPushManager::MAX_HEALTH;
        return;
    }
    m_playerHealthCount = count;
}

// Runs on losing focus as well as on gaining it, and replaces the count changed by RestoreHealth
// or ConsumeHealth with the host's.
void Player::OnApplicationFocus(bool) {
    ReadHealthCount();
}

void Player::OnApplicationQuit() {
    Singleton::OnApplicationQuit();
    // The history is written back here and nowhere else in this class's code, after the base class
    // has had its turn.
    if (m_combatHistory) m_combatHistory->WriteToFile();
}

void Player::RestoreHealth(int h) {
    // Capped at MAX_HEALTH: 4 lives plus 3 gives 5. Only the count in memory changes.
    m_playerHealthCount = std::min(m_playerHealthCount + h, LocalPushManager::MAX_HEALTH);
}

void Player::ConsumeHealth(int h) {
    // Stops at zero: 1 life minus 3 leaves 0.
    m_playerHealthCount = std::max(m_playerHealthCount - h, 0);
}

bool Player::IsItemUnlocked(GameItem::Type itemType) const {
    const ResourceManager* resources = ResourceManager::Instance();
    const GameItemInfo::Item* item = resources ? resources->GetItemInfo(itemType) : nullptr;
    // An item with no catalogue entry, or with an unlock level of 0 or less, needs no unlocking
    // and counts as open without a stored mark.
    if (!item || item->m_unlockLevel <= 0) return true;
    return Preferences::GetInt(GameItemUtil::GetItemLockedKey(itemType), 0) > 0;
}

bool Player::UnlockItem(GameItem::Type itemType) {
    // This also covers a missing catalogue or entry, since IsItemUnlocked answers true for both.
    // Past it the manager and the item are known to exist, so the next line uses them unchecked.
    if (IsItemUnlocked(itemType)) return false;
    const GameItemInfo::Item* item = ResourceManager::Instance()->GetItemInfo(itemType);
    // The mark goes in first, so the one save of AddItem stores both: a crash cannot hand it out twice.
    Preferences::SetInt(GameItemUtil::GetItemLockedKey(itemType), 1);
    // Added, not set: a player who bought some before reaching the level keeps them.
    m_inventory.AddItem(itemType, item->m_defaultAmount);
    // Raised last, so listeners find the item already unlocked and its amount added.
    GameEvent::OnGameItemUnlocked(itemType);
    return true;
}

bool Player::ToturialTypeShowed(UI::UIPopupNameType popupName) const {
    return Preferences::GetInt(ToturialKey(popupName), 0) > 0;
}

void Player::MarkToturialTypeShowed(UI::UIPopupNameType popupName) {
    SetAndSave(ToturialKey(popupName), 1);
}

bool Player::IsFirstOpenGiftbox() const {
    // The stored sense is the reverse of the tutorial marks: a missing key reads as 1, still the
    // first time, and opening stores 0.
    return Preferences::GetInt(PreferenceKeys::IsFirstOpenGiftbox, 1) > 0;
}

void Player::MarkFirstOpenedGiftbox() {
    SetAndSave(PreferenceKeys::IsFirstOpenGiftbox, 0);
}

void Player::MarkFirstShowTask() {
    SetAndSave(PreferenceKeys::IsFirstShowTask, 0);
}

bool Player::m_isPushedFinishLevel() const {
    return Preferences::GetInt(PreferenceKeys::IsPushLevelCompleted, 0) == 1;
}

void Player::m_isPushedFinishLevel(bool value) {
    SetAndSave(PreferenceKeys::IsPushLevelCompleted, value ? 1 : 0);
}

int Player::GetUserRatedLevel() const {
    return Preferences::GetInt(PreferenceKeys::RecordUserRatedLevel, 0);
}

void Player::RecordUserRatedLevel(int levelName) {
    // The record only rises: with 6 stored, 4 is ignored and 12 is taken. Zero and negative levels
    // are never stored.
    if (levelName <= 0 || GetUserRatedLevel() >= levelName) return;
    SetAndSave(PreferenceKeys::RecordUserRatedLevel, levelName);
}

bool Player::IsNeedShowRatePopupLevel(int levelName) const {
    const LevelManager* levels = LevelManager::Instance();
    // Without a level manager the last level is 0, and the check below then refuses every level.
    const int lastLevel = levels ? levels->GetLastLevelName() : 0;
    if (levelName < kFirstRatePopupLevel || levelName > lastLevel) return false;
    const int rated = GetUserRatedLevel();
    // Never rated, the popup comes at levels 10, 16, 22 and so on; with a record of 6 it comes at
    // 16, 26, 36. The sum is done in 64 bits because a very large stored record plus 10 would
    // overflow an int.
    const int64_t start = rated < 1 ? kFirstRatePopupLevel : int64_t{rated} + kFirstRatePopupLevel;
    const int64_t step = rated < 1 ? kNeverRatedStep : kRatedStep;
    return levelName >= start && (levelName - start) % step == 0;
}

int Player::GetPlayFreeVideoMaxCountByRate() const {
    // Any recorded rating raises the limit from 2 to 9.
    return GetUserRatedLevel() != 0 ? 9 : 2;
}

int Player::GetContinuePlayVideoCount() const {
    return Preferences::GetInt(PreferenceKeys::RecordPlayVideoCount, 0);
}

void Player::SetPlayVideoCount(int count) {
    SetAndSave(PreferenceKeys::RecordPlayVideoCount, count);
}

int Player::IncreasePlayVideoCount() {
    const int count = GetContinuePlayVideoCount() + 1;
    // Stored and saved before it is returned, so the caller's number matches the one a restart
    // would find.
    SetPlayVideoCount(count);
    return count;
}

int Player::GetPlayCount() const {
    const GameDataManager* data = GameDataManager::Instance();
    return data ? data->GetInt(GameDataManager::Keys::PlayCount, 0) : 0;
}

int Player::IncreasePlayCount() {
    GameDataManager* data = GameDataManager::Instance();
    // A result of 0 means nothing was counted; the first play that is counted returns 1.
    if (!data) return 0;
    const int count = data->GetInt(GameDataManager::Keys::PlayCount, 0) + 1;
    data->SetInt(GameDataManager::Keys::PlayCount, count);
    return count;
}

}  // namespace KelvoGame::Bubble
