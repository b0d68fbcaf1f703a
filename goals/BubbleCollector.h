#pragma once
#include "app/audio/SfxSoundType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextMesh;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class BaseBubbleCollectorManager;
class BucketScoreEntity;
class ParticleEntity;

// One catch zone of a collector: a trigger under the board that hands every falling thing it meets to
// the collector manager above it, with a puff and a catch sound; solid rims, where a scene gives it
// some, make a bounce sound. Its points are its base score times its multiplier.
class BubbleCollector : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _scoreSpawnPoint;  // where the catch puff and the score label appear
    int _baseScore = 0;                                // points of one catch before the multiplier
    int _multiply = 1;
    engine::Ref<BucketScoreEntity> m_scoreEntity;   // the zone's live score label, if any
    engine::Ref<engine::TextMesh> _indicatorScore;  // the zone's value on the super-mode panel
    Audio::SfxSoundType _bounceSoundType = Audio::SfxSoundType::Sfx_Bucket_Bounce;
    Audio::SfxSoundType _plopSoundType = Audio::SfxSoundType::Sfx_Bucket_Plop;
    engine::Ref<ParticleEntity> m_particleCollectTemplate;  // handed in by the manager; none: no puff

    BaseBubbleCollectorManager* m_collectorManager() const { return _collectorManager.get(); }
    engine::GameObject* m_scoreSpawnPoint() const { return _scoreSpawnPoint.get(); }
    int m_baseScore() const { return _baseScore * _multiply; }
    engine::TextMesh* IndicatorScore() const { return _indicatorScore.get(); }
    // The zone's label went back to its pool: the next catch starts a new one.
    void OnScoreDespawn() { m_scoreEntity = nullptr; }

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
