#include "rules/BubbleAnimationManager.h"

#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/PoolableTemplateDB.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "goals/AttachedAnimalEntity.h"
#include "presentation/BubbleScoreEntity.h"
#include "presentation/ColorMatchEffect.h"
#include "presentation/ParticleEntity.h"
#include "presentation/PointForceEntity.h"
#include "presentation/TailParticle.h"
#include "presentation/UICombo.h"
#include "presentation/UIPraise.h"
#include "rules/BubbleScoreManager.h"
#include "rules/ComboTracker.h"

namespace KelvoGame::Bubble::Play {

namespace {

// In front of the bubbles, which sit at z 0; the explosion in front of the other effects.
constexpr float kEffectZ = -1.0f;
constexpr float kExplosionZ = -2.0f;
constexpr float kHintZ = -4.0f;  // the combo and praise words, over everything of the board

// The black hole's pull on its neighbours, from a point a hair off its centre.
constexpr float kPushRadius = 1.5f;
constexpr float kAbsorbPull = -20.0f;
constexpr float kPushTime = 0.2f;  // seconds
constexpr float kPullJitterMin = 0.05f;
constexpr float kPullJitterMax = 0.1f;

void PlaySoundOn(Audio::SfxSoundType sound, engine::GameObject* object) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySound(sound, object);
}

}  // namespace

void BubbleAnimationManager::ShowMatchAnimation(BubbleEntity& bubble, float delay) {
    StartRoutine(MatchAnimationCoroutine(&bubble, delay));
}

engine::Routine BubbleAnimationManager::MatchAnimationCoroutine(BubbleHandle handle, float delay) {
    BubbleEntity* bubble = handle.get();
    if (!bubble) co_return;
    bubble->m_isPendingDestroy = true;
    if (!bubble->m_bubbleGraphic) {
        BubbleEntityExtension::DestroyBubble(*bubble);
        co_return;
    }
    if (delay > 0.0f) co_yield engine::Wait::Seconds(delay);  // it stays in its cell meanwhile
    bubble = handle.get();
    if (!bubble) co_return;
    if (bubble->m_isAttachedToGrid) BubbleEntityExtension::DetachFromBoard(*bubble);
    if (bubble->m_matchType == BubbleMatchType::Color) {
        if (BubbleScoreManager* score = CachedComponent<BubbleScoreManager>::Instance())
            score->AddScoredBubble(*bubble);
    }
    if (const BubbleGraphic* graphic = bubble->m_bubbleGraphic.get())
        ShowMatchAnimationAtPoint(graphic->transform()->position(), bubble);
    co_yield engine::Wait::NextFrame;
    if (BubbleEntity* still = handle.get()) BubbleEntityExtension::DestroyBubble(*still);
}

void BubbleAnimationManager::ShowCollectedAnimation(BubbleEntity& bubble, float delay) {
    StartRoutine(CollectedAnimationCoroutine(&bubble, delay));
}

engine::Routine BubbleAnimationManager::CollectedAnimationCoroutine(BubbleHandle handle, float delay) {
    BubbleEntity* bubble = handle.get();
    if (!bubble) co_return;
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
    bubble = handle.get();
    if (!bubble) co_return;
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    const BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    if (graphic && factory && bubble->m_bubbleColor != BubbleColor::None) {
        // Under the falling bubbles' root, so that the pop goes along with them.
        ColorMatchEffect* colors = factory->m_colorMatchEffect.get();
        if (ParticleEntity* pop = colors ? colors->SpawnParticleWithColor(bubble->m_bubbleColor) : nullptr) {
            const engine::Vector3 local = graphic->transform()->localPosition();
            pop->transform()->SetParent(graphic->transform()->parent(), false);
            pop->transform()->SetLocalPosition({local.x, local.y, local.z + kEffectZ});
        }
    }
    co_yield engine::Wait::NextFrame;
    if (BubbleEntity* still = handle.get()) BubbleEntityExtension::DestroyBubble(*still);
}

engine::GameObject* BubbleAnimationManager::ShowMatchAnimationAtPoint(engine::Vector3 pos,
                                                                      const BubbleEntity* bubble) {
    if (!bubble || bubble->m_bubbleColor == BubbleColor::None) return nullptr;
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    ColorMatchEffect* colors = factory ? factory->m_colorMatchEffect.get() : nullptr;
    ParticleEntity* pop = colors && env ? colors->SpawnParticleWithColor(bubble->m_bubbleColor) : nullptr;
    if (!pop) return nullptr;
    pop->transform()->SetParent(env->m_particleRootTr(), true);
    pop->transform()->SetPosition({pos.x, pos.y, kEffectZ});
    PlaySoundOn(Audio::SfxSoundType::Sfx_Bubble_Hit, pop->gameObject());
    return pop->gameObject();
}

engine::GameObject* BubbleAnimationManager::ShowWoodBreakAnimationAtPoint(engine::Vector3 pos) {
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    return factory ? SpawnParticle(factory->m_particleWoodBreakTemplate.get(), {pos.x, pos.y, kEffectZ})
                   : nullptr;
}

engine::GameObject* BubbleAnimationManager::ShowWoodExplosionAnimationAtPoint(engine::Vector3 pos) {
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    engine::GameObject* burst =
        factory ? SpawnParticle(factory->m_particleWoodBrustTemplate.get(), {pos.x, pos.y, kEffectZ})
                : nullptr;
    if (burst) PlaySoundOn(Audio::SfxSoundType::Sfx_Wood_Break, burst);
    return burst;
}

engine::GameObject* BubbleAnimationManager::ShowExplosionAnimationAtPoint(engine::Vector3 pos) {
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    engine::GameObject* explosion =
        factory ? SpawnParticle(factory->m_particleExplosionTemplate.get(), {pos.x, pos.y, kExplosionZ})
                : nullptr;
    if (explosion) PlaySoundOn(Audio::SfxSoundType::Sfx_Explosion, explosion);
    return explosion;
}

engine::Routine BubbleAnimationManager::AbsorbBubbleCoroutine(BubbleEntity* bubble, BubbleHandle target) {
    constexpr float kDuration = 1.5f;
    constexpr float kEndScale = 0.1f;
    constexpr float kSpiral[] = {0.9f, 0.7f, 0.5f, 0.3f};  // cell radii from the centre, a quarter turn apart
    BubbleEntity* targetBubble = target.get();
    if (!bubble || !targetBubble) co_return;
    BubbleGraphic* graphic = targetBubble->m_bubbleGraphic.get();
    engine::Transform* hole = BubbleEntityExtension::GetRootTransform(*bubble);
    if (!bubble->m_isAttachedToGrid || !bubble->m_bubbleGraphic || !graphic || !hole) co_return;
    const engine::Vector3 centreWorld = hole->position();
    if (targetBubble->m_isAttachedToGrid) BubbleEntityExtension::DetachFromBoard(*targetBubble);
    targetBubble->m_isPendingDestroy = true;
    engine::Transform* graphicTr = graphic->transform();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    graphicTr->SetParent(env ? env->m_effectRootTr() : nullptr, true);
    const engine::Transform* parent = graphicTr->parent();
    const engine::Vector3 centreLocal = parent ? parent->InverseTransformPoint(centreWorld) : centreWorld;
    const engine::Vector2 centre{centreLocal.x, centreLocal.y};
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    const float radius = level ? level->m_bubbleCellRadius() : 0.5f;
    engine::Vector2 point{graphicTr->localPosition().x, graphicTr->localPosition().y};
    std::vector<engine::Vector3> path{{point.x, point.y, 0.0f}};
    for (float distance : kSpiral) {
        const engine::Vector2 away = (point - centre).normalized();
        point = centre + engine::Vector2{-away.y, away.x} * (radius * distance);
        path.push_back({point.x, point.y, 0.0f});
    }
    path.push_back({centre.x, centre.y, 0.0f});
    engine::Tweens::NewSequence()
        .Append(engine::DOLocalPath(graphicTr, std::move(path), kDuration, engine::PathType::CatmullRom, 10))
        .Join(engine::DOScale(graphicTr, kEndScale, kDuration))
        .SetEase(engine::Ease::OutSine)
        .OnComplete([target] {
            BubbleEntity* swallowed = target.get();
            if (swallowed && !swallowed->m_isDestroyed) BubbleEntityExtension::DestroyBubble(*swallowed);
        });
    PlaySoundOn(Audio::SfxSoundType::Sfx_BlackHole_Absorb, nullptr);
    // The bubbles around the hole lean in towards it for a moment.
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    PointForceEntity* pull = factory && factory->m_pointForceTemplate
                                 ? PoolExtensions::SpawnEntity(factory->m_pointForceTemplate.get())
                                 : nullptr;
    if (pull) {
        pull->transform()->SetPosition(
            centreWorld + engine::Vector3{engine::Random::Range(kPullJitterMin, kPullJitterMax),
                                          engine::Random::Range(kPullJitterMin, kPullJitterMax), 0.0f});
        pull->SetRadius(kPushRadius);
        pull->ApplyForce(kAbsorbPull, kPushTime);
    }
}

void BubbleAnimationManager::ShowTintAnimation(BubbleEntity& bubble) {
    if (const GameFactory* factory = CachedComponent<GameFactory>::Instance())
        SpawnParticleAtBubble(factory->m_particleTintTemplate.get(), bubble);
}

void BubbleAnimationManager::ShowCloudOffAnimation(BubbleEntity& bubble) {
    if (const GameFactory* factory = CachedComponent<GameFactory>::Instance())
        SpawnParticleAtBubble(factory->m_particleCloudOffTemplate.get(), bubble);
}

void BubbleAnimationManager::ShowBubbleFireAnimation(BubbleEntity& bubble) {
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    if (!graphic || !factory || !factory->m_particleFireTemplate) return;
    TailParticle* trail = PoolExtensions::SpawnEntity(factory->m_particleFireTemplate.get());
    if (!trail) return;
    trail->transform()->SetParent(graphic->transform(), false);
    trail->transform()->SetLocalPosition(engine::Vector3::zero());
    trail->Play();
    trail->gameObject()->SetActive(true);
}

void BubbleAnimationManager::ShowScoreForMatchedBubble(BubbleEntity& bubble, int score) {
    const engine::Transform* root = BubbleEntityExtension::GetRootTransform(bubble);
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    // A board without score labels (a test rig's) shows none.
    if (!root || !factory || !env || !PoolableTemplateDB::GetTemplateByName(TemplateName::BubbleScore))
        return;
    auto* label = factory->CreateEntity<BubbleScoreEntity>(TemplateName::BubbleScore);
    if (!label) return;
    label->transform()->SetParent(env->bubblesObjectTr(), false);
    const engine::Vector3 at = root->position();
    label->transform()->SetPosition({at.x, at.y, at.z - 1.0f});
    label->SetScore(score);
}

engine::GameObject* BubbleAnimationManager::SpawnParticle(RecyclableObject* particleTemplate,
                                                          engine::Vector3 pos) {
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    if (!particleTemplate || !env) return nullptr;
    RecyclableObject* particle = PoolExtensions::SpawnEntity(particleTemplate);
    if (!particle) return nullptr;
    particle->transform()->SetParent(env->m_particleRootTr(), true);
    particle->transform()->SetPosition(pos);
    return particle->gameObject();
}

void BubbleAnimationManager::SpawnParticleAtBubble(RecyclableObject* particleTemplate, BubbleEntity& bubble) {
    const engine::Transform* root = BubbleEntityExtension::GetRootTransform(bubble);
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    if (!root || !env || !particleTemplate) return;
    RecyclableObject* particle = PoolExtensions::SpawnEntity(particleTemplate);
    if (!particle) return;
    particle->transform()->SetParent(env->m_particleRootTr(), true);
    const engine::Vector3 local = root->localPosition();
    particle->transform()->SetLocalPosition({local.x, local.y, local.z + kEffectZ});
}

template <typename Hint>
Hint* BubbleAnimationManager::SpawnHint(TemplateName name, engine::Vector3 pos) {
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    // A board without the words (a test rig's) shows none.
    if (!factory || !env || !PoolableTemplateDB::GetTemplateByName(name)) return nullptr;
    auto* hint = factory->CreateEntity<Hint>(name);
    if (!hint) return nullptr;
    hint->transform()->SetParent(env->bubblesObjectTr(), false);
    hint->transform()->SetPosition({pos.x, pos.y, kHintZ});
    return hint;
}

void BubbleAnimationManager::ShowComboEffect(engine::Vector3 pos, int comboCount) {
    if (UICombo* combo = SpawnHint<UICombo>(TemplateName::BubbleCombo, pos)) combo->UpdateComboUi(comboCount);
}

void BubbleAnimationManager::ShowPlayingParseEffect(engine::Vector3 pos, int matchedCount) {
    const ComboTracker* combo = CachedComponent<ComboTracker>::Instance();
    if (!combo || !combo->m_isSuperMode() || UIPraise::GetPraseLevelByMatchedCount(matchedCount) <= 0) return;
    if (UIPraise* praise = SpawnHint<UIPraise>(TemplateName::BubbleParse, pos))
        praise->StartPraise(matchedCount);
}

void BubbleAnimationManager::ShowAttachedAnimalCollectedAnimation(AttachedAnimalEntity& animal, float delay) {
    StartRoutine(AttachedAnimalCollectedAnimationCoroutine(&animal, delay));
}

engine::Routine BubbleAnimationManager::AttachedAnimalCollectedAnimationCoroutine(
    engine::Ref<AttachedAnimalEntity> animal, float delay) {
    if (delay > 0.0f) co_yield engine::Wait::Seconds(delay);
    co_yield engine::Wait::NextFrame;
    if (AttachedAnimalEntity* entity = animal.get()) PoolExtensions::Despawn(entity);
}

}  // namespace KelvoGame::Bubble::Play
