/*
 * Seats a dragon on a shield bubble and keeps the shield sprite in step with it. AddDragon
 * switches the renderer on and ResetComponent switches it off, while OnChangeColor derives its
 * visibility from whether _dragon is held. Both sprite changes go through ColorToSprite, so a
 * seated dragon and a recoloured bubble show the same sprite for the same colour.
 */
#include "board/BubbleGraphic_DragonShield.h"

#include "engine/runtime/Log.h"
#include "goals/DragonActorEntity.h"

namespace KelvoGame::Bubble {

void BubbleGraphic_DragonShield::AddDragon(Play::DragonActorEntity* dragon) {
    if (!dragon) return;
    if (_dragon) {
        engine::Log::Error("Dragon is exist");
        return;
    }
    _dragon = dragon;
    engine::Transform* dragonTr = dragon->transform();
    dragonTr->SetParent(m_dragonContainerTr.get(), true);
    engine::Vector3 local = dragonTr->localPosition();
    // Reparenting keeps the world position, so the local z depends on where the dragon came from;
    // it is flattened to the container's plane while x and y stay.
    local.z = 0.0f;
    dragonTr->SetLocalPosition(local);
    if (engine::SpriteRenderer* renderer = m_shieldColorRenderer.get()) {
        renderer->SetEnabled(true);
        renderer->SetSprite(ColorToSprite(m_bubbleColor()));
    }
}

Play::DragonActorEntity* BubbleGraphic_DragonShield::RemoveDragonAndKeepUI() {
    Play::DragonActorEntity* dragon = _dragon.get();
    // Only the reference goes: the dragon stays parented to the container until the caller moves
    // it, and the next OnChangeColor hides the shield.
    _dragon = nullptr;
    return dragon;
}

void BubbleGraphic_DragonShield::ResetComponent() {
    BubbleGraphic::ResetComponent();
    _dragon = nullptr;
    if (engine::SpriteRenderer* renderer = m_shieldColorRenderer.get()) renderer->SetEnabled(false);
}

void BubbleGraphic_DragonShield::OnChangeColor(BubbleColor::Color color, bool) {
    engine::SpriteRenderer* renderer = m_shieldColorRenderer.get();
    if (!renderer) return;
    // A recolour without a dragon still sets the sprite but keeps it hidden.
    renderer->SetEnabled(static_cast<bool>(_dragon));
    renderer->SetSprite(ColorToSprite(color));
}

std::shared_ptr<engine::Sprite> BubbleGraphic_DragonShield::ColorToSprite(BubbleColor::Color color) const {
    switch (color) {
        case BubbleColor::Red:
            return m_shieldSprite_red;
        case BubbleColor::Blue:
            return m_shieldSprite_blue;
        case BubbleColor::Yellow:
            return m_shieldSprite_yellow;
        case BubbleColor::Green:
            return m_shieldSprite_green;
        case BubbleColor::Purple:
            return m_shieldSprite_purple;
        case BubbleColor::Orange:
            return m_shieldSprite_orange;
        case BubbleColor::Pink:
            return m_shieldSprite_pink;
        default:
            engine::Log::Error("Unknow shield color");
            return nullptr;
    }
}

}  // namespace KelvoGame::Bubble
