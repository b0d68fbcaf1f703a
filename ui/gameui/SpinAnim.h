#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble::GameUI {

// A constant spin of its object about its own axes, in physics steps: the glow behind a button, the
// colour-remover bubble's picture. With a duration it stops by itself and says so.
class SpinAnim : public engine::Behaviour {
public:
    static constexpr engine::Vector3 kRotationVector{0.0f, 0.0f, 0.45f};

    int rotationSpeed = 300;  // with the rotation vector, 135 degrees a second about z
    engine::Vector3 rotationVector = kRotationVector;
    bool startAnim = false;  // spinning
    bool reverseRotate = false;
    bool isAwakePlay = true;    // spin from the start
    float curDeltaTime = 0.0f;  // seconds spun
    std::function<void()> OnCompleted;
    float durationTime = 0.0f;  // seconds; 0 or less spins without end; set in the scene

    // Spinning, reset first unless it spins from the start.
    void play();
    // Not spinning; the time spun is kept.
    void stop() { startAnim = false; }
    // The rotation vector back to its default, not spinning, not reversed.
    void Init();

private:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace KelvoGame::Bubble::GameUI
