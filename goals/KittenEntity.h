#pragma once
#include <string>

#include "presentation/SpineEntity.h"

namespace KelvoGame::Bubble::Play {

// A pooled skeletal kitten that, while it is out of its pool, now and then swaps between its two idle
// animations.
class KittenEntity : public SpineEntity {
public:
    std::string m_saveIdle1AnimationName = "idle1";  // set by its template
    std::string m_saveIdle2AnimationName = "idle2";
    float m_animationThreshold = 100.0f;  // a swap is due when a draw in [0, 1) is below it

    void OnSpawn() override;
    void OnDespawn() override;
    // Plays the second idle animation for 2, else the first, looping on the body track.
    void PlaySaveIdleAnimByOrder(int order);
    void PlaySwapSaveIdleAnim();
    bool IsRandomStartSaveAnim() const;

    int m_curSaveIdleIndex() const { return _curSaveIdleIndex; }

private:
    void FixedUpdate() override;
    void ResetIdle(bool isSaveAnim);

    bool _isSaveAnim = false;
    int _curSaveIdleIndex = 1;
    float _nextBlinkTime = 0.0f;  // seconds
    float _lastBlinkTime = 0.0f;
};

}  // namespace KelvoGame::Bubble::Play
