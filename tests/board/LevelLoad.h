#pragma once
#include "board/BubbleDefinition.h"
#include "board/LevelBubbleRules.h"
#include "board/LevelItemFullDefinition.h"

namespace KelvoGame::Bubble {

// A level of `count` regular bubbles filling the board from row 0 upwards, row by row, its roof on the
// highest row written.
inline LevelItemFullDefinition FilledLevel(int count, BubbleType::Type type = BubbleType::RegularBubble) {
    LevelItemFullDefinition level;
    level.randomColors = 4;
    level.m_targetType = TargetType::DestroyDevil;
    for (int row = 0; static_cast<int>(level.bubbleList.size()) < count; ++row) {
        for (int column = 0; LevelBubbleRules::IsOnBoard({column, row}); ++column) {
            if (static_cast<int>(level.bubbleList.size()) == count) break;
            level.bubbleList.push_back({BubbleColor::Red, type, BubbleAttrFlagType::None, {column, row}});
            level.roofPositionY = row;
        }
    }
    return level;
}

// The bubbles a level puts on the board: one per record, whatever cells it covers, and one per
// windmill cell.
inline int BubblesOf(const LevelItemFullDefinition& level) {
    int count = static_cast<int>(level.bubbleList.size());
    for (const LevelItemFullDefinition::WindMillDefinition& windMill : level.windMillDefinitionList)
        count += static_cast<int>(windMill.brotherList.size());
    return count;
}

}  // namespace KelvoGame::Bubble
