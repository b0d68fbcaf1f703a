/*
 * Turns the object a little in each physics step while `startAnim` is set, and counts the time
 * when a duration is given.
 */
#include "ui/gameui/SpinAnim.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::GameUI {

void SpinAnim::Init() {
    rotationVector = kRotationVector;
    startAnim = false;
    reverseRotate = false;
}

void SpinAnim::Start() {
    if (!isAwakePlay) return;
    Init();
    play();
}

// An object that spins from the start keeps its current vector and direction here; others go back
// to the defaults, so a reversal must be set after this call.
void SpinAnim::play() {
    if (!isAwakePlay) Init();
    startAnim = true;
}

void SpinAnim::FixedUpdate() {
    if (!startAnim) return;
    const float step = engine::Time::fixedDeltaTime();
    // A step of 0.02 s gives 0.02 * 300 = 6, which the vector's 0.45 turns into 2.7 degrees about
    // z.
    const float degrees = step * (reverseRotate ? -1.0f : 1.0f) * static_cast<float>(rotationSpeed);
    transform()->Rotate(rotationVector * degrees);
    if (durationTime <= 0.0f) return;
    curDeltaTime += step;
    if (curDeltaTime < durationTime) return;
    // The state is reset before the callback, so `OnCompleted` may call `play` and begin a full
    // new duration.
    startAnim = false;
    curDeltaTime = 0.0f;
    if (OnCompleted) OnCompleted();
}

}  // namespace KelvoGame::Bubble::GameUI
