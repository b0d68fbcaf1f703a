/*
 * Scores catches and moves two things, the value panel and the bucket row itself. A catch runs
 * from OnCollect to ShowScore, which feeds the score manager and the zone's label, and on to
 * ShowScoreIndicator, which tops up the delay that IndicatorTimer runs down before it hides the
 * panel. Show and Hide slide the root and step through the panel states. Hide takes its distance
 * from the bounds that LayoutCollector cached, so a layout has to come first.
 */
#include "goals/BucketCollectorManager.h"

#include <algorithm>
#include <string>

#include "core/CachedComponent.h"
#include "core/GameEvent.h"
#include "core/PoolExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "goals/BubbleCollector.h"
#include "goals/BucketScoreEntity.h"
#include "goals/ICollectable.h"
#include "presentation/GamePlayUIManager.h"
#include "presentation/ParticleEntity.h"
#include "rules/BubbleScoreManager.h"
#include "rules/ComboTracker.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kPoolPreload = 5;
constexpr int kPoolCapacity = 5;
constexpr engine::Vector3 kIndicatorShown{0.0f, 0.0f, -3.5f};
constexpr engine::Vector3 kIndicatorHidden{0.0f, -1.0f, 0.0f};
constexpr float kLabelTowardCamera = 1.0f;

engine::SpriteRenderer* BucketSprite(const BubbleCollector& bucket) {
    engine::Transform* child = bucket.transform()->Find("bucket");
    return child ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void BucketCollectorManager::Awake() {
    m_guiManager = CachedComponent<GamePlayUIManager>::Instance();
    m_comboTracker = CachedComponent<ComboTracker>::Instance();
    m_scoreManager = CachedComponent<BubbleScoreManager>::Instance();
    _delay = 0.0f;
    GameEvent::m_onSuperModeEvent.Subscribe(this, &BucketCollectorManager::OnSuperModeChanged);
    _collectors.clear();
    for (BubbleCollector* zone : GetComponentsInChildren<BubbleCollector>(true))
        _collectors.emplace_back(zone);
    if (ParticleEntity* particle = m_particleCollectTemplate.get())
        PoolExtensions::CreatePool(particle, kPoolPreload, kPoolCapacity);
    // This also runs without a template; the zones then hold none and show no puff.
    for (const engine::Ref<BubbleCollector>& zone : _collectors)
        zone->m_particleCollectTemplate = m_particleCollectTemplate;
    if (BucketScoreEntity* label = m_scoreTemplate.get())
        PoolExtensions::CreatePool(label, kPoolPreload, kPoolCapacity);
    m_rootTr = transform()->Find("Root");
}

void BucketCollectorManager::OnDestroy() {
    GameEvent::m_onSuperModeEvent.Unsubscribe(this, &BucketCollectorManager::OnSuperModeChanged);
}

void BucketCollectorManager::OnCollect(BubbleCollector* collector, ICollectable& collectable) {
    // Only a catch scores: a thing already on its way out is not taken twice.
    if (!collectable.OnCollected()) return;
    if (collector) ShowScore(*collector);
    // A catch without a zone scores nothing but still brings up the panel.
    ShowScoreIndicator(1.0f, true);
}

int BucketCollectorManager::GetCollectorScore(const BubbleCollector& collector) const {
    const ComboTracker* combo = m_comboTracker.get();
    // A missing tracker counts as normal mode. A base score of 100 with multiplier 2 gives 200,
    // and 400 in super mode.
    return collector.m_baseScore() * (combo && combo->m_isSuperMode() ? 2 : 1);
}

void BucketCollectorManager::ShowScore(BubbleCollector& collector) {
    const int score = GetCollectorScore(collector);
    BubbleScoreManager* scores = m_scoreManager.get();
    BucketScoreEntity* label = collector.m_scoreEntity.get();
    // A live label that is not fading takes the catch as well: showing 100, it goes to 200 after
    // another 100, while the score manager gets only the new 100. The spawn check is needed
    // because a label back in its pool can still be referenced.
    if (label && label->IsSpawned() && !label->IsInFadeOut()) {
        label->SetScore(label->Score() + score);
        label->PlayAnim();
        if (scores) scores->AddScore(score);
        return;
    }
    // Added before the label is spawned, so the points count even when there is no template or the
    // pool gives no label.
    if (scores) scores->AddScore(score);
    BucketScoreEntity* labelTemplate = m_scoreTemplate.get();
    label = labelTemplate ? PoolExtensions::SpawnEntity(labelTemplate) : nullptr;
    if (!label) return;
    collector.m_scoreEntity = label;
    // Has to follow the spawn: the label's OnSpawn clears this event, and an earlier subscription
    // would be lost.
    label->m_onScoreDespawnEvent.Subscribe(&collector, &BubbleCollector::OnScoreDespawn);
    engine::GameObject* point = collector.m_scoreSpawnPoint();
    engine::Transform* at = point ? point->transform() : collector.transform();
    label->transform()->SetParent(at, false);
    label->SetScore(score);
    const engine::Vector3 position = at->position();
    label->transform()->SetPosition({position.x, position.y, position.z - kLabelTowardCamera});
    label->PlayAnim();
}

void BucketCollectorManager::ShowScoreIndicator(float time, bool clamp) {
    // Added before the panel is checked, so a timer that is already running simply lasts longer.
    // With a maximum of 3, a delay of 2.5 plus 1 is clamped to 3.
    _delay += time;
    if (clamp) _delay = std::clamp(_delay, 0.0f, static_cast<float>(m_scoreIndicatorMaxTimeout));
    engine::GameObject* panel = m_scoreIndicatorGO.get();
    if (!panel || panel->activeSelf()) return;
    panel->SetActive(true);
    engine::DOKill(panel->transform());
    // Speed based, so the third argument is units per second: the full way between the hidden and
    // shown positions, about 3.64 units, takes some 0.6 s here and 1.2 s at the hiding speed.
    engine::DOLocalMove(panel->transform(), kIndicatorShown, kIndicatorShowSpeed).SetSpeedBased();
    StartRoutine(IndicatorTimer());
}

engine::Routine BucketCollectorManager::IndicatorTimer() {
    while (_delay > 0.0f) {
        co_yield engine::Wait::NextFrame;
        _delay -= engine::Time::deltaTime();
    }
    // The last frame usually carries the delay below zero; without the reset the next top-up would
    // start from that debt.
    _delay = 0.0f;
    HideScoreIndicator();
}

void BucketCollectorManager::HideScoreIndicator() {
    engine::GameObject* panel = m_scoreIndicatorGO.get();
    if (!panel || !panel->activeSelf()) return;
    engine::Transform* tr = panel->transform();
    engine::DOKill(tr);
    // The slide may end after the panel is gone, so the callback holds a Ref and tests it. The
    // panel is switched off only at the end, which keeps it visible while it slides.
    engine::Ref<engine::GameObject> sliding = panel;
    engine::DOLocalMove(tr, kIndicatorHidden, kIndicatorHideSpeed).SetSpeedBased().OnComplete([sliding] {
        if (sliding) sliding->SetActive(false);
    });
}

void BucketCollectorManager::OnSuperModeChanged(bool isSuperMode, bool lastIsSuperMode, int) {
    // While super mode merely continues, the values stand. On leaving it the texts are rewritten
    // with the single values, but the panel is not brought up.
    if (isSuperMode && lastIsSuperMode) return;
    for (const engine::Ref<BubbleCollector>& zone : _collectors) {
        if (!zone) continue;
        if (engine::TextMesh* text = zone->IndicatorScore()) {
            // The doubling is read from the combo tracker, not from isSuperMode, so the tracker
            // must already hold the new mode when the event is raised.
            const int score = GetCollectorScore(*zone);
            text->text = std::to_string(score);
        }
    }
    if (isSuperMode) ShowScoreIndicator(1.0f, true);
}

engine::Bounds BucketCollectorManager::GetCollectorBoundsInWorld(const BubbleCollector& bucket) {
    const engine::SpriteRenderer* sprite = BucketSprite(bucket);
    // A bucket without a sprite counts as a point at its position, so it can still widen the row's
    // box.
    return sprite ? sprite->bounds()
                  : engine::Bounds{bucket.transform()->position(), engine::Vector3::zero()};
}

engine::Bounds BucketCollectorManager::GetBoundsInWorld(bool includeFront) const {
    // Looked up afresh rather than taken from _collectors, so measuring does not depend on Awake
    // having run.
    const std::vector<BubbleCollector*> zones = GetComponentsInChildren<BubbleCollector>(true);
    if (zones.empty()) return BaseBubbleCollectorManager::GetBoundsInWorld(includeFront);
    // Starts from a real bucket, since a default box would pull the world origin into the result.
    engine::Bounds box = GetCollectorBoundsInWorld(*zones.front());
    for (size_t i = 1; i < zones.size(); ++i)
        box.Encapsulate(GetCollectorBoundsInWorld(*zones[i]));
    const engine::SpriteRenderer* front = m_spriteRendererFront.get();
    if (includeFront && front && front->sprite() && front->enabled()) box.Encapsulate(front->bounds());
    return box;
}

void BucketCollectorManager::LayoutCollector() {
    engine::Transform* tr = transform();
    // The width must be measured unscaled. With a frame 9 wide and a row 6 wide the scale is 1.5;
    // without this reset a second layout would measure 9 and set the scale back to 1.
    tr->SetLocalScale(engine::Vector3::one());
    const float width = GetBoundsInWorld(true).size().x;
    const GamePlayUIManager* gui = m_guiManager.get();
    // Without a frame or a width the row stays at scale 1 and the cached bounds keep their old
    // value.
    if (!gui || width <= 0.0f) return;
    const engine::Rect& frame = gui->m_gameFrame();
    tr->SetLocalPosition({0.0f, frame.yMin(), tr->localPosition().z});
    const float scale = frame.width / width;
    tr->SetLocalScale({scale, scale, 1.0f});
    // Measured again because the scale has just changed the height that Hide uses.
    m_cachedWorldBounds = GetBoundsInWorld(true);
}

void BucketCollectorManager::MoveRoot(engine::Vector3 target, bool instant, PanelState arrived) {
    engine::Transform* root = m_rootTr.get();
    // With no root to move, or when instant, the final state is set within this same call.
    if (!root || instant) {
        if (root) root->SetLocalPosition(target);
        SetState(arrived);
        return;
    }
    engine::DOLocalMove(root, target, kRootSpeed).SetSpeedBased().OnComplete([this, arrived] {
        SetState(arrived);
    });
}

void BucketCollectorManager::Show(bool instant) {
    if (m_state() == PanelState::Openned || m_state() == PanelState::Openning) return;
    if (m_state() == PanelState::Closing) {
        // The closing slide is killed so that its completion cannot set Closed over the new
        // opening. Closed is then set by hand, and the new slide starts from wherever the root
        // stood.
        if (engine::Transform* root = m_rootTr.get()) engine::DOKill(root);
        SetState(PanelState::Closed);
    }
    SetState(PanelState::Openning);
    MoveRoot(engine::Vector3::zero(), instant, PanelState::Openned);
}

void BucketCollectorManager::Hide(bool instant) {
    if (m_state() == PanelState::Closed || m_state() == PanelState::Closing) return;
    if (m_state() == PanelState::Openning) {
        // The mirror of Show: the killed slide can no longer report Openned, so that state is set
        // here before Closing.
        if (engine::Transform* root = m_rootTr.get()) engine::DOKill(root);
        SetState(PanelState::Openned);
    }
    SetState(PanelState::Closing);
    MoveRoot({0.0f, -m_cachedWorldBounds.size().y, 0.0f}, instant, PanelState::Closed);
}

}  // namespace KelvoGame::Bubble::Play
