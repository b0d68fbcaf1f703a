/*
 * Writes the count and plays the animation on every call, even for an unchanged number; either
 * component may be absent.
 */
#include "presentation/UIBubbleQueueCount.h"

#include <string>

#include "engine/render/Animation.h"
#include "engine/render/TextMesh.h"

namespace KelvoGame::Bubble {

void UIBubbleQueueCount::UpdateCount(int count) {
    if (engine::TextMesh* text = _queueCountText.get()) text->text = std::to_string(count);
    if (engine::Animation* animation = _animation.get()) animation->Play();
}

}  // namespace KelvoGame::Bubble
