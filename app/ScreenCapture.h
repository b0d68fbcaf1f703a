#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// A developer aid for screenshots. Its pictures are named by the second they are taken in.
class ScreenCapture : public engine::Behaviour {
public:
    // Whole seconds since 1970-01-01 UTC, now.
    static int64_t GetTotalSecond();
};

}  // namespace KelvoGame::Bubble
