#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// Switches off the camera on its object as soon as it is made.
class CameraDisabler : public engine::Behaviour {
private:
    void Awake() override;
};

}  // namespace KelvoGame::Bubble
