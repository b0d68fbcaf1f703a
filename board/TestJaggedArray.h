#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/debug/DebugGuiBehaviour.h"
#include "engine/runtime/Routine.h"

namespace KelvoGame::Bubble {

// A timing test of row storage: walks an array of rows and a flat two-dimensional array of the same
// size, five timed passes a press, and shows the times on the debug screen.
class TestJaggedArray : public engine::DebugGuiBehaviour {
public:
    static constexpr int kPasses = 5;

    std::vector<int64_t> m_time;  // whole milliseconds a pass
    std::vector<std::vector<int>> m_jaggedArray;
    std::vector<int> m_mulArray;  // m_testHeight rows of m_testWidth, row after row
    int m_testHeight = 10000;
    int m_testWidth = 200;
    bool m_testJagged = false;

    // Each time with " ### " after it, then the mean; empty before the first pass.
    std::string TimeLabel() const;

private:
    void Start() override;
    void OnGUI(engine::DebugGui& screen) override;
    engine::Routine RunPasses();
    int64_t TimedPass() const;

    engine::RoutineHandle m_running;
};

}  // namespace KelvoGame::Bubble
