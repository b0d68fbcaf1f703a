#pragma once
#include <memory>
#include <vector>

#include "board/BubbleColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// The play scene's sprite set, given by the scene: the attribute overlays and the kinds' own looks the
// bubble controller draws, and one sprite per real colour.
class GamePlayResource : public engine::Behaviour {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    SpritePtr m_iceBubbleSprite;
    SpritePtr m_punishmentSprite;
    SpritePtr m_coverBubbleSprite;
    SpritePtr m_shieldSprite;
    SpritePtr m_emptyBubbleSprite;
    SpritePtr m_t3BubbleSprite;
    SpritePtr m_t7BubbleSprite;
    SpritePtr m_ghostSprite;
    SpritePtr m_woodSprite;
    SpritePtr m_damagedWoodSprite;
    SpritePtr m_brickSprite;
    SpritePtr m_lightSprite;
    SpritePtr m_smallBombSprite;
    SpritePtr m_blackHoleSprite;
    SpritePtr m_goldenStoneSprite1;
    SpritePtr m_goldenStoneSprite2;
    SpritePtr m_goldenStoneSprite3;
    SpritePtr m_tintSprite;
    SpritePtr m_attachedAnimalSprite;
    std::vector<SpritePtr> m_colorSpriteList;  // one per real colour, Red first

    // The sprite of a real colour; none, with an error, for None or a colour past the list.
    engine::Sprite* GetColorSprite(BubbleColor::Color c) const;
};

}  // namespace KelvoGame::Bubble
