/*
 * Finds a bubble colour's sprite by its place in the list the scene gives, with null and a logged
 * error for a colour that has no place there.
 */
#include "board/GamePlayResource.h"

#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

engine::Sprite* GamePlayResource::GetColorSprite(BubbleColor::Color c) const {
    if (c == BubbleColor::None) {
        engine::Log::Error("cannot get sprite for color none");
        return nullptr;
    }
    // Colour values count from 1 and the list from 0: with five sprites, value 1 reads index 0,
    // while value 6 gives index 5 and is refused.
    const int index = static_cast<int>(c) - 1;
    if (index < 0 || index >= static_cast<int>(m_colorSpriteList.size())) {
        engine::Log::Error("error");
        return nullptr;
    }
    return m_colorSpriteList[index].get();
}

}  // namespace KelvoGame::Bubble
