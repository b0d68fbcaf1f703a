#pragma once
#include <array>
#include <string_view>

#include "core/ShuffleRandom.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// A test-scene component that checks the picker's spread: a debug screen with a "Start" button that
// runs a count of draws over the items 0 to 4, and one line per item with its draws so far.
class TestProbability : public engine::Behaviour {
public:
    // What the screen is drawn on: an immediate-mode button and text lines, drawn every frame.
    class DebugScreen {
    public:
        virtual ~DebugScreen() = default;
        // True in the frame the button is pressed.
        virtual bool Button(std::string_view label) = 0;
        virtual void Label(std::string_view text) = 0;
    };

    int m_randomCount = 20;  // draws per count; set by the test scene

    // Draws the screen for this frame; a press of "Start" stops a running count and starts a new one.
    void OnGUI(DebugScreen& screen);

private:
    static constexpr int kItemCount = 5;
    static constexpr int kDrawsPerFrame = 101;  // a long count spreads over frames

    void Start() override;
    engine::Routine Count();

    ShuffleRandom<int> m_shuffleRandom;
    std::array<int, kItemCount> m_resultList{};
    engine::RoutineHandle m_counting;
};

}  // namespace KelvoGame::Bubble
