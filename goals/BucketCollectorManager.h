#pragma once
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "goals/BaseBubbleCollectorManager.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class BubbleCollector;
class BucketScoreEntity;
class ComboTracker;
class GamePlayUIManager;
class BubbleScoreManager;
class ParticleEntity;

// The row of buckets under the board. Each bucket is a catch zone with its own points, shown on a
// label over it that adds up the catches in a row; in super mode every bucket counts double, and a
// panel with the buckets' values slides in for a while. The row spans the play frame's width and
// slides down out of view and back.
class BucketCollectorManager : public BaseBubbleCollectorManager {
public:
    static constexpr float kIndicatorShowSpeed = 6.0f;  // units per second
    static constexpr float kIndicatorHideSpeed = 3.0f;
    static constexpr float kRootSpeed = 3.0f;

    engine::Ref<engine::GameObject> m_scoreIndicatorGO;  // the super-mode panel; active while shown
    int m_scoreIndicatorMaxTimeout = 3;                  // seconds
    engine::Ref<engine::SpriteRenderer> m_spriteRendererFront;
    engine::Ref<ParticleEntity> m_particleCollectTemplate;
    engine::Ref<BucketScoreEntity> m_scoreTemplate;

    engine::Bounds GetBoundsInWorld(bool includeFront) const override;
    engine::Bounds GetCachedBoundsInWorld() const override { return m_cachedWorldBounds; }
    void OnCollect(BubbleCollector* collector, ICollectable& collectable) override;
    void LayoutCollector() override;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    // A zone's points: its base score, doubled in super mode.
    int GetCollectorScore(const BubbleCollector& collector) const;
    virtual void ShowScore(BubbleCollector& collector);
    // Keeps the panel up `time` seconds longer (at most the maximum when clamped); slides it in when
    // it is not up.
    void ShowScoreIndicator(float time, bool clamp);
    void HideScoreIndicator();
    void OnTimeOut() { HideScoreIndicator(); }

    float m_delay() const { return _delay; }
    const std::vector<engine::Ref<BubbleCollector>>& m_collectors() const { return _collectors; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnSuperModeChanged(bool isSuperMode, bool lastIsSuperMode, int count);
    engine::Routine IndicatorTimer();
    void MoveRoot(engine::Vector3 target, bool instant, PanelState arrived);

    static engine::Bounds GetCollectorBoundsInWorld(const BubbleCollector& bucket);

    std::vector<engine::Ref<BubbleCollector>> _collectors;
    engine::Ref<GamePlayUIManager> m_guiManager;
    engine::Ref<ComboTracker> m_comboTracker;
    engine::Ref<BubbleScoreManager> m_scoreManager;
    engine::Bounds m_cachedWorldBounds;
    engine::Ref<engine::Transform> m_rootTr;
    float _delay = 0.0f;
};

}  // namespace KelvoGame::Bubble::Play
