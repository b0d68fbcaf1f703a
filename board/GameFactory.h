#pragma once
#include <array>

#include "board/BubbleAttrFlagType.h"
#include "board/BubbleColor.h"
#include "board/BubbleEntity.h"
#include "board/BubbleType.h"
#include "core/ObjectPool.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play {
class ParticleEntity;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble {

class BubbleController;
class BubbleGraphic;
class GamePlayResource;

// The play scene's maker of bubbles: records through the controller of their kind, and their graphics.
// For now the controller table, the record pool, the graphics and the one effect template the board
// spawns; the entity templates by name and the pools a loaded level fills join it with the level loading.
class GameFactory : public engine::Behaviour {
public:
    engine::Ref<GamePlayResource> m_resource;  // when not set, the one of the loaded scenes
    // Every kind's records come from this one pool; the controllers give them back a frame after
    // destruction.
    ObjectPool<BubbleEntity> m_regularBubblePool;
    engine::Ref<Play::ParticleEntity> m_particleCloudOffTemplate;  // scene setting

    BubbleController* GetBubbleControllerByBubbleType(BubbleType::Type type) const;
    // None, with an error, for a kind without a controller.
    BubbleEntity* CreateBubbleEntity(BubbleType::Type bubbleType, BubbleColor::Color color,
                                     BubbleAttrFlagType flagType);
    // A player's bubble: the record and its graphic at once.
    BubbleEntity* CreateBubbleAmmo(BubbleType::Type bubbleType, BubbleColor::Color color,
                                   BubbleAttrFlagType flagType);
    // From the pool of the graphic template of the bubble's controller.
    BubbleGraphic* CreateBubbleGraphic(BubbleEntity& entity);

private:
    void Awake() override;

    // By kind: the active controllers under the controller host, the later of two for one kind winning.
    std::array<engine::Ref<BubbleController>, BubbleType::End> m_bubbleControllers;
};

}  // namespace KelvoGame::Bubble
