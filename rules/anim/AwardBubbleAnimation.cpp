#include "rules/anim/AwardBubbleAnimation.h"

#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"

namespace KelvoGame::Bubble::Play::Anim {

void AwardBubbleAnimation::OnEnable() {
    if (_subscribed) return;
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    if (!m_gameLevel) return;
    _subscribed = true;
    m_gameLevel->m_gameContext().m_onTriggerAwardBubbleEvent.Subscribe(
        this, &AwardBubbleAnimation::OnTriggerAwardBubbleEvent);
}

void AwardBubbleAnimation::OnDestroy() {
    if (_subscribed && m_gameLevel)
        m_gameLevel->m_gameContext().m_onTriggerAwardBubbleEvent.Unsubscribe(
            this, &AwardBubbleAnimation::OnTriggerAwardBubbleEvent);
}

void AwardBubbleAnimation::OnTriggerAwardBubbleEvent(BubbleEntity* bubble) {
    if (bubble->m_isAttachedToGrid) BubbleEntityExtension::DetachFromBoard(*bubble);
    BubbleEntityExtension::DestroyBubble(*bubble);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Extra_Bubble_Hit, gameObject());
}

}  // namespace KelvoGame::Bubble::Play::Anim
