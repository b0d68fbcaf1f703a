#pragma once
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play::Event {
struct OnGameStartEvent;
struct OnSetupGadageRegionEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble::Play {

class GadgetEntity;
class GadgetPool;
class GamePlayUIManager;

// What the gadget and the rescue managers share: the entities they place on random free points of an
// area under the board, drawn by Poisson-disk sampling with the shared generator every time the play
// screen lays the area out, each entity coming in from the screen side on which the manager stands.
// Every recorded area is sampled again on each layout; entities standing then stay where they are.
class DropAreaManager : public engine::Behaviour {
public:
    engine::Ref<GadgetPool> m_pool;  // set in the scene, else the one on the manager's own object
    float outerSize = 0.8f;          // the least distance between two spawn points

    // Takes an entity from the pool and brings it from `fromWorldPosition` to a random free point; null,
    // with an error, when no point is free.
    GadgetEntity* SpawnGadget(engine::Vector2 fromWorldPosition);
    void SpawnRandomFrom(engine::Vector2 fromWorldPos, bool fromRandomPosition);
    // Sends a random placed entity towards the screen side; its point is free again at once.
    void DespawnRandom(float speed);
    // A world point on the screen's side edge on the manager's side, at a random height in [-1, 1).
    engine::Vector2 GetRandomPosition() const;
    void CreateSpawnPoint();

    int m_gadgetCount() const { return static_cast<int>(_entityList.size()); }
    const std::vector<engine::Ref<GadgetEntity>>& m_entityList() const { return _entityList; }
    const std::vector<engine::Vector2>& m_spawnPositionList() const { return _spawnPositionList; }
    const std::vector<engine::Rect>& m_regionList() const { return _regionList; }

protected:
    std::vector<engine::Ref<GadgetEntity>> _entityList;  // in spawn order

    // How many entities the pool makes ahead.
    virtual int m_maxGadgetCount() const = 0;
    // The area to sample, in world units, measured when the layout asks; none when the scene set none.
    virtual std::optional<engine::Rect> MeasureRegion() = 0;
    // The entity is about to enter towards `restingPoint` (local); it may move the point.
    virtual void OnPlaceEntity(GadgetEntity&, engine::Vector3& /*restingPoint*/) {}
    virtual void OnRemoveEntity(GadgetEntity&) {}
    virtual void OnGameStart(const Event::OnGameStartEvent& e);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    virtual void OnFirstEnable();

private:
    void UpdateRegion(const Event::OnSetupGadageRegionEvent& e);

    engine::Ref<GamePlayUIManager> m_guiManager;
    std::vector<engine::Rect> _regionList;  // never cleared while the play scene lives
    std::vector<engine::Vector2> _spawnPositionList;
    bool _enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Play
