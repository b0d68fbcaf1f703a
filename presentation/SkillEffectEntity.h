#pragma once
#include "core/EntityBase.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// A pooled effect played by its animator once: it stands still until PlayAnimation, and goes back to
// its pool when the first run of its state is over.
class SkillEffectEntity : public EntityBase {
public:
    engine::Ref<engine::Animator> _animator;

    void OnSpawn() override;
    void PlayAnimation();

protected:
    SkillEffectEntity() = default;

private:
    void Update() override;
};

class IceSkillEffectEntity : public SkillEffectEntity {};
class BurnSkillEffectEntity : public SkillEffectEntity {};
class AssimilateSkillEffectEntity : public SkillEffectEntity {};

}  // namespace KelvoGame::Bubble::Play
