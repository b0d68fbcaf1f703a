#pragma once
#include <array>

#include "core/ShuffleRandom.h"
#include "engine/debug/DebugGuiBehaviour.h"
#include "engine/runtime/Routine.h"

namespace KelvoGame::Bubble {

// A test-scene component that checks the picker's spread: a debug screen with a "Start" button that
// runs a count of draws over the items 0 to 4, and one line per item with its draws so far.
class TestProbability : public engine::DebugGuiBehaviour {
public:
    int m_randomCount = 20;  // draws per count; set by the test scene

private:
    // Draws the screen for this frame; a press of "Start" stops a running count and starts a new one.
    void OnGUI(engine::DebugGui& screen) override;
    static constexpr int kItemCount = 5;
    static constexpr int kDrawsPerFrame = 101;  // a long count spreads over frames

    void Start() override;
    engine::Routine Count();

    ShuffleRandom<int> m_shuffleRandom;
    std::array<int, kItemCount> m_resultList{};
    engine::RoutineHandle m_counting;
};

}  // namespace KelvoGame::Bubble
