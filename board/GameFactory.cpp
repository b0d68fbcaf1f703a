#include "board/GameFactory.h"

#include "board/BubbleController.h"
#include "board/BubbleControllerManager.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GamePlayResource.h"
#include "core/PoolExtensions.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

void GameFactory::Awake() {
    if (!m_resource) m_resource = FindObjectOfType<GamePlayResource>();
    const BubbleControllerManager* host = FindObjectOfType<BubbleControllerManager>();
    if (!host) return;
    for (BubbleController* controller : host->GetComponentsInChildren<BubbleController>()) {
        const BubbleType::Type type = controller->m_bubbleType();
        if (type < 0 || type >= BubbleType::End) {
            engine::Log::Error("no controller slot for bubbleType ", BubbleType::TypeToName(type));
            continue;
        }
        m_bubbleControllers[type] = controller;
    }
}

BubbleController* GameFactory::GetBubbleControllerByBubbleType(BubbleType::Type type) const {
    return type >= 0 && type < BubbleType::End ? m_bubbleControllers[type].get() : nullptr;
}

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

BubbleEntity* GameFactory::CreateBubbleAmmo(BubbleType::Type bubbleType, BubbleColor::Color color,
                                            BubbleAttrFlagType flagType) {
    BubbleEntity* bubble = CreateBubbleEntity(bubbleType, color, flagType);
    if (bubble) BubbleEntityExtension::CreateBubbleUI(*bubble);
    return bubble;
}

BubbleGraphic* GameFactory::CreateBubbleGraphic(BubbleEntity& entity) {
    BubbleController* controller = entity.m_bubbleCtrl.get();
    return controller ? PoolExtensions::SpawnEntity(controller->m_bubbleGraphTemplate.get()) : nullptr;
}

}  // namespace KelvoGame::Bubble
