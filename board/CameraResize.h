#pragma once
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// Keeps the play camera showing the same width of the world whatever the screen's shape.
class CameraResize : public engine::Behaviour {
public:
    engine::Vector2 mLastScreenSize;
    float mFixedWidth = 6.4f;  // world units across
    engine::Ref<engine::Camera> mCamera;

    // Half the view's height that shows `fixedWidth` across a screen of that size.
    static float OrthographicSizeFor(engine::Vector2 screenSize, float fixedWidth);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Apply();
};

}  // namespace KelvoGame::Bubble
