#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace KelvoGame::Bubble {

// The desktop's developer keys, in the kernel scene: F1 shows or hides the frame-rate readout, which
// starts hidden; F12 captures the screen into the data folder.
class DeveloperKeys : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_fpsReadout;  // set by the kernel scene

private:
    void Update() override;
};

}  // namespace KelvoGame::Bubble
