/*
 * Answers the level's award event: it sends an effect from the bubble's place to the shooter's
 * first slot, destroys the bubble and plays the sound. OnEnable and OnDestroy manage the
 * subscription, and _subscribed records whether there is one to undo.
 */
#include "rules/anim/AwardBubbleAnimation.h"

#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "presentation/AwardBubbleVisualEffect.h"
#include "rules/BubbleShooterManager.h"

namespace KelvoGame::Bubble::Play::Anim {

void AwardBubbleAnimation::OnEnable() {
    // The subscription lasts until OnDestroy, so without this test a second enable would add
    // another and each award would be handled twice.
    if (_subscribed) return;
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    // The flag is still false here, so a later enable tries again.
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
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    const BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    auto* flight =
        factory ? factory->CreateEntity<AwardBubbleVisualEffect>(TemplateName::VisualEffect_Award) : nullptr;
    if (flight) {
        flight->transform()->SetParent(env ? env->m_effectRootTr() : nullptr, false);
        flight->transform()->SetLocalPosition(engine::Vector3::zero());
        // Both ends of the flight are stored as plain points before TriggerEffect, since the
        // bubble and its graphic are given up at the end of this method.
        flight->m_spawnPosition =
            graphic ? engine::Vector2(graphic->transform()->position()) : engine::Vector2{};
        flight->m_destinationPosition =
            shooter ? engine::Vector2(shooter->GetFirstSlotPosition()) : engine::Vector2{};
        flight->m_awardCount = kAwardCount;
        // The shots are granted directly only in the other branch; doing both would pay for the
        // same bubble twice.
        flight->TriggerEffect();
    } else if (shooter) {
        // Without the flight's look the shots are still won.
        for (int i = 0; i < kAwardCount; ++i)
            shooter->OnDropAwardBubble();
    }
    // Runs on either branch, and only after the graphic's position has been read.
    BubbleEntityExtension::DestroyBubble(*bubble);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Extra_Bubble_Hit, gameObject());
}

}  // namespace KelvoGame::Bubble::Play::Anim
