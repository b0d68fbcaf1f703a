#pragma once
#include "engine/runtime/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::SdkSupportNS {

// The more-games button's counter: the opens the player has, up to the cap, one coming back every
// 60 seconds, also while the app is away. The count and a running timer are kept in the preferences,
// saved at every change.
class MoreGameHelper : public engine::Behaviour {
public:
    static constexpr int MAX_MORE_COUNT = 1;  // the cap, and the count of a first launch
    static constexpr int MAX_MORE_TIME = 60;  // seconds for one open to come back

    // The last made; null once it is destroyed.
    static MoreGameHelper* Instance() { return s_instance.get(); }

    // Optional: the seconds left at each step of the timer, and the new count after each change.
    engine::Delegate<void(float)> m_timerUpdateCallback;
    engine::Delegate<void(int)> m_moreGameChangedCallback;

    int GetMoreGameCount() const;
    // False when no open is left.
    bool ConsumeMoreGame();
    int AddMoreGame(int count);
    // Adds at most what is missing to the cap.
    int AddMoreGameIsLimit(int count);
    void StartTimerIfNeeded();
    void SaveData();
    // Counts the time the app was away: opens that came back meanwhile and what is left of the timer.
    void ResumeMoreGameFromData();

    float m_remainTimeInSecond() const { return _remainTimeInSecond; }
    bool m_isRunnig() const { return _isRunnig; }

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;

    void StopTimer();
    void RunTimer(float seconds);
    void StoreCount(int count);

    static inline engine::Ref<MoreGameHelper> s_instance;

    float _remainTimeInSecond = 0.0f;  // 0 when no timer runs
    bool _isRunnig = false;
};

}  // namespace KelvoGame::SdkSupportNS
