/*
 * Turns game events into gadgets that come, go or level up, and their hits into sounds. A spawn
 * request goes to the shared drop-area code while there is room, and otherwise to the weakest
 * gadget. On each layout the collider is first fitted to the play area, and its bounds then become
 * the region to sample. A gadget's hits are listened to from its placement until it is sent away.
 */
#include "goals/GadgetManager.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "core/GameEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "goals/GadgetEntity.h"

namespace KelvoGame::Bubble::Play {

void GadgetManager::OnFirstEnable() {
    DropAreaManager::OnFirstEnable();
    GameEvent::m_despawnGadgetEvent.Subscribe(this, &GadgetManager::OnDespawnGadget);
    GameEvent::m_spawnGadgetEvent.Subscribe(this, &GadgetManager::OnSpawnGadage);
}

void GadgetManager::OnDestroy() {
    DropAreaManager::OnDestroy();
    GameEvent::m_despawnGadgetEvent.Unsubscribe(this, &GadgetManager::OnDespawnGadget);
    GameEvent::m_spawnGadgetEvent.Unsubscribe(this, &GadgetManager::OnSpawnGadage);
}

void GadgetManager::OnGameStart(const Event::OnGameStartEvent& e) {
    DropAreaManager::OnGameStart(e);
    _curBounceTypeIndex = 0;
    m_lastBounceSoundTime = 0.0f;
}

void GadgetManager::OnSpawnGadage(engine::Vector3 fromPos, bool fromRandomPos) {
    // With 3 gadgets listed a request still spawns the fourth, and the next one levels up. Running
    // out of free points also leads to a level-up, even with fewer than 4 standing.
    if (m_gadgetCount() <= kMaxGadgetCount - 1 && !m_spawnPositionList().empty()) {
        SpawnRandomFrom({fromPos.x, fromPos.y}, fromRandomPos);
        return;
    }
    if (GadgetEntity* weakest = PickLowestLevelBubble()) weakest->LevelUp();
}

GadgetEntity* GadgetManager::PickLowestLevelBubble() {
    // Destroyed gadgets have to go first, since the comparison below reads the level through each
    // reference.
    std::erase_if(_entityList, [](const engine::Ref<GadgetEntity>& e) { return !e; });
    if (_entityList.empty()) return nullptr;
    // This reorders the shared list itself, so the spawn order is lost; DespawnRandom picks by
    // chance and does not depend on it.
    std::ranges::sort(_entityList,
                      [](const engine::Ref<GadgetEntity>& a, const engine::Ref<GadgetEntity>& b) {
                          return a->m_level < b->m_level;
                      });
    return _entityList.front().get();
}

void GadgetManager::TuneRegion() {
    engine::BoxCollider2D* box = m_colliderBox1.get();
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    if (!box || !level) return;
    const engine::Bounds bounds = box->bounds();
    const engine::Vector3 corner{level->m_playArea().xMin() + rightLeftPadding, bounds.min().y,
                                 bounds.min().z};
    // Starts with no size at the new lower left corner and grows to the old upper right one. With
    // a play area from -3, a padding of 0.2 and a box from -4 to 3, the result runs from -2.8 to
    // 3, so it is 5.8 wide with its centre at 0.1.
    engine::Bounds tuned(corner, engine::Vector3::zero());
    tuned.Encapsulate(bounds.max());
    box->SetSize({tuned.size().x, tuned.size().y});
    // The collider's offset is local to its object, while the centre is a world point.
    const engine::Vector3 offset = box->transform()->InverseTransformPoint(tuned.center);
    box->SetOffset({offset.x, offset.y});
}

std::optional<engine::Rect> GadgetManager::MeasureRegion() {
    // Has to come before the bounds are read, or the untrimmed area would be sampled. Without a
    // level the collider is measured as it stands.
    TuneRegion();
    const engine::BoxCollider2D* box = m_colliderBox1.get();
    if (!box) return std::nullopt;
    const engine::Bounds bounds = box->bounds();
    return engine::Rect{bounds.min().x, bounds.min().y, bounds.size().x, bounds.size().y};
}

void GadgetManager::OnPlaceEntity(GadgetEntity& entity, engine::Vector3&) {
    entity.m_onCollision.Subscribe(this, &GadgetManager::OnGadageCollision);
}

void GadgetManager::OnRemoveEntity(GadgetEntity& entity) {
    entity.m_onCollision.Unsubscribe(this, &GadgetManager::OnGadageCollision);
}

void GadgetManager::OnGadageCollision(GadgetEntity* gadgetEntity) {
    PlayBounceSound(gadgetEntity);
}

void GadgetManager::PlayBounceSound(GadgetEntity*) {
    const float now = engine::Time::time();
    // The gap is counted from the previous hit, not from the first of the run. After a long pause,
    // hits at 10.0, 10.4, 10.9 and 11.5 seconds play sounds 0, 1, 2 and 0, and one at 13.0 starts
    // from 0 again.
    if (now - m_lastBounceSoundTime > _bounceTimeInterval)
        _curBounceTypeIndex = 0;
    else
        _curBounceTypeIndex = (_curBounceTypeIndex + 1) % static_cast<int>(m_bounceTypes.size());
    m_lastBounceSoundTime = now;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(m_bounceTypes[static_cast<std::size_t>(_curBounceTypeIndex)], gameObject());
}

}  // namespace KelvoGame::Bubble::Play
