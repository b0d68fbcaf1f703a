/*
 * Makes bubbles, their graphics and other pooled entities, and fills the pools before play needs
 * them. Awake sorts the scene's controllers into a table by bubble kind; records and graphics are
 * then made through the controller found there, while other entities come from templates looked up
 * by name. The pools are sized from the tracker's counts, the level's goal and the boosters
 * bought, so the board must be loaded before they are filled.
 */
#include "board/GameFactory.h"

#include <algorithm>

#include "board/BubbleController.h"
#include "board/BubbleControllerManager.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleTracker.h"
#include "board/GamePlayResource.h"
#include "board/LevelBubbleRules.h"
#include "board/PlaySceneSettings.h"
#include "board/PoolableTemplateDB.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/runtime/Log.h"
#include "goals/AttachedAnimalEntity.h"
#include "presentation/ParticleEntity.h"
#include "presentation/PointForceEntity.h"
#include "presentation/TailParticle.h"

namespace KelvoGame::Bubble {

namespace {

// Bursts of wood are short: this many at once cover a board full of wood.
constexpr int kMostPreloadedBursts = 10;

}  // namespace

// A resource set by the scene is kept. Without a controller host the table stays empty, and each
// request for a bubble then ends in an error and a null.
void GameFactory::Awake() {
    if (!m_resource) m_resource = FindObjectOfType<GamePlayResource>();
    const BubbleControllerManager* host = FindObjectOfType<BubbleControllerManager>();
    if (!host) return;
    for (BubbleController* controller : host->GetComponentsInChildren<BubbleController>()) {
        const BubbleType::Type type = controller->m_bubbleType();
        // The kind is used as an array index below, so one outside 0 to End - 1 is reported and
        // left out, and the other controllers are still registered.
        if (type < 0 || type >= BubbleType::End) {
            engine::Log::Error("no controller slot for bubbleType ", BubbleType::TypeToName(type));
            continue;
        }
        m_bubbleControllers[type] = controller;
    }
}

// A kind out of range and a kind without a controller both answer null, so callers need a single
// test.
BubbleController* GameFactory::GetBubbleControllerByBubbleType(BubbleType::Type type) const {
    return type >= 0 && type < BubbleType::End ? m_bubbleControllers[type].get() : nullptr;
}

// The controller takes the record from the shared pool handed to it and returns a reference, so
// null comes back only when the kind has no controller.
BubbleEntity* GameFactory::CreateBubbleEntity(BubbleType::Type bubbleType, BubbleColor::Color color,
                                              BubbleAttrFlagType flagType) {
    BubbleController* controller = GetBubbleControllerByBubbleType(bubbleType);
    if (!controller) {
        engine::Log::Error("Cannot get bubble controller for bubbleType ",
                           BubbleType::TypeToName(bubbleType));
        return nullptr;
    }
    return &controller->CreateBubbleEntity(*m_regularBubblePool.Get(), color, flagType);
}

// The graphic is made only after the record exists; a failed record is passed on as null.
BubbleEntity* GameFactory::CreateBubbleAmmo(BubbleType::Type bubbleType, BubbleColor::Color color,
                                            BubbleAttrFlagType flagType) {
    BubbleEntity* bubble = CreateBubbleEntity(bubbleType, color, flagType);
    if (bubble) BubbleEntityExtension::CreateBubbleUI(*bubble);
    return bubble;
}

// The template belongs to the controller, so a record without one gets no graphic.
BubbleGraphic* GameFactory::CreateBubbleGraphic(BubbleEntity& entity) {
    BubbleController* controller = entity.m_bubbleCtrl.get();
    return controller ? PoolExtensions::SpawnEntity(controller->m_bubbleGraphTemplate.get()) : nullptr;
}

EntityBase* GameFactory::CreateEntity(TemplateName name) {
    EntityBase* entityTemplate = PoolableTemplateDB::GetTemplateByName(name);
    if (!entityTemplate) {
        engine::Log::Error("Cannot get prefab for ", static_cast<int>(name));
        return nullptr;
    }
    return PoolExtensions::SpawnEntity(entityTemplate);
}

// A missing template costs only its own pool; the warning lets the caller go on with the rest.
void GameFactory::CreatePool(RecyclableObject* templateComponent, int preloadCount, int capacity) {
    if (!templateComponent) {
        engine::Log::Warning("CreateDefaultPoolFromLevel: a template is not set");
        return;
    }
    PoolExtensions::CreatePool(templateComponent, preloadCount, capacity);
}

// A kind without a controller is passed on as a null template, which CreatePool reports and skips.
void GameFactory::CreateControllerGraphicPool(BubbleType::Type type, int preloadCount, int capacity) const {
    const BubbleController* controller = GetBubbleControllerByBubbleType(type);
    CreatePool(controller ? controller->m_bubbleGraphTemplate.get() : nullptr, preloadCount, capacity);
}

// Without a tracker each count is 0, and without settings or a level definition the target is
// None; what remains are the pools that any level gets. Pools that depend on the stock follow the
// counts: 3 golden stones and 2 wood bubbles preload 5 wood bursts, while 40 such bubbles stop at
// the limit of 10.
void GameFactory::CreateDefaultPoolFromLevel() {
    const BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance();
    const auto count = [tracker](BubbleType::Type type) { return tracker ? tracker->GetCount(type) : 0; };
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    const TargetType target =
        settings && settings->levelDefinition ? settings->levelDefinition->m_targetType : TargetType::None;

    CreateControllerGraphicPool(BubbleType::RegularBubble, 100, 10);
    CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::AlphaPlane), 2, 0);
    // Award bubbles fly their shots to the turret as orbs, and so do the extra shots bought before play.
    const bool awardShots = settings && (settings->HasPreGameBooster(GameItem::Award10) ||
                                         settings->HasPreGameBooster(GameItem::Award8));
    if (count(BubbleType::Award3Bubble) > 0)
        CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::VisualEffect_Award), 2, 0);
    if (awardShots)
        CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::VisualEffect_Award10), 1, 0);
    // Both sources of extra shots use this effect, so either one is enough to pool it.
    if (count(BubbleType::Award3Bubble) > 0 || awardShots)
        CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::AwardEffect), 6, 0);
    // Any level may show a combo and a praise over its board.
    CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::BubbleCombo), 1, 0);
    CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::BubbleParse), 1, 0);
    if (count(BubbleType::Grid1AnimalBubble) > 0)
        CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::SpineMouse), 5, 0);
    // This animal needs two pools, one for the bubble's graphic and one for the animal itself.
    if (count(BubbleType::Grid3AnimalBubble) > 0) {
        CreateControllerGraphicPool(BubbleType::Grid3AnimalBubble, 5, 0);
        CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::SpineRabbit), 5, 0);
    }
    if (count(BubbleType::Grid7AnimalBubble) > 0) {
        CreateControllerGraphicPool(BubbleType::Grid7AnimalBubble, 5, 0);
        CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::SpineOwl), 5, 0);
    }
    if (count(BubbleType::BlackHoleBubble) > 0)
        CreateControllerGraphicPool(BubbleType::BlackHoleBubble, 5, 0);
    // The ghost wheel is the one goal the wheel mode plays.
    if (target == TargetType::SaveGhost) CreateControllerGraphicPool(BubbleType::GhostBubble, 1, 0);
    // The template is a scene setting here, not one registered by name.
    if (target == TargetType::SaveAnimal) CreatePool(m_attachedAnimalEntityTemplate.get(), 5, 5);
    // A diamond under every cell of the long roof row.
    if (target == TargetType::Collection)
        CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::CollectionDiamond),
                   LevelBubbleRules::kLongRowCells, 0);
    if (target == TargetType::DestroyDevil)
        CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::DragonActor), 1, 0);
    CreatePool(m_particleWoodBreakTemplate.get(), 10, 10);
    CreatePool(m_particleExplosionTemplate.get(), 1, 0);
    // Golden stones burst as they break, and so do wood bubbles losing their last hit point.
    if (const int n = count(BubbleType::GoldenStoneBubble) + count(BubbleType::WoodBubble); n > 0)
        CreatePool(m_particleWoodBrustTemplate.get(), std::min(n, kMostPreloadedBursts), 0);
    // Every won level ends with a bolt down from the roof, so the bolt's pools are there in any level.
    const int bolts = std::max(count(BubbleType::LightBubble), 1);
    // The parts of a bolt are preloaded in equal numbers: four light bubbles give four of each,
    // and a board without any still gets one.
    CreatePool(m_particleLighteningEnergyTemplate.get(), bolts, 0);
    CreatePool(m_particleLighteningExplodeTemplate.get(), bolts, 0);
    CreatePool(m_particleThunderTemplate.get(), bolts, 0);
    CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::VisualEffect_Lightning), bolts, 0);
    CreatePool(PoolableTemplateDB::GetTemplateByName(TemplateName::SfxSound), bolts, 0);
    // The tint, cloud and fire templates are tested first, so a scene may leave them out without a
    // warning in the log.
    if (m_particleTintTemplate) CreatePool(m_particleTintTemplate.get(), 5, 5);
    if (m_particleCloudOffTemplate) CreatePool(m_particleCloudOffTemplate.get(), 5, 5);
    CreatePool(m_pointForceTemplate.get(), 2, 2);
    if (m_particleFireTemplate) CreatePool(m_particleFireTemplate.get(), 1, 2);
}

}  // namespace KelvoGame::Bubble
