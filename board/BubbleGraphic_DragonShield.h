#pragma once
#include <memory>

#include "board/BubbleGraphic.h"
#include "engine/render/Sprite.h"

namespace KelvoGame::Bubble::Play {
class DragonActorEntity;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble {

// The graphic of a dragon shield: while the hit mode's dragon sits on it, a shield of the bubble's colour
// is shown under the dragon.
class BubbleGraphic_DragonShield : public BubbleGraphic {
public:
    // Template settings. Every bubble colour has its shield, so a shield recoloured to any colour of
    // play still shows one.
    std::shared_ptr<engine::Sprite> m_shieldSprite_red;
    std::shared_ptr<engine::Sprite> m_shieldSprite_blue;
    std::shared_ptr<engine::Sprite> m_shieldSprite_yellow;
    std::shared_ptr<engine::Sprite> m_shieldSprite_green;
    std::shared_ptr<engine::Sprite> m_shieldSprite_purple;
    std::shared_ptr<engine::Sprite> m_shieldSprite_orange;
    std::shared_ptr<engine::Sprite> m_shieldSprite_pink;
    engine::Ref<engine::SpriteRenderer> m_shieldColorRenderer;
    engine::Ref<engine::Transform> m_dragonContainerTr;

    Play::DragonActorEntity* m_dragon() const { return _dragon.get(); }
    // Seats the dragon on the shield, keeping where it is in the world; refused while one sits there.
    void AddDragon(Play::DragonActorEntity* dragon);
    // Hands the dragon back; the shield stays as it is shown.
    Play::DragonActorEntity* RemoveDragonAndKeepUI();

    void OnChangeColor(BubbleColor::Color color, bool withAnimation) override;

    // None, with an error, for a bubble without a colour.
    std::shared_ptr<engine::Sprite> ColorToSprite(BubbleColor::Color color) const;

protected:
    // A shield back in its pool guards nothing: a later shield made from it must not think a dragon sits
    // on it.
    void ResetComponent() override;

private:
    engine::Ref<Play::DragonActorEntity> _dragon;
};

}  // namespace KelvoGame::Bubble
