#pragma once
#include <string>
#include <vector>

namespace engine {

// The graphics quality levels the game may switch between, by name, lowest first. The level is kept
// for the run; the renderers read nothing of it yet.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // An index outside the names is refused with a warning. `applyExpensiveChanges` is kept for callers
    // that ask for it; no change of ours is expensive.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
};

}  // namespace engine
