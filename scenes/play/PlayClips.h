#pragma once
#include <memory>

namespace engine {
class AnimationClip;
}  // namespace engine

namespace KelvoGame::Bubble {

// A once clip that swells its object to `scale` and back over `seconds`: the nudge a counter gives at
// every change.
std::shared_ptr<engine::AnimationClip> PulseClip(float seconds, float scale);

}  // namespace KelvoGame::Bubble
