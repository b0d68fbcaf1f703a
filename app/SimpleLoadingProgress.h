#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The loading overlay's spinner: turns its picture about the screen axis while enabled.
class SimpleLoadingProgress : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> _loadingImage;  // set in the kernel scene
    float _speed = -360.0f;                             // degrees a second; negative turns clockwise

private:
    void Update() override;
};

}  // namespace KelvoGame::Bubble
