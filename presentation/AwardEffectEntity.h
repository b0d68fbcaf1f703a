#pragma once
#include "core/EntityBase.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// One orb of an award flight; it spins by its clip "Main" while it flies.
class AwardEffectEntity : public EntityBase {
public:
    float splineLenght = 0.0f;
    float _speed = 1.0f;  // playback speed of the clip
    engine::Ref<engine::Animation> m_animation;

    void OnSpawn() override;
};

}  // namespace KelvoGame::Bubble::Play
