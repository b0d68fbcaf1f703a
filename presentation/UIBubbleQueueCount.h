#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
class TextMesh;
}  // namespace engine

namespace KelvoGame::Bubble {

// The shots left, shown by the turret; the shooter manager drives it.
class UIBubbleQueueCount : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> _animation;  // played at every change
    engine::Ref<engine::TextMesh> _queueCountText;

    void UpdateCount(int count);
};

}  // namespace KelvoGame::Bubble
