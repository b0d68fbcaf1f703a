#pragma once
#include "app/audio/SfxSoundType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play {

class BaseBubbleCollectorManager;
class ParticleEntity;

// One catch zone of a collector: a trigger under the board that hands every falling thing it meets to
// the collector manager above it, with a puff and a catch sound; its solid rims make a bounce sound.
class BubbleCollector : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _scoreSpawnPoint;  // where the catch puff appears
    Audio::SfxSoundType _bounceSoundType = Audio::SfxSoundType::Sfx_Bucket_Bounce;
    Audio::SfxSoundType _plopSoundType = Audio::SfxSoundType::Sfx_Bucket_Plop;
    engine::Ref<ParticleEntity> m_particleCollectTemplate;  // handed in by the manager; none: no puff

    BaseBubbleCollectorManager* m_collectorManager() const { return _collectorManager.get(); }
    engine::GameObject* m_scoreSpawnPoint() const { return _scoreSpawnPoint.get(); }

    // A puff from the template's pool at the spawn point.
    void ShowCollectionEffect();

private:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    engine::Ref<BaseBubbleCollectorManager> _collectorManager;
    int m_lastPlayPlopFrameCount = 0;
    int m_lastPlayBounceFrameCount = 0;
};

}  // namespace KelvoGame::Bubble::Play
