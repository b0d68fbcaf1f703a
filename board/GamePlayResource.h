#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// The play scene's sprite set, given by the scene. For now only the attribute looks that the bubble
// controller draws; the kinds' own sprites join it with the paint behaviours.
class GamePlayResource : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> m_iceBubbleSprite;
    std::shared_ptr<engine::Sprite> m_punishmentSprite;
    std::shared_ptr<engine::Sprite> m_coverBubbleSprite;
    std::shared_ptr<engine::Sprite> m_shieldSprite;
    std::shared_ptr<engine::Sprite> m_tintSprite;
    std::shared_ptr<engine::Sprite> m_attachedAnimalSprite;
};

}  // namespace KelvoGame::Bubble
