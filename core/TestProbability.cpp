/*
 * Gives every item the same starting weight argument, then tallies draws per item in m_resultList.
 * Count runs as a routine while OnGUI shows the tallies so far.
 */
#include "core/TestProbability.h"

#include <optional>
#include <string>

#include "engine/debug/DebugGui.h"

namespace KelvoGame::Bubble {

void TestProbability::Start() {
    for (int item = 0; item < kItemCount; ++item)
        m_shuffleRandom.AddItem(item, 0.0f);
    m_resultList.fill(0);
}

void TestProbability::OnGUI(engine::DebugGui& screen) {
    if (screen.Button("Start")) {
        StopRoutine(m_counting);
        m_counting = StartRoutine(Count());
    }
    for (int item = 0; item < kItemCount; ++item)
        screen.Label(std::to_string(item) + " => " +
                     std::to_string(m_resultList[static_cast<std::size_t>(item)]));
}

engine::Routine TestProbability::Count() {
    // Copied so that a change to the field cannot alter a running count.
    const int draws = m_randomCount;
    m_shuffleRandom.UpdateProbability();
    m_resultList.fill(0);
    for (int drawn = 1; drawn <= draws; ++drawn) {
        if (const std::optional<int> item = m_shuffleRandom.NextItem())
            ++m_resultList[static_cast<std::size_t>(*item)];
        // With 250 draws it pauses after 101 and 202; the default 20 finish without a pause.
        if (drawn % kDrawsPerFrame == 0) co_yield engine::Wait::NextFrame;
    }
}

}  // namespace KelvoGame::Bubble
