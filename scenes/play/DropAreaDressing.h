#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace KelvoGame::Bubble::Play {
class GadgetPool;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble::Play::Event {
struct OnGameLoadedEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble {

// Dresses the drop area for the level's episode once the play scene knows its level, before the screen
// is laid out: which gadget stands there (a dragonfly or a snowman), and whether freed animals fly to the
// goal counter and send a kitten down beside the turret, or drop into the collector. The gadget manager
// waits inactive until then, so that its pool is made of the chosen gadget.
class DropAreaDressing : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_gadgetManagerObject;
    engine::Ref<Play::GadgetPool> m_gadgetPool;
    engine::Ref<engine::GameObject> m_dragonFlyTemplate;
    engine::Ref<engine::GameObject> m_snowManTemplate;
    std::vector<int> m_snowManEpisodes;  // episode numbers
    std::vector<int> m_kittenEpisodes;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnGameLoaded(const Play::Event::OnGameLoadedEvent& e);
    // Every carrier of an animal in the scene lets it fly to the counter with a kitten, or drop.
    void DressRescue(bool withKittens) const;
};

}  // namespace KelvoGame::Bubble
