/*
 * Judges the player's move, updates the combo run, plays a sound where one is due and reports the
 * result. It reads the bubble's match list and the effect queue, so both must be filled before it
 * is called. Frames that aren't a player move are ignored.
 */
#include "rules/handler/ComboHandler.h"

#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/GameContext.h"
#include "core/CachedComponent.h"
#include "core/GameEvent.h"
#include "rules/ComboTracker.h"

namespace KelvoGame::Bubble::Play {

void ComboHandler::OnFirstEnable() {
    GameHandler::OnFirstEnable();
    m_comboTracker = CachedComponent<ComboTracker>::Instance();
}

void ComboHandler::Handle() {
    if (!m_gameContext || !m_gameContext->m_isPlayerMove) return;
    const GameContext& context = *m_gameContext;
    ComboTracker* tracker = m_comboTracker.get();
    BubbleEntity* bubble = context.m_curProcessingEffectBubble;
    PlayerBubbleMatchResult result = PlayerBubbleMatchResult::Miss;
    // No bubble to judge: the run ends without a sound, and listeners get a null bubble with Miss.
    if (!bubble) {
        if (tracker) tracker->ResetCombo();
    } else if (bubble->m_bubbleType() != BubbleType::RegularBubble) {
        result = PlayerBubbleMatchResult::TriggerEffect;
    } else if (!bubble->m_effectedBubbleList.empty()) {
        PlayMatchSound(static_cast<int>(bubble->m_effectedBubbleList.size()));
        if (tracker) tracker->AddCombo();
        result = PlayerBubbleMatchResult::Match;
    } else if (!context.m_bubbleEffectQueue.empty()) {
        // The shot matched nothing itself but an effect is waiting in the queue, so the run goes
        // on, without a match sound.
        if (tracker) tracker->AddCombo();
        result = PlayerBubbleMatchResult::TriggerEffect;
    } else {
        // The result keeps its initial Miss.
        PlayMatchSound(0);
        if (tracker) tracker->ResetCombo();
    }
    GameEvent::OnPlayerBubbleMatchWithResult(bubble, result);
}

void ComboHandler::PlayMatchSound(int matchCount) {
    Audio::AudioManager* audio = Audio::AudioManager::Instance();
    if (!audio) return;
    using Sfx = Audio::SfxSoundType;
    // Kept for 8 or more: 0 fails, 1 to 4 is few, 5 to 7 medium.
    Sfx sound = Sfx::Sfx_Match_Success_Large;
    if (matchCount < 1)
        sound = Sfx::Sfx_Match_Fail;
    else if (matchCount <= 4)
        sound = Sfx::Sfx_Match_Success_Few;
    else if (matchCount <= 7)
        sound = Sfx::Sfx_Match_Success_Medium;
    audio->PlaySound(sound);
}

}  // namespace KelvoGame::Bubble::Play
