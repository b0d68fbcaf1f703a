#pragma once
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// A board test component: lays copies of a bubble in a square block from the camera's left edge.
class CreateBubbles : public engine::Behaviour {
public:
    bool mBubbleSpawned = false;
    int mRowNum = 10;     // copies in a line
    int mColumnNum = 10;  // lines
    // The scene's copy of a template, which the copies are made from; its circle collider gives the size.
    engine::Ref<engine::GameObject> bubbleTemplate;

private:
    void Start() override;
    engine::Routine spawnBubble();
};

}  // namespace KelvoGame::Bubble
