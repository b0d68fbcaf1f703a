/*
 * Collects what the levels use and then reports what the set as a whole lacks. Add is called once
 * per level and records its goal, collector, bubble kinds and attributes; Problems compares these
 * records with the minimums and with the lists of expected names, and words each gap. Problems
 * changes nothing, but it is only meaningful after the last Add.
 */
#include "LevelSetCoverage.h"

#include <cstdint>
#include <sstream>

#include "board/BubbleAttrFlagType.h"
#include "board/LevelBubbleRules.h"

namespace KelvoGame::Bubble {

namespace {

constexpr TargetType kGoals[] = {TargetType::SaveGhost, TargetType::DestroyDevil, TargetType::SaveAnimal,
                                 TargetType::Collection};
// The position is the bit number: entry k names the attribute with the value 1 << k, so "Shield"
// at 3 stands for 8. The order must match the flag values.
constexpr const char* kAttributeNames[] = {"Ice", "Cloud", "Tint", "Shield", "Punishment", "AttachedAnimal"};
// In the order of the kinds' values.
constexpr const char* kCollectorNames[] = {"bucket row", "plain collector", "black hole"};

// The special kinds: everything a level can place but the plain coloured bubbles, and the windmill.
std::vector<BubbleType::Type> SpecialKinds() {
    // The windmill is listed by hand because Add counts it from the level's windmill list.
    std::vector<BubbleType::Type> kinds{BubbleType::WindMillBubble};
    for (int32_t value = BubbleType::Start; value < BubbleType::End; ++value) {
        const auto type = static_cast<BubbleType::Type>(value);
        if (LevelBubbleRules::IsPlaceable(type) && type != BubbleType::RandomBubble &&
            type != BubbleType::RegularBubble) {
            kinds.push_back(type);
        }
    }
    return kinds;
}

}  // namespace

void LevelSetCoverage::Add(int levelName, const LevelItemFullDefinition& level) {
    ++m_goals[level.m_targetType];
    m_collectors.insert(Play::ChooseBubbleCollector(level));
    for (const BubbleDefinition& bubble : level.bubbleList) {
        // try_emplace leaves an existing entry alone, so the first level added with this kind
        // stays on record.
        m_firstLevelOfKind.try_emplace(bubble.type, levelName);
        // Walks the single bits up to AttachedAnimal; a flag added above it would go unnoticed
        // until this limit is moved.
        for (int bit = 1; bit <= static_cast<int>(BubbleAttrFlagType::AttachedAnimal); bit <<= 1) {
            if ((static_cast<int32_t>(bubble.attr) & bit) != 0)
                m_firstLevelOfAttribute.try_emplace(bit, levelName);
        }
    }
    if (!level.windMillDefinitionList.empty())
        m_firstLevelOfKind.try_emplace(BubbleType::WindMillBubble, levelName);
}

std::vector<std::string> LevelSetCoverage::Problems(int levelCount, int episodeCount) const {
    std::vector<std::string> problems;
    const auto add = [&problems](auto&&... parts) {
        std::ostringstream os;
        (os << ... << parts);
        problems.push_back(os.str());
    };
    if (levelCount < kMinLevels) add("the set has ", levelCount, " levels, at least ", kMinLevels, " ship");
    if (episodeCount < kMinEpisodes)
        add("the set has ", episodeCount, " episodes, at least ", kMinEpisodes, " ship");
    for (TargetType goal : kGoals) {
        // A goal that no level has is missing from the map and counts as 0, so it is reported too.
        const auto found = m_goals.find(goal);
        const int count = found == m_goals.end() ? 0 : found->second;
        if (count < kMinLevelsPerGoal) {
            add("goal ", static_cast<int32_t>(goal), " is the goal of ", count, " levels, at least ",
                kMinLevelsPerGoal, " ship");
        }
    }
    for (BubbleType::Type kind : SpecialKinds()) {
        if (!m_firstLevelOfKind.contains(kind)) add(BubbleType::TypeToName(kind), " appears in no level");
    }
    for (int k = 0; k < static_cast<int>(std::size(kAttributeNames)); ++k) {
        if (!m_firstLevelOfAttribute.contains(1 << k))
            add("the attribute ", kAttributeNames[k], " appears in no level");
    }
    for (int k = 0; k < static_cast<int>(std::size(kCollectorNames)); ++k) {
        // The index is cast straight to the enum, so the names must follow its values from 0
        // without gaps.
        if (!m_collectors.contains(static_cast<Play::BubbleCollectorKind>(k)))
            add("no level stands on the ", kCollectorNames[k]);
    }
    return problems;
}

}  // namespace KelvoGame::Bubble
