#include "rules/BubbleAnimationManager.h"

#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/runtime/Log.h"
#include "presentation/ParticleEntity.h"
#include "rules/BubbleScoreManager.h"

namespace KelvoGame::Bubble::Play {

void BubbleAnimationManager::ShowMatchAnimation(BubbleEntity& bubble, float delay) {
    StartRoutine(MatchAnimationCoroutine(&bubble, delay));
}

engine::Routine BubbleAnimationManager::MatchAnimationCoroutine(BubbleEntity* bubble, float delay) {
    bubble->m_isPendingDestroy = true;
    if (!bubble->m_bubbleGraphic) {
        BubbleEntityExtension::DestroyBubble(*bubble);
        co_return;
    }
    if (delay > 0.0f) co_yield engine::Wait::Seconds(delay);  // it stays in its cell meanwhile
    if (bubble->m_isAttachedToGrid) BubbleEntityExtension::DetachFromBoard(*bubble);
    if (bubble->m_matchType == BubbleMatchType::Color) {
        if (BubbleScoreManager* score = CachedComponent<BubbleScoreManager>::Instance())
            score->AddScoredBubble(*bubble);
    }
    ShowMatchAnimationAtPoint(*bubble);
    co_yield engine::Wait::NextFrame;
    BubbleEntityExtension::DestroyBubble(*bubble);
}

void BubbleAnimationManager::ShowCollectedAnimation(BubbleEntity& bubble, float delay) {
    StartRoutine(CollectedAnimationCoroutine(&bubble, delay));
}

engine::Routine BubbleAnimationManager::CollectedAnimationCoroutine(BubbleEntity* bubble, float delay) {
    bubble->m_isPendingDestroy = true;
    if (!bubble->m_bubbleGraphic) {
        BubbleEntityExtension::DestroyBubble(*bubble);
        co_return;
    }
    if (bubble->m_isAttachedToGrid) {
        engine::Log::Error("play collected animation for invalid bubble");
        BubbleEntityExtension::DestroyBubble(*bubble);
        co_return;
    }
    if (delay > 0.0f) co_yield engine::Wait::Seconds(delay);
    co_yield engine::Wait::NextFrame;
    BubbleEntityExtension::DestroyBubble(*bubble);
}

void BubbleAnimationManager::ShowMatchAnimationAtPoint(const BubbleEntity& bubble) {
    if (bubble.m_bubbleColor == BubbleColor::None) return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Bubble_Hit);
}

void BubbleAnimationManager::ShowCloudOffAnimation(BubbleEntity& bubble) {
    const engine::Transform* root = BubbleEntityExtension::GetRootTransform(bubble);
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    if (!root || !factory || !env) return;
    ParticleEntity* particle = PoolExtensions::SpawnEntity(factory->m_particleCloudOffTemplate.get());
    if (!particle) return;
    particle->transform()->SetParent(env->m_particleRootTr(), true);
    const engine::Vector3 local = root->localPosition();
    particle->transform()->SetLocalPosition({local.x, local.y, local.z - 1.0f});
}

}  // namespace KelvoGame::Bubble::Play
