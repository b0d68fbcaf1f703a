#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// A developer aid for screenshots. Its pictures are named by the second they are taken in.
class ScreenCapture : public engine::Behaviour {
public:
    // Whole seconds since 1970-01-01 UTC, now.
    static int64_t GetTotalSecond();
    // The screen as drawn at the end of this frame goes to "<seconds>.png" in the data folder; a second
    // capture within the same second writes over the first.
    static void Capture();
};

}  // namespace KelvoGame::Bubble
