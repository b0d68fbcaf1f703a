#pragma once
#include "engine/runtime/Routine.h"

namespace KelvoGame::Bubble {

// The unlimited-lives mode. The profile switches it on at start-up and nothing switches it off, so
// lives never limit play; the countdown below only runs for a mode that was off.
class PlayerHealth {
public:
    static constexpr float PurchasedSeconds = 7200.0f;  // two hours per purchase

    float m_unlimitHealthTime = 0.0f;  // seconds of unlimited lives left
    bool IsUnlimitedHealthMode = false;

    // When the mode is off and time is left: on until the time has run out (unscaled), then off.
    // The countdown runs on the profile's object.
    void StartUnlimitedHealthMode();
    void OnPurchaseUnlimitedHealth();
    // "UnlimitedLifeTime": read at start-up; written without an explicit save.
    void RestoreUnlimitedTime();
    void SaveUnlimitedTime() const;

private:
    engine::Routine CountDown();
};

}  // namespace KelvoGame::Bubble
