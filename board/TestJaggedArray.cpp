/*
 * Times full walks over two layouts holding the same number of ints. A button press picks the
 * layout and starts a routine that appends one time per pass, while the label is rebuilt from
 * those times at each GUI call.
 */
#include "board/TestJaggedArray.h"

#include <chrono>
#include <numeric>
#include <sstream>

#include "engine/debug/DebugGui.h"

namespace KelvoGame::Bubble {

void TestJaggedArray::Start() {
    m_jaggedArray.assign(static_cast<std::size_t>(m_testHeight),
                         std::vector<int>(static_cast<std::size_t>(m_testWidth)));
    m_mulArray.assign(static_cast<std::size_t>(m_testHeight) * static_cast<std::size_t>(m_testWidth), 0);
}

void TestJaggedArray::OnGUI(engine::DebugGui& screen) {
    for (bool jagged : {true, false}) {
        if (!screen.Button(jagged ? "Start Jagged" : "Start Mul")) continue;
        m_testJagged = jagged;
        // Ends the earlier run first, or both would append to the same list of times.
        StopRoutine(m_running);
        m_running = StartRoutine(RunPasses());
    }
    screen.Label(TimeLabel());
}

std::string TestJaggedArray::TimeLabel() const {
    // Without this, the mean below would divide by zero.
    if (m_time.empty()) return {};
    std::ostringstream label;
    for (int64_t ms : m_time)
        label << ms << "ms ### ";
    // The 64-bit zero keeps the sum in 64 bits, and the casts keep the fraction: 3 and 4 average
    // to 3.5.
    label << " | avg="
          << static_cast<double>(std::accumulate(m_time.begin(), m_time.end(), int64_t{0})) /
                 static_cast<double>(m_time.size());
    return label.str();
}

engine::Routine TestJaggedArray::RunPasses() {
    m_time.clear();
    for (int pass = 0; pass < kPasses; ++pass) {
        m_time.push_back(TimedPass());
        // Yielding between passes lets frames run, so times appear one by one.
        co_yield engine::Wait::NextFrame;
    }
}

// The wall clock is what this test measures.
int64_t TestJaggedArray::TimedPass() const {
    const auto start = std::chrono::steady_clock::now();
    volatile int seen = 0;  // keeps the walk from being optimised away
    if (m_testJagged) {
        for (const std::vector<int>& row : m_jaggedArray)
            for (int value : row)
                seen = value;
    } else {
        for (int value : m_mulArray)
            seen = value;
    }
    static_cast<void>(seen);
    // The cast truncates, so a pass under one millisecond counts as 0.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace KelvoGame::Bubble
