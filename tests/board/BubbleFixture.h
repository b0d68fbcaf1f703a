#pragma once
#include <deque>
#include <map>

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::Bubble {

// A headless world with one controller per kind asked for, as the play scene has, and bubble records
// bound to them the way the factory binds its pooled records.
class BubbleFixture : public engine::testing::WorldTest {
public:
    BubbleController* Controller(BubbleType::Type type, int defaultHitCount = 1) {
        engine::Ref<BubbleController>& controller = m_controllers[type];
        if (!controller) {
            controller =
                engine::GameObject::Create(BubbleType::TypeToName(type))->AddComponent<BubbleController>();
            controller->_bubbleType = type;
            controller->m_defaultHitCount = defaultHitCount;
        }
        return controller.get();
    }

    BubbleEntity& Bubble(BubbleType::Type type, BubbleColor::Color color = BubbleColor::None) {
        BubbleEntity& bubble = m_records.emplace_back();
        bubble.InitWith(Controller(type));
        bubble.m_bubbleColor = color;
        return bubble;
    }

private:
    std::map<BubbleType::Type, engine::Ref<BubbleController>> m_controllers;
    std::deque<BubbleEntity> m_records;  // a deque: records are linked through their nodes and never move
};

}  // namespace KelvoGame::Bubble
