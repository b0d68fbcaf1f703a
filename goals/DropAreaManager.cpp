/*
 * Deals out spawn points to pooled entities and takes them back. A layout event measures the area
 * and samples points from it; a spawn removes one at random and sends an entity there, and a
 * despawn returns the point and sends the entity off. The free points are kept in world space
 * while entities move in the manager's local space, so both paths convert between the two. Derived
 * managers supply the area and hook into placing and removing.
 */
#include "goals/DropAreaManager.h"

#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnGameStartEvent.h"
#include "core/event/play/OnSetupGadageRegionEvent.h"
#include "engine/geometry/PoissonDiskSampling.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/XorShift.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "goals/GadgetEntity.h"
#include "goals/GadgetPool.h"
#include "presentation/GamePlayUIManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kEntryHeightMin = -1.0f;
constexpr float kEntryHeightMax = 1.0f;

}  // namespace

void DropAreaManager::Awake() {
    if (!m_pool) m_pool = GetComponent<GadgetPool>();
    if (GadgetPool* pool = m_pool.get()) pool->CreatePool(m_maxGadgetCount());
    _entityList.reserve(static_cast<std::size_t>(m_maxGadgetCount()));
}

void DropAreaManager::OnEnable() {
    // Keeps a component that is switched off and on again from subscribing twice; the
    // subscriptions last until OnDestroy.
    if (_enabledOnce) return;
    _enabledOnce = true;
    OnFirstEnable();
}

void DropAreaManager::OnFirstEnable() {
    m_guiManager = CachedComponent<GamePlayUIManager>::Instance();
    CurrentEventManager::Subscribe(this, &DropAreaManager::OnGameStart);
    CurrentEventManager::Subscribe(this, &DropAreaManager::UpdateRegion);
}

void DropAreaManager::OnDestroy() {
    CurrentEventManager::Unsubscribe(this, &DropAreaManager::OnGameStart);
    CurrentEventManager::Unsubscribe(this, &DropAreaManager::UpdateRegion);
}

void DropAreaManager::OnGameStart(const Event::OnGameStartEvent& e) {
    if (!e.isRestart) return;
    // Speed 0 asks each one to go at once. Every pass takes at least one entry off the list, be it
    // a live entity or a destroyed one, so the loop ends.
    while (!_entityList.empty())
        DespawnRandom(0.0f);
}

void DropAreaManager::UpdateRegion(const Event::OnSetupGadageRegionEvent&) {
    if (const std::optional<engine::Rect> region = MeasureRegion())
        _regionList.push_back(*region);
    else
        engine::Log::Warning("no drop area to place entities in");
    // Runs even when no area was measured, as the areas of earlier layouts are still recorded and
    // get fresh points.
    CreateSpawnPoint();
}

void DropAreaManager::CreateSpawnPoint() {
    // Every recorded region is sampled afresh below, so keeping the old free points would lay a
    // second set over the first.
    _spawnPositionList.clear();
    for (const engine::Rect& region : _regionList) {
        const std::vector<engine::Vector2> samples = engine::PoissonDiskSampling::Sample(
            region.min(), region.max(), outerSize, engine::XorShift::Shared());
        _spawnPositionList.insert(_spawnPositionList.end(), samples.begin(), samples.end());
    }
}

engine::Vector2 DropAreaManager::GetRandomPosition() const {
    float halfWidth = 0.0f;
    const GamePlayUIManager* ui = m_guiManager.get();
    if (const engine::Camera* camera = ui ? ui->m_gameCamera() : nullptr)
        halfWidth = camera->orthographicSize() * camera->aspect();
    else if (ui)
        halfWidth = ui->m_gameFrame().width * 0.5f;  // before the layout the design frame stands for it
    const float y = engine::XorShift::Shared().Range(kEntryHeightMin, kEntryHeightMax);
    // A manager standing at exactly 0 counts as being on the right.
    return {transform()->localPosition().x < 0.0f ? -halfWidth : halfWidth, y};
}

void DropAreaManager::SpawnRandomFrom(engine::Vector2 fromWorldPos, bool fromRandomPosition) {
    SpawnGadget(fromRandomPosition ? GetRandomPosition() : fromWorldPos);
}

GadgetEntity* DropAreaManager::SpawnGadget(engine::Vector2 fromWorldPosition) {
    if (_spawnPositionList.empty()) {
        engine::Log::Error("no spawn point");
        return nullptr;
    }
    engine::Transform* tr = transform();
    const engine::Vector3 from = tr->InverseTransformPoint({fromWorldPosition.x, fromWorldPosition.y, 0.0f});
    GadgetEntity* entity = m_pool ? m_pool->Get() : nullptr;
    if (!entity) {
        // Taken before the point, so that a refusal leaves the free points as they were.
        engine::Log::Warning("no entity to place");
        return nullptr;
    }
    entity->gameObject()->SetActive(true);
    entity->InitGadget();
    const int index = engine::XorShift::Shared().Range(0, static_cast<int>(_spawnPositionList.size()));
    const engine::Vector2 point = _spawnPositionList[static_cast<std::size_t>(index)];
    // Taken off the list so that the next spawn cannot pick it too; DespawnRandom puts it back.
    _spawnPositionList.erase(_spawnPositionList.begin() + index);
    engine::Vector3 resting = tr->InverseTransformPoint({point.x, point.y, 0.0f});
    entity->transform()->SetParent(tr, false);
    // The hook has to run after InitGadget, which clears a dragonfly's collision listeners, and
    // before GadgetEnter, so that a change to the resting point still counts.
    OnPlaceEntity(*entity, resting);
    _entityList.emplace_back(entity);
    entity->GadgetEnter({from.x, from.y}, resting);
    return entity;
}

void DropAreaManager::DespawnRandom(float speed) {
    // Entities destroyed with the scene meanwhile are forgotten first.
    std::erase_if(_entityList, [](const engine::Ref<GadgetEntity>& e) { return !e; });
    if (_entityList.empty()) return;
    const int index = engine::XorShift::Shared().Range(0, static_cast<int>(_entityList.size()));
    GadgetEntity* entity = _entityList[static_cast<std::size_t>(index)].get();
    _entityList.erase(_entityList.begin() + index);
    engine::Transform* tr = transform();
    // The resting point is local but the list holds world points: with an unrotated, unscaled
    // manager at (2, 0), a local (1, -4) goes back as (3, -4).
    const engine::Vector3 resting = tr->TransformPoint(entity->m_spawnLocalPosition);
    _spawnPositionList.push_back({resting.x, resting.y});
    const engine::Vector2 exitWorld = GetRandomPosition();
    const engine::Vector3 exit = tr->InverseTransformPoint({exitWorld.x, exitWorld.y, 0.0f});
    entity->GadgetExit({exit.x, exit.y}, speed);
    // After a speed of 0 a dragonfly has already been handed to its pool here, so the hook must
    // not count on the entity still being in play.
    OnRemoveEntity(*entity);
}

}  // namespace KelvoGame::Bubble::Play
