#pragma once
#include <array>

#include "board/BubbleAttrFlagType.h"
#include "board/BubbleColor.h"
#include "board/BubbleEntity.h"
#include "board/BubbleType.h"
#include "board/TemplateName.h"
#include "core/EntityBase.h"
#include "core/ObjectPool.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play {
class AttachedAnimalEntity;
class ColorMatchEffect;
class ParticleEntity;
class PointForceEntity;
class TailParticle;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble {

class BubbleController;
class BubbleGraphic;
class GamePlayResource;

// The play scene's maker of bubbles, records through the controller of their kind, and their graphics;
// of pooled entities by template name; and of the pools a loaded level needs.
class GameFactory : public engine::Behaviour {
public:
    engine::Ref<GamePlayResource> m_resource;  // when not set, the one of the loaded scenes
    // Every kind's records come from this one pool; the controllers give them back a frame after
    // destruction.
    ObjectPool<BubbleEntity> m_regularBubblePool;
    // Effect templates, scene settings; the board animations spawn from them.
    engine::Ref<Play::AttachedAnimalEntity> m_attachedAnimalEntityTemplate;
    engine::Ref<Play::ParticleEntity> m_particleLighteningEnergyTemplate;
    engine::Ref<Play::PointForceEntity> m_pointForceTemplate;
    engine::Ref<Play::ParticleEntity> m_particleLighteningExplodeTemplate;
    engine::Ref<Play::ParticleEntity> m_particleThunderTemplate;
    engine::Ref<Play::ParticleEntity> m_particleCloudOffTemplate;
    engine::Ref<Play::ParticleEntity> m_particleExplosionTemplate;
    engine::Ref<Play::ParticleEntity> m_particleTintTemplate;
    engine::Ref<Play::TailParticle> m_particleFireTemplate;
    engine::Ref<Play::ParticleEntity> m_particleWoodBrustTemplate;
    engine::Ref<Play::ParticleEntity> m_particleWoodBreakTemplate;
    engine::Ref<Play::ColorMatchEffect> m_colorMatchEffect;

    BubbleController* GetBubbleControllerByBubbleType(BubbleType::Type type) const;
    // None, with an error, for a kind without a controller.
    BubbleEntity* CreateBubbleEntity(BubbleType::Type bubbleType, BubbleColor::Color color,
                                     BubbleAttrFlagType flagType);
    // A player's bubble: the record and its graphic at once.
    BubbleEntity* CreateBubbleAmmo(BubbleType::Type bubbleType, BubbleColor::Color color,
                                   BubbleAttrFlagType flagType);
    // From the pool of the graphic template of the bubble's controller.
    BubbleGraphic* CreateBubbleGraphic(BubbleEntity& entity);

    // Spawned from the pool of the template registered under the name; none, with an error, when
    // nothing is registered there.
    EntityBase* CreateEntity(TemplateName name);
    template <typename T>
    T* CreateEntity(TemplateName name) {
        EntityBase* entity = CreateEntity(name);
        return entity ? entity->GetComponent<T>() : nullptr;
    }

    // Fills the pools the loaded level needs, by the board's stock: once per play scene, after the
    // first load.
    void CreateDefaultPoolFromLevel();

private:
    void Awake() override;
    // Pools the template; a template the scene did not set is skipped with a warning.
    static void CreatePool(RecyclableObject* templateComponent, int preloadCount, int capacity);
    void CreateControllerGraphicPool(BubbleType::Type type, int preloadCount, int capacity) const;

    // By kind: the active controllers under the controller host, the later of two for one kind winning.
    std::array<engine::Ref<BubbleController>, BubbleType::End> m_bubbleControllers;
};

}  // namespace KelvoGame::Bubble
