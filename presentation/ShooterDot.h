#pragma once
#include "core/RecyclableObject.h"

namespace KelvoGame::Bubble::Play {

// One dot of the aim line; its drawer keeps where along the aim path it is and gives it back.
class ShooterDot : public RecyclableObject {
public:
    float distance = 0.0f;
};

}  // namespace KelvoGame::Bubble::Play
