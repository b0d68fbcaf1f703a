#pragma once
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {
class MapRenderer;
}
namespace KelvoGame::RangeTrigger {
class RangeTriggerClient;
}

namespace KelvoGame::Bubble::LevelSelect {

// Streams one background tile: its picture is loaded when the tile's range trigger comes into view
// and dropped `m_delayToRelease` seconds after it leaves. Coming back before the delay is over
// cancels the release (the picture stays, nothing is read again); leaving while a delayed load
// waits cancels the load. Sits beside a MapRenderer and a RangeTriggerClient.
class DynamicMapBackground : public engine::Behaviour {
public:
    float m_delayToRelease = 1.0f;  // seconds of game time
    float m_delayToLoad = 0.0f;     // seconds of game time; 0 or less loads at once

    bool isLoading() const { return m_isLoading; }
    bool isReleasing() const { return m_isReleasing; }

    void OnVisibleChanged(RangeTrigger::RangeTriggerClient& trigger);
    void StartLoad();
    void StartRelease();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool HoldsSprite() const;
    void Load();
    engine::Routine LoadingCoroutine();
    engine::Routine ReleaseCoroutine();

    engine::Ref<MapRenderer> m_mapRenderer;
    bool m_isLoading = false;
    bool m_isReleasing = false;
    engine::RoutineHandle m_loadingCoroutine;
    engine::RoutineHandle m_releaseCoroutine;
    engine::Ref<RangeTrigger::RangeTriggerClient> m_trigger;
};

}  // namespace KelvoGame::Bubble::LevelSelect
