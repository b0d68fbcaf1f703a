/*
 * Shows the icon for the level's goal and a counter that follows its progress. The setup event
 * picks the icon and subscribes to the goal's two counts; each change of either then redraws the
 * text through RefreshUI. Setup itself writes no text, so the counter first changes with a count
 * event or a direct RefreshUI call.
 */
#include "presentation/UIGameTarget.h"

#include <string>

#include "core/GameEvent.h"
#include "core/ObjectExtension.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/BaseGameTarget.h"

namespace KelvoGame::Bubble::Play {

void UIGameTarget::OnEnable() {
    // The subscription lasts from the first enabling to OnDestroy; without the flag each later
    // enabling would subscribe again.
    if (m_enabledOnce) return;
    m_enabledOnce = true;
    GameEvent::m_onGameTargetSetupEvent.Subscribe(this, &UIGameTarget::OnGameTargetSetup);
}

void UIGameTarget::OnDestroy() {
    GameEvent::m_onGameTargetSetupEvent.Unsubscribe(this, &UIGameTarget::OnGameTargetSetup);
}

void UIGameTarget::OnGameTargetSetup(BaseGameTarget* gameTarget) {
    if (!gameTarget) return;
    std::shared_ptr<engine::Sprite> icon;
    switch (gameTarget->m_type()) {
        case TargetType::SaveGhost:
            icon = gameTypeSpriteWheel;
            break;
        case TargetType::DestroyDevil:
            icon = gameTypeSpriteHit;
            break;
        case TargetType::SaveAnimal:
            icon = gameTypeSpriteSave;
            break;
        case TargetType::Collection:
            icon = gameTypeSpriteClassic;
            break;
        default:
            break;
    }
    // A goal type with no case above, or a sprite not assigned, leaves the current picture in
    // place.
    if (engine::Image* image = _gameTypeIcon.get(); image && icon) image->SetSprite(icon);
    // A later setup may still change the icon but adds no subscriptions, which would refresh the
    // counter twice per change.
    if (isEventRegiest) return;
    isEventRegiest = true;
    gameTarget->m_onCurCollectionCountChangeEvent.Subscribe(this, &UIGameTarget::OnCountChange);
    gameTarget->m_onMaxCollectionCountChangeEvent.Subscribe(this, &UIGameTarget::OnCountChange);
}

// The number passed in is not used: the text needs both counts, so RefreshUI reads them from the
// goal.
void UIGameTarget::OnCountChange(int) {
    RefreshUI();
}

void UIGameTarget::RefreshUI() {
    const BaseGameTarget* target = ObjectExtension::FindObjectOfTypeInCache<BaseGameTarget>(this);
    if (!target) return;
    if (engine::Text* text = _text.get())
        text->SetText(std::to_string(target->m_curCollectionCount()) + "/" +
                      std::to_string(target->m_maxCollectionCount()));
    if (engine::Animation* animation = _animation.get()) animation->Play();
}

engine::Vector3 UIGameTarget::GetTargetPosition() const {
    // Without an icon the position of this object itself is used. An icon at z 5 gives z 4.
    const engine::Transform* icon = _gameTypeIcon ? _gameTypeIcon->transform() : transform();
    const engine::Vector3 at = icon->position();
    return {at.x, at.y, at.z - 1.0f};
}

}  // namespace KelvoGame::Bubble::Play
