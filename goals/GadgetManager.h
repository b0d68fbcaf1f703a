#pragma once
#include <array>

#include "app/audio/SfxSoundType.h"
#include "engine/math/Vector3.h"
#include "goals/DropAreaManager.h"

namespace engine {
class BoxCollider2D;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The bumper gadgets in the drop area between the board and the collectors: two come in as a level
// begins and one for every matching shot, two leave for every miss, and with all four out a match
// levels up the weakest instead. Hits in quick succession step through the bounce sounds.
class GadgetManager : public DropAreaManager {
public:
    static constexpr int kMaxGadgetCount = 4;
    static constexpr std::array<Audio::SfxSoundType, 3> m_bounceTypes = {
        Audio::SfxSoundType::Sfx_DragonFly_Bounce_1, Audio::SfxSoundType::Sfx_DragonFly_Bounce_2,
        Audio::SfxSoundType::Sfx_DragonFly_Bounce_3};

    engine::Ref<engine::BoxCollider2D> m_colliderBox1;  // the drop area, set in the scene
    float rightLeftPadding = 0.2f;                      // kept from the play area's left edge
    float _bounceTimeInterval = 1.0f;                   // seconds: hits closer than this step the sound

    void OnSpawnGadage(engine::Vector3 fromPos, bool fromRandomPos);
    void OnDespawnGadget() { DespawnRandom(-1.0f); }
    void OnGadageCollision(GadgetEntity* gadgetEntity);
    // The lowest-level gadget standing, the list left sorted by level; null when none stands.
    GadgetEntity* PickLowestLevelBubble();
    // Moves the drop area's left edge to just inside the play area.
    void TuneRegion();
    void PlayBounceSound(GadgetEntity* gadgetEntity);

    int m_curBounceTypeIndex() const { return _curBounceTypeIndex; }

private:
    int m_maxGadgetCount() const override { return kMaxGadgetCount; }
    std::optional<engine::Rect> MeasureRegion() override;
    void OnPlaceEntity(GadgetEntity& entity, engine::Vector3& restingPoint) override;
    void OnRemoveEntity(GadgetEntity& entity) override;
    void OnGameStart(const Event::OnGameStartEvent& e) override;
    void OnFirstEnable() override;
    void OnDestroy() override;

    int _curBounceTypeIndex = 0;
    float m_lastBounceSoundTime = 0.0f;  // scaled seconds since the start
};

}  // namespace KelvoGame::Bubble::Play
