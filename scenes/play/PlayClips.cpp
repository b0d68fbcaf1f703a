/*
 * Builds a scale pulse from one three-key curve that drives X and Y alike, which keeps the
 * object's proportions.
 */
#include "scenes/play/PlayClips.h"

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationCurve.h"

namespace KelvoGame::Bubble {

std::shared_ptr<engine::AnimationClip> PulseClip(float seconds, float scale) {
    auto clip = std::make_shared<engine::AnimationClip>("pulse");
    clip->wrapMode = engine::WrapMode::Once;
    clip->SetLength(seconds);
    // For 0.4 seconds and scale 1.2 the keys are (0, 1), (0.2, 1.2) and (0.4, 1).
    const engine::AnimationCurve pulse{{0.0f, 1.0f}, {seconds / 2.0f, scale}, {seconds, 1.0f}};
    clip->SetCurve("", engine::AnimatedProperty::LocalScaleX, pulse);
    clip->SetCurve("", engine::AnimatedProperty::LocalScaleY, pulse);
    return clip;
}

}  // namespace KelvoGame::Bubble
