/*
 * Picks a gadget template and a rescue style by looking the level's episode up in two lists when
 * the game-loaded event arrives.
 */
#include "scenes/play/DropAreaDressing.h"

#include <algorithm>

#include "board/GamePlayScene.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnGameLoadedEvent.h"
#include "engine/scene/GameObject.h"
#include "goals/GadgetPool.h"
#include "rules/bubblectrl/BubbleCtrl_RescuedAttachedAnimal.h"

namespace KelvoGame::Bubble {

void DropAreaDressing::Awake() {
    // Paired with the Unsubscribe in OnDestroy, so that the event does not call a destroyed
    // object.
    CurrentEventManager::Subscribe(this, &DropAreaDressing::OnGameLoaded);
}

void DropAreaDressing::OnDestroy() {
    CurrentEventManager::Unsubscribe(this, &DropAreaDressing::OnGameLoaded);
}

void DropAreaDressing::OnGameLoaded(const Play::Event::OnGameLoadedEvent&) {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // Without settings or a level the episode is 0, so lists that lack 0 give the dragonfly and
    // dropped animals.
    const int episode = settings && settings->levelDefinition ? settings->levelDefinition->m_episodeName : 0;
    const auto has = [episode](const std::vector<int>& episodes) {
        return std::ranges::find(episodes, episode) != episodes.end();
    };
    if (Play::GadgetPool* pool = m_gadgetPool.get())
        pool->m_template = has(m_snowManEpisodes) ? m_snowManTemplate.get() : m_dragonFlyTemplate.get();
    // Comes after the template choice, as waking the manager first could fill the pool with the
    // wrong gadget.
    if (engine::GameObject* manager = m_gadgetManagerObject.get()) manager->SetActive(true);
    DressRescue(has(m_kittenEpisodes));
}

void DropAreaDressing::DressRescue(bool withKittens) const {
    GamePlayScene* scene = GamePlayScene::Instance();
    if (!scene) return;
    for (Play::BubbleCtrl::BubbleCtrl_RescuedAttachedAnimal* carrier :
         scene->GetComponentsInChildren<Play::BubbleCtrl::BubbleCtrl_RescuedAttachedAnimal>(true)) {
        // The two flags stay opposite, and both are written because PlayBubbleKinds.cpp starts its
        // carriers with the drop flag on.
        carrier->m_dropAnimalOnRescured = !withKittens;
        carrier->m_dropSpineAnimalRescured = withKittens;
    }
}

}  // namespace KelvoGame::Bubble
