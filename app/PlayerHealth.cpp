/*
 * Keeps a balance of unlimited-lives seconds and burns it down frame by frame in a coroutine. The
 * balance reaches the preferences only through the restore and save calls, not from the countdown
 * itself.
 */
#include "app/PlayerHealth.h"

#include "app/Player.h"
#include "core/GameDataManager.h"
#include "engine/runtime/Time.h"

namespace KelvoGame::Bubble {

void PlayerHealth::StartUnlimitedHealthMode() {
    // The flag also keeps a second countdown from starting: a purchase during one only raises the
    // balance its loop tests, so 100 seconds left become 7300.
    if (IsUnlimitedHealthMode || m_unlimitHealthTime <= 0.0f) return;
    if (Player* player = Player::Instance()) player->StartRoutine(CountDown());
}

void PlayerHealth::OnPurchaseUnlimitedHealth() {
    m_unlimitHealthTime += PurchasedSeconds;
    StartUnlimitedHealthMode();
}

void PlayerHealth::RestoreUnlimitedTime() {
    if (GameDataManager* data = GameDataManager::Instance())
        m_unlimitHealthTime = data->GetFloat(GameDataManager::Keys::UnlimitedLifeTime, 0.0f);
}

void PlayerHealth::SaveUnlimitedTime() const {
    if (GameDataManager* data = GameDataManager::Instance())
        data->SetFloat(GameDataManager::Keys::UnlimitedLifeTime, m_unlimitHealthTime);
}

engine::Routine PlayerHealth::CountDown() {
    IsUnlimitedHealthMode = true;
    while (m_unlimitHealthTime > 0.0f) {
        co_yield engine::Wait::NextFrame;
        m_unlimitHealthTime -= engine::Time::unscaledDeltaTime();
    }
    m_unlimitHealthTime = 0.0f;
    IsUnlimitedHealthMode = false;
}

}  // namespace KelvoGame::Bubble
