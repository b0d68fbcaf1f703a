#pragma once
#include "engine/math/Vector3.h"

namespace KelvoGame::UI::InOut {

// The pose an animated UI object starts from and returns to.
struct InitialData {
    engine::Vector3 startAnchoredPosition = engine::Vector3::zero();
    engine::Vector3 startRotation = engine::Vector3::zero();  // world Euler angles, degrees
    engine::Vector3 startScale = engine::Vector3::one();
    float startFadeAlpha = 1.0f;
};

}  // namespace KelvoGame::UI::InOut
