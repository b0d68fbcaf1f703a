#pragma once
#include <chrono>
#include <cstdint>

#include "core/Singleton.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

class Inventory;
class LevelManager;
class Player;

// The local-notification service of the kernel. It schedules nothing; the game reads only its life cap.
// Its countdown events are never raised.
class LocalPushManager : public Singleton<LocalPushManager> {
public:
    static constexpr int MAX_HEALTH = 5;              // the most lives a player holds
    static constexpr int64_t PerDelayTime = 1800000;  // milliseconds, 30 minutes
    static constexpr bool isScreenSnapShotMode = false;
    static constexpr std::chrono::sys_seconds Jan1st1970{};  // 1970-01-01 00:00:00 UTC

    engine::Event<int64_t> OnDisCountCountDownUpdate;
    engine::Event<> OnDeviceBackBtnPressed;
    engine::Event<int64_t> OnHealthCountDownUpdate;
    engine::Event<int64_t> OnLuckyRollCountDownUpdate;
    engine::Event<int64_t> OnStageCountDownUpdate;
    engine::Event<int> OnHealthUpdate;
    engine::Event<int> OnFreeVideoCountDownUpdate;

    bool isLuckyRollCountDownning = false;
    bool isStageCountDownning = false;
    bool isDiscountCountDownning = false;

    LocalPushManager();

    bool mIsFocused() const { return _isFocused; }
    bool mIsCapturing() const { return _isCapturing; }
    void setupFvShowCountdown(int delayTime) { mFvDelayTime = delayTime; }

    // Milliseconds since Jan1st1970, now, in UTC.
    static int64_t currentTimeMillis();
    // Clears the capture flag after 1.2 s.
    engine::Routine WaitingCapture();

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    Inventory* _inventory = nullptr;  // the player's, which lives as long as the profile
    engine::Ref<Player> _playerProfile;
    engine::Ref<LevelManager> _levelMsg;
    bool _isFocused = false;
    bool _isCapturing = false;
    int mFvDelayTime = 0;
};

}  // namespace KelvoGame::Bubble
