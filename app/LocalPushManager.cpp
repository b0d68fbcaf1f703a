/*
 * Supplies the current time in milliseconds, a timed reset of the capture flag and a set of events
 * that mostly start with an empty handler. The player, its inventory and the level manager are
 * looked up at start, not at construction.
 */
#include "app/LocalPushManager.h"

#include "app/LevelManager.h"
#include "app/Player.h"

namespace KelvoGame::Bubble {

namespace {

template <typename... Args>
void Nothing(Args...) {}

}  // namespace

LocalPushManager::LocalPushManager() {
    // Each of these starts with a handler, so that raising one never finds it empty.
    OnHealthCountDownUpdate.Subscribe(&Nothing<int64_t>);
    OnLuckyRollCountDownUpdate.Subscribe(&Nothing<int64_t>);
    OnStageCountDownUpdate.Subscribe(&Nothing<int64_t>);
    OnHealthUpdate.Subscribe(&Nothing<int>);
    OnFreeVideoCountDownUpdate.Subscribe(&Nothing<int>);
}

void LocalPushManager::Start() {
    _playerProfile = Player::Instance();
    // Points into the player's own data; it stays null when there is no player.
    _inventory = _playerProfile ? &_playerProfile->m_inventory : nullptr;
    _levelMsg = LevelManager::Instance();
}

void LocalPushManager::OnApplicationPause(bool) {
    _isFocused = false;
}

void LocalPushManager::OnApplicationFocus(bool) {
    _isFocused = true;
}

int64_t LocalPushManager::currentTimeMillis() {
    // The cast cuts towards zero: 1.2349 s after the epoch gives 1234.
    const auto sinceEpoch = std::chrono::system_clock::now() - Jan1st1970;
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

engine::Routine LocalPushManager::WaitingCapture() {
    co_yield engine::Wait::Seconds(1.2f);
    _isCapturing = false;
}

}  // namespace KelvoGame::Bubble
