#pragma once
#include <memory>

#include "app/CombatHistory.h"
#include "app/GameItem.h"
#include "app/Inventory.h"
#include "app/PlayerHealth.h"
#include "core/Singleton.h"
#include "ui/UIPopupNameType.h"

namespace KelvoGame::Bubble {

// The player's profile, a kernel service: items, lives, the last results, and the marks and counters
// kept in the preferences (tutorials shown, items handed out, rating, plays, videos). The start-up
// calls Init once, after the level states are loaded.
class Player : public Singleton<Player> {
public:
    static constexpr int NoAdsLevel = 6;

    Inventory m_inventory;
    std::unique_ptr<CombatHistory> m_combatHistory;       // null before Init
    std::unique_ptr<PlayerHealth> m_playerUnlimitedLife;  // null before Init
    int m_noAdsLevel = 0;            // the pause menu shows adverts only above this last-unlocked level
    int m_playerHealthCount = 0;     // lives, 0 to LocalPushManager::MAX_HEALTH
    bool m_isNoneAdsPlayer = false;  // nothing sets it
    bool m_isFirstTimePlay = false;  // computed by Init

    void Init();

    int GetHealthCount() const { return m_playerHealthCount; }
    void RestoreHealth(int h);
    void ConsumeHealth(int h);
    bool IsNoAdMode() const { return false; }

    // An item without an unlock level (or without a catalogue row) is always unlocked.
    bool IsItemUnlocked(GameItem::Type itemType) const;
    // Hands out a level-gated item once: adds its default amount to what the player holds, marks it,
    // raises GameEvent::OnGameItemUnlocked. False for an item always unlocked or already handed out.
    bool UnlockItem(GameItem::Type itemType);

    bool ToturialTypeShowed(UI::UIPopupNameType popupName) const;
    void MarkToturialTypeShowed(UI::UIPopupNameType popupName);
    bool IsFirstOpenGiftbox() const;
    void MarkFirstOpenedGiftbox();
    bool IsFirstShowTask() const { return false; }
    void MarkFirstShowTask();

    // Whether a level's end was reported; stored as 1 or 0 and saved.
    bool m_isPushedFinishLevel() const;
    void m_isPushedFinishLevel(bool value);

    int GetUserRatedLevel() const;
    // Keeps the highest positive level at which the player was sent to rate.
    void RecordUserRatedLevel(int levelName);
    // Never rated: due at 10, 16, 22 ...; rated at level A: due at A + 10, A + 20 ... Never below 10
    // or past the last level.
    bool IsNeedShowRatePopupLevel(int levelName) const;
    int GetPlayFreeVideoMaxCountByRate() const;

    int GetContinuePlayVideoCount() const;
    void SetPlayVideoCount(int count);
    int IncreasePlayVideoCount();
    int GetPlayCount() const;
    int IncreasePlayCount();

    // Kept for their callers; they do nothing.
    void ConsumeUnusedGameItems() {}
    void ConsumeMoney(float) {}
    float GetConsumeTotalMoney() const { return 0.0f; }

private:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    bool ComputeFirstTimePlay() const;
    void GiveFirstRunItems();
    void ReadHealthCount();
};

}  // namespace KelvoGame::Bubble
