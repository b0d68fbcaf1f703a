#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/BubbleType.h"
#include "board/LevelItemFullDefinition.h"
#include "board/TargetType.h"
#include "goals/BubbleCollectorKind.h"

namespace KelvoGame::Bubble {

// What the shipped set as a whole must offer: enough levels and episodes, every goal a few times,
// every special kind, every attribute and every collector somewhere.
class LevelSetCoverage {
public:
    static constexpr int kMinLevels = 40;
    static constexpr int kMinEpisodes = 4;
    static constexpr int kMinLevelsPerGoal = 3;

    void Add(int levelName, const LevelItemFullDefinition& level);
    // One line per shortfall; empty when the set is complete.
    std::vector<std::string> Problems(int levelCount, int episodeCount) const;

private:
    std::map<TargetType, int> m_goals;
    std::map<BubbleType::Type, int> m_firstLevelOfKind;  // kind -> the level that brings it in
    std::map<int, int> m_firstLevelOfAttribute;          // attribute bit -> the level that brings it in
    std::set<Play::BubbleCollectorKind> m_collectors;
};

}  // namespace KelvoGame::Bubble
