#pragma once
#include "core/BaseGameService.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The ground beside the collectors: a sprite that stands on its parent's origin, however tall its
// picture is.
class BucketDecoration : public BaseGameService {
protected:
    void OnFinishSetup() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRender;
};

}  // namespace KelvoGame::Bubble::Play
