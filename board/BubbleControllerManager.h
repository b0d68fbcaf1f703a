#pragma once
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

class BubbleController;

// The host of the play scene's bubble controllers, one child object per kind. Once the kernel has loaded
// it gathers them and initialises each.
class BubbleControllerManager : public engine::Behaviour {
public:
    const std::vector<engine::Ref<BubbleController>>& m_bubbleControllers() const {
        return _bubbleControllers;
    }

private:
    void OnEnable() override;
    engine::Routine CollectControllers();

    std::vector<engine::Ref<BubbleController>> _bubbleControllers;
    bool m_enabledOnce = false;
};

}  // namespace KelvoGame::Bubble
